// e^(x + iy) = e^x (cos y + i sin y). The products are formed in the 80-bit format, so a part may be finite where e^x
// alone would overflow a double.
#include "complex_elem/exp_kernel.h"

#include "complex_elem/extended/exponential.h"
#include "complex_elem/extended/trigonometric.h"

namespace nux {
namespace {

// For an infinite or NaN y.
Complex<double> withoutDirection(double x, double y) {
    if (isNan(x)) return {x * x, orderedMul(y, x * x)};
    if (isInf(x) && signBit(x)) return {0, isInf(y) ? signOf(y) : 0};
    const double nan = toDouble(sinExt(toExtended(y)));
    return {isInf(x) ? x : nan, nan};
}

// e^x for a finite |x| >= 2048, where no sine or cosine can bring it back into range: infinity or 0, with its flag.
Extended outOfRange(double x) {
    const Extended root = opaque(signBit(x) ? smallestNormal<Extended> : 0x1p16383L);
    return root * root;
}

} // namespace

Complex<double> cplxExp_64f(Complex<double> z) {
    if (!isFinite(z.im)) return withoutDirection(z.re, z.im);
    const Extended x = toExtended(z.re);
    const Extended y = toExtended(z.im);
    if (isZero(z.im)) return roundedResult(expExt(x), y);

    if (isZero(z.re) || magnitudeWord(z.re) >= magnitudeWord(2048.0)) {
        const Extended modulus = isZero(z.re) || !isFinite(z.re) ? expExt(x) : outOfRange(z.re);
        return roundedResult(modulus * cosExt(y), modulus * sinExt(y));
    }
    const Extended modulus = expExt(x);
    const auto [sin, cos] = sinCosExt(y);
    return roundedResult(modulus * cos, modulus * sin);
}

} // namespace nux
