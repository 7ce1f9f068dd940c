// Complex Pow and Powx: a^b = exp(b ln a), with no special cases. The logarithm and the product are rounded to double,
// so the error grows in proportion to |b ln a|.
#include "complex_elem/exp_kernel.h"
#include "complex_elem/log_kernel.h"

namespace nux {
namespace {

// The operations are ordered, so that every build hands on the same one of several NaNs.
Complex<double> cplxPow_64f(Complex<double> a, Complex<double> b) {
    const Complex<double> ln = cplxLn_64f(a);
    return cplxExp_64f({orderedSub(orderedMul(b.re, ln.re), orderedMul(b.im, ln.im)),
                        orderedAdd(orderedMul(b.re, ln.im), orderedMul(b.im, ln.re))});
}

} // namespace

struct Pow_32fc : KernelMember<cplxPow_64f, Binary<Cplx32f>, Widening::exact> {};
struct Pow_64fc : KernelMember<cplxPow_64f, Binary<Cplx64f>> {};
struct Powx_32fc : KernelMember<cplxPow_64f, WithValue<Cplx32f>, Widening::exact> {};
struct Powx_64fc : KernelMember<cplxPow_64f, WithValue<Cplx64f>> {};

template struct Body<Pow_32fc>;
template struct Body<Pow_64fc>;
template struct Body<Powx_32fc>;
template struct Body<Powx_64fc>;

} // namespace nux
