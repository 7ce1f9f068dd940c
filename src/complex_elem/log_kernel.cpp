// The complex logarithm kernels, and Log10, which has no vector path.
//
// ln z = ln(re^2 + im^2)/2 + i atan2(im, re). The 80-bit format holds the square of every double, so nothing is scaled.
// Near the unit circle, re^2 + im^2 - 1 is recovered from the rounding errors of the squares and of their sum.
#include "complex_elem/log_kernel.h"

#include "complex_elem/extended/atan2.h"
#include "complex_elem/extended/log.h"

namespace nux {
namespace {

HiLo<Extended> exactSquare(Extended x) {
    const auto [hi, lo] = splitByVeltkamp<33>(x);
    const Extended square = x * x;
    return {square, ((hi * hi - square) + (2 * lo) * hi) + lo * lo};
}

// ln |z| for a finite z.
Extended lnModulus(Complex<double> z) {
    const Extended x = toExtended(z.re);
    const Extended y = toExtended(z.im);
    const Extended norm = x * x + y * y;
    if (abs(norm - 1) > 0.03) return 0.5L * logExt(norm);

    const bool flat = abs(x) > abs(y);
    const auto major = exactSquare(flat ? x : y);
    const auto minor = exactSquare(flat ? y : x);
    const auto sum = twoSum(major.hi, minor.hi);
    // One term at a time, since each may cancel all that came before it.
    return 0.5L * log1pExt((((sum.hi - 1) + sum.lo) + major.lo) + minor.lo);
}

Extended argument(Complex<double> z) { return atan2Ext(toExtended(z.im), toExtended(z.re)); }

bool hasInf(Complex<double> z) { return isInf(z.re) || isInf(z.im); }

Complex<double> logOfNan(Complex<double> z) {
    const double nan = orderedMul(z.re, z.im);
    return {hasInf(z) ? infinity<double> : nan, nan};
}

// arg z / ln 10 for a zero or an infinite z.
double log10SpecialAngle(Complex<double> z) {
    constexpr Extended rightAngle = f80(0x3FFE, 0xAEA3E26597DD0587);
    Extended rightAngles = signBit(z.re) ? 2 : 0;
    if (isInf(z.im)) rightAngles = isInf(z.re) ? (rightAngles + 1) / 2 : 1;
    return copySign(toDouble(opaque(rightAngles) * rightAngle), z.im);
}

} // namespace

Complex<double> cplxLn_64f(Complex<double> z) {
    const bool finite = isFinite(z.re) && isFinite(z.im);
    if (!finite && hasNan(z)) return logOfNan(z);
    return signallingUnderflow<double>({finite ? toDouble(lnModulus(z)) : infinity<double>, toDouble(argument(z))});
}

Complex<double> cplxLog10_64f(Complex<double> z) {
    constexpr Extended log10e = f80(0x3FFD, 0xDE5BD8A937287195);
    if (!isFinite(z.re) || !isFinite(z.im)) {
        return hasNan(z) ? logOfNan(z) : Complex<double>{infinity<double>, log10SpecialAngle(z)};
    }
    if (isZero(z.re) && isZero(z.im)) return {-1 / opaque(0.0), log10SpecialAngle(z)};
    return signallingUnderflow<double>({toDouble(lnModulus(z) * log10e), toDouble(argument(z) * log10e)});
}

struct Log10_32fc : KernelMember<cplxLog10_64f, Unary<Cplx32f>, Widening::exact> {};
struct Log10_64fc : KernelMember<cplxLog10_64f, Unary<Cplx64f>> {};

template struct Body<Log10_32fc>;
template struct Body<Log10_64fc>;

} // namespace nux
