// Complex Sqrt, double precision, by the identity of sqrt.h: one method for all tiers, under the caller's modes.
//
// The sums that matter are carried as a 26-bit head and a tail, and both roots come from a seed and a series. In the
// direct range, [2^-459, 2^511) for both parts, no product of halves leaves the normal range; other operands are scaled
// into it. A part more than 58 binades below the other does not count in the modulus, and one real root is enough.
#include "complex_elem/sqrt.h"
#include "methods/rsqrt.h"

namespace nux {
namespace {

// 1/sqrt(v.hi + v.lo) as the seed and its correction, for a head of 26 bits.
template <class V> HiLo<V> inverseRoot(HiLo<V> v) {
    constexpr std::array c{-0.24609375, 0.2734375, -0.3125, 0.375, -0.5}; // ((1 + e)^(-1/2) - 1)/e
    const V seed = rsqrtSeed_64f(v.hi);
    const V e = ((v.hi * seed) * seed - 1.0) + (v.lo * seed) * seed; // the square of the seed could be subnormal
    const auto [even, odd] = hornerChains(e * e, c);
    return {seed, (even * e + odd * (e * e)) * seed};
}

// v times its inverse root; the product of the heads is exact.
template <class V> HiLo<V> rootFrom(HiLo<V> v, HiLo<V> inverse) {
    return {v.hi * inverse.hi, v.lo * inverse.hi + (v.hi + v.lo) * inverse.lo};
}

// Any other y times an inverse root.
template <class V> HiLo<V> product(V y, HiLo<V> inverse) {
    const auto [hi, lo] = split<26>(y);
    return {hi * inverse.hi, lo * inverse.hi + (inverse.lo * lo + hi * inverse.lo)};
}

template <class V> V rounded(HiLo<V> v) { return v.hi + v.lo; }

template <class V> HiLo<V> square(V x) {
    const auto [hi, lo] = split<26>(x);
    return {hi * hi, (lo * lo + hi * lo) + hi * lo};
}

template <class V> HiLo<V> norm(V x, V y) {
    const HiLo<V> x2 = square(x);
    const HiLo<V> y2 = square(y);
    const auto heads = twoSum(x2.hi, y2.hi);
    const auto tails = twoSum(x2.lo, y2.lo);
    const auto sum = fastTwoSum(heads.hi, tails.hi);
    const V hi = head<26>(heads.hi);
    return {hi, ((tails.lo + heads.lo) + (sum.hi - hi)) + sum.lo};
}

// For z in the direct range.
template <class V> Complex<V> generalRoot(Complex<V> z) {
    const V x = abs(z.re);
    const V y = abs(z.im);
    const HiLo<V> n = norm(x, y);
    const HiLo<V> modulus = rootFrom(n, inverseRoot(n));
    const auto leading = twoSum(x, modulus.hi);
    const auto sum = twoSum(leading.hi, leading.lo + modulus.lo);
    const auto [hi, rest] = split<26>(0.5 * sum.hi);
    const HiLo<V> half{hi, 0.5 * sum.lo + rest};
    const HiLo<V> inverse = inverseRoot(half);
    return principalRoot(rounded(rootFrom(half, inverse)), rounded(product(0.5 * y, inverse)), z);
}

Complex<double> scaledRoot(Complex<double> z) {
    const bool large = magnitudeWord(z.re) >= magnitudeWord(1.0);
    const double scale = large ? 0x1p-514 : 0x1p620;
    const double scaleBack = large ? 0x1p257 : 0x1p-310;
    const Complex<double> w = generalRoot<double>({z.re * scale, z.im * scale});
    return {w.re * scaleBack, w.im * scaleBack};
}

// y inverse/2 where that or its tail may underflow: it is formed 2^1200 times too large.
double tinyHalfProduct(double y, HiLo<double> inverse) {
    const auto scaledBack = [](double v) { return (v * 0x1p-1000) * 0x1p-200; };
    const HiLo<double> p = product((y * 0x1p1000) * 0x1p199, inverse);
    const double whole = rounded(p);
    if (whole >= 0x1p178) return scaledBack(whole);
    raiseUnderflow();
    if (whole < 0x1.1p168) return scaledBack(whole);
    const auto [hi, rest] = split<26>(p.hi); // just below the normal range, a second rounding would show
    return scaledBack(hi) + scaledBack(p.lo + rest);
}

Complex<double> realDominantRoot(Complex<double> z) {
    const HiLo<double> x = split<26>(abs(z.re));
    const double y = abs(z.im);
    const HiLo<double> inverse = inverseRoot(x);
    const int quotientExponent = exponentOf(abs(y)) - ((magnitudeWord(z.re) >> 21) - 511);
    const bool tiny = magnitudeWord(y) < magnitudeWord(0x1p-968) || quotientExponent < -960;
    const double smaller =
        tiny ? tinyHalfProduct(y, inverse) : rounded(product(y, {0.5 * inverse.hi, 0.5 * inverse.lo}));
    return principalRoot(rounded(rootFrom(x, inverse)), smaller, z);
}

Complex<double> imaginaryDominantRoot(Complex<double> z) {
    const double y = abs(z.im);
    const bool halvesExactly = magnitudeWord(y) >= magnitudeWord(0x1p-1021);
    const double both = halvesExactly ? sqrt(y * 0.5) : sqrt(y * 0x1p199) * 0x1p-100;
    return principalRoot(both, both, z);
}

Complex<double> rootOfNonFinite(Complex<double> z) {
    if (isFinite(z.im)) {
        return isNan(z.re) ? Complex<double>{z.re * z.re, z.re * z.re} : principalRoot(infinity<double>, 0.0, z);
    }
    const double im = 1.0 + z.im;
    if (isInf(im) || isFinite(z.re)) return {im * im, im};
    return isInf(z.re) && signBit(z.re) ? Complex<double>{im, infinity<double>} : Complex<double>{z.re * z.re, im};
}

// The first magnitude lies more than 58 binades above the second.
template <class V> auto dominates(V a, V b) { return magnitudeWord(a) - magnitudeWord(b) > (58 << 20); }

// Every element but those that generalRoot takes as they stand.
Complex<double> cplxSqrtDd_64f(Complex<double> z) {
    if (!isFinite(z.re) || !isFinite(z.im)) return rootOfNonFinite(z);
    if (isZero(z.re) || dominates(z.im, z.re)) return imaginaryDominantRoot(z);
    if (isZero(z.im)) return principalRoot(sqrt(abs(z.re)), 0.0, z);
    return dominates(z.re, z.im) ? realDominantRoot(z) : scaledRoot(z);
}

struct DoubleSqrt : Unary<Cplx64f> {
    static constexpr Modes modes = callersModes;
    using Loop = Blocks<4, RedoLanes>;
    static constexpr int lanes = 8;

    template <class V> static auto refused(Complex<V> z) {
        const auto extreme = [](V part) { return outside(magnitudeWord(part), highWord(0x1p-459), highWord(0x1p511)); };
        return extreme(z.re) || extreme(z.im) || dominates(z.re, z.im) || dominates(z.im, z.re);
    }

    template <class V> static Complex<V> formula(Complex<V> z) { return generalRoot(z); }

    static Complex<double> special(Complex<double> z) { return cplxSqrtDd_64f(z); }
};

} // namespace

struct Sqrt_64fc_A26 : DoubleSqrt {};
struct Sqrt_64fc_A50 : DoubleSqrt {};
struct Sqrt_64fc_A53 : DoubleSqrt {};

template struct Body<Sqrt_64fc_A26>;
template struct Body<Sqrt_64fc_A50>;
template struct Body<Sqrt_64fc_A53>;

} // namespace nux
