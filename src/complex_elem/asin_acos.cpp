// Complex Asin, Acos, Asinh and Acosh, by the method of Hull, Fairgrieve and Tang.
//
// For z = x + iy in the first quadrant, let R and S be its distances from -1 and 1, and A = (R + S)/2. Then
// asin z = asin(x/A) + i acosh A and acos z = acos(x/A) - i acosh A. Where x/A or A is near 1, the distance from 1 is
// put together from terms that do not cancel. The 80-bit format holds the square of any double, so nothing is scaled.
#include "complex_elem/extended/atan2.h"
#include "complex_elem/extended/inverses.h"
#include "complex_elem/extended/log.h"
#include "complex_elem/extended/sqrt.h"
#include "complex_elem/kernel.h"

namespace nux {
namespace {

// The ellipse through (x, y) with its foci at -1 and 1, for x, y > 0.
struct Ellipse {
    Extended x, y, r, s, a;

    Ellipse(Extended x, Extended y)
        : x(x), y(y), r(sqrtExt((x + 1) * (x + 1) + y * y)), s(sqrtExt((x - 1) * (x - 1) + y * y)), a((r + s) * 0.5L) {}

    // sqrt(A^2 - x^2)
    Extended leg() const {
        const Extended t = x + a;
        if (x <= 1) return sqrtExt((t * 0.5L) * ((y * y) / ((x + 1) + r) + (s - (x - 1))));
        return y * sqrtExt((t / ((x + 1) + r) + t / ((x - 1) + s)) * 0.5L);
    }

    Extended arcSine() const {
        constexpr Extended crossover = f80(0x3FFE, 0xE666666666666666); // 0.9
        return crossover * a >= x ? asinExt(x / a) : atan2Ext(x, leg());
    }

    Extended arcCosine() const {
        constexpr Extended crossover = f80(0x3FFE, 0xA4467381D7DBF488); // 0.6417
        return crossover * a > x ? acosExt(x / a) : atan2Ext(leg(), x);
    }

    // acosh A
    Extended area() const {
        if (a > 1.5L) return logExt(a + sqrtExt(a * a - 1));
        const Extended ofR = (y * y) / (r + (x + 1));
        const Extended ofS = x < 1 ? (y * y) / (s - (x - 1)) : s + (x - 1);
        const Extended excess = (ofS + ofR) * 0.5L; // A - 1
        return log1pExt(excess + sqrtExt((1 + a) * excess));
    }
};

// acos z = angle -+ i area, and acosh z = area +- i angle, by the sign of im.
struct AngleAndArea {
    Extended angle, area;
};

// For a z without NaNs.
AngleAndArea inverseCosine(Complex<double> z) {
    const Extended x = abs(toExtended(z.re));
    const Extended y = abs(toExtended(z.im));
    const bool left = signBit(z.re);
    const auto alongRealAxis = [left] { return left ? quartersOfPi(4) : 0; };

    if (isInf(z.im)) return {quartersOfPi(!isInf(z.re) ? 2 : left ? 3 : 1), y};
    if (isInf(z.re)) return {alongRealAxis(), x};
    if (isZero(z.re)) return {quartersOfPi(2), asinhExt(y)};
    if (isZero(z.im)) {
        if (x < 1) return {acosExt(toExtended(z.re)), 0};
        return {alongRealAxis(), acoshExt(x)};
    }
    const Ellipse ellipse(x, y);
    const Extended angle = ellipse.arcCosine();
    return {left ? piExt - angle : angle, ellipse.area()};
}

Complex<double> cplxAcos_64f(Complex<double> z) {
    if (hasNan(z)) {
        const auto nan = nansOf(z);
        if (isZero(z.re)) return {toDouble(quartersOfPi(2)), nan.im};
        return {nan.re, isInf(z.re) ? infinity<double> : isInf(z.im) ? -z.im : nan.im};
    }
    const auto [angle, area] = inverseCosine(z);
    return roundedResult(angle, negatedIf(!signBit(z.im), area));
}

Complex<double> cplxAcosh_64f(Complex<double> z) {
    if (hasNan(z)) {
        const auto nan = nansOf(z);
        return {isInf(z.re) || isInf(z.im) ? infinity<double> : nan.re, nan.im};
    }
    const auto [angle, area] = inverseCosine(z);
    return roundedResult(area, negatedIf(signBit(z.im), angle));
}

// asinh z = +-area +- i angle, with the signs of z. Here z has no NaN and is not real.
AngleAndArea inverseSine(Complex<double> z) {
    const Extended x = abs(toExtended(z.im));
    const Extended y = abs(toExtended(z.re));
    if (isInf(z.re)) return {isInf(z.im) ? quartersOfPi(1) : 0, y};
    if (isInf(z.im)) return {quartersOfPi(2), x};
    if (isZero(z.re)) {
        if (x < 1) return {asinExt(x), 0};
        return {quartersOfPi(2), acoshExt(x)};
    }
    const Ellipse ellipse(x, y);
    return {ellipse.arcSine(), ellipse.area()};
}

Complex<double> cplxAsinh_64f(Complex<double> z) {
    if (isZero(z.im)) return roundedResult(asinhExt(toExtended(z.re)), toExtended(z.im));
    if (hasNan(z)) {
        const auto nan = nansOf(z);
        return {isInf(z.re) ? z.re : isInf(z.im) ? infinity<double> : nan.re, nan.im};
    }
    const auto [angle, area] = inverseSine(z);
    return roundedResult(negatedIf(signBit(z.re), area), negatedIf(signBit(z.im), angle));
}

Complex<double> cplxAsin_64f(Complex<double> z) { return overI(cplxAsinh_64f(timesI(z))); }

} // namespace

struct Asin_32fc : KernelMember<cplxAsin_64f, Unary<Cplx32f>> {};
struct Asin_64fc : KernelMember<cplxAsin_64f, Unary<Cplx64f>> {};
struct Acos_32fc : KernelMember<cplxAcos_64f, Unary<Cplx32f>> {};
struct Acos_64fc : KernelMember<cplxAcos_64f, Unary<Cplx64f>> {};
struct Asinh_32fc : KernelMember<cplxAsinh_64f, Unary<Cplx32f>> {};
struct Asinh_64fc : KernelMember<cplxAsinh_64f, Unary<Cplx64f>> {};
struct Acosh_32fc : KernelMember<cplxAcosh_64f, Unary<Cplx32f>> {};
struct Acosh_64fc : KernelMember<cplxAcosh_64f, Unary<Cplx64f>> {};

template struct Body<Asin_32fc>;
template struct Body<Asin_64fc>;
template struct Body<Acos_32fc>;
template struct Body<Acos_64fc>;
template struct Body<Asinh_32fc>;
template struct Body<Asinh_64fc>;
template struct Body<Acosh_32fc>;
template struct Body<Acosh_64fc>;

} // namespace nux
