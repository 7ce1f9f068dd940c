// Complex Atanh, and Atan from it by a quarter turn. For z = x + iy:
//
//   atanh z = ln(|1 + z|^2 / |1 - z|^2)/4 + i atan2(2y, 1 - x^2 - y^2)/2
//
// Each part has a second form for where this one cancels: the real part where the ratio is near 1, the imaginary part
// near the unit circle. The 80-bit format holds the square of any double, so nothing is scaled.
#include "complex_elem/extended/atan2.h"
#include "complex_elem/extended/inverses.h"
#include "complex_elem/extended/log.h"
#include "complex_elem/kernel.h"

namespace nux {
namespace {

constexpr Extended cancelling = f80(0x3FF9, 0xF5C28F5C28F5C000); // 0.03

Extended realPart(Extended x, Extended y) {
    const Extended plus = (1 + x) * (1 + x) + y * y;
    const Extended minus = (x - 1) * (x - 1) + y * y;
    if (abs(plus - minus) > cancelling * minus) return 0.25L * logExt(plus / minus);
    return 0.5L * atanhExt((2 * x) / ((1 + x * x) + y * y));
}

Extended imaginaryPart(Extended x, Extended y) {
    const Extended d = (1 - x * x) - y * y;
    if (abs(d) >= cancelling) return 0.5L * atan2Ext(2 * y, d);
    return 0.5L * (atan2Ext(y, 1 + x) - atan2Ext(-y, 1 - x));
}

Complex<double> cplxAtanh_64f(Complex<double> z) {
    const Extended x = toExtended(z.re);
    const Extended y = toExtended(z.im);
    const auto rightAngle = [z] { return negatedIf(signBit(z.im), quartersOfPi(2)); };

    if (isZero(z.re)) return roundedResult(x, atanExt(y));
    if (isNan(z.re)) return isInf(z.im) ? roundedResult(0, rightAngle()) : nansOf(z);
    if (isInf(z.re) || isInf(z.im)) return {signOf(z.re), toDouble(isFinite(z.im) ? rightAngle() : atanExt(y))};
    if (isNan(z.im)) return nansOf(z);
    if (isZero(z.im)) return abs(x) <= 1 ? roundedResult(atanhExt(x), y) : roundedResult(realPart(x, 0), rightAngle());
    return roundedResult(realPart(x, y), imaginaryPart(x, y));
}

Complex<double> cplxAtan_64f(Complex<double> z) { return overI(cplxAtanh_64f(timesI(z))); }

} // namespace

struct Atan_32fc : KernelMember<cplxAtan_64f, Unary<Cplx32f>> {};
struct Atan_64fc : KernelMember<cplxAtan_64f, Unary<Cplx64f>> {};
struct Atanh_32fc : KernelMember<cplxAtanh_64f, Unary<Cplx32f>> {};
struct Atanh_64fc : KernelMember<cplxAtanh_64f, Unary<Cplx64f>> {};

template struct Body<Atan_32fc>;
template struct Body<Atan_64fc>;
template struct Body<Atanh_32fc>;
template struct Body<Atanh_64fc>;

} // namespace nux
