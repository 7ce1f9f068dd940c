// Angles of moderate size: their reduction by multiples of pi/2 or of pi/32, and the ways back from the remainder to a
// sine and a cosine. All of it needs rounding to nearest.
#pragma once

#include "simd/arithmetic.h"

namespace nux::circle {

template <class V> struct SinCos {
    V sin, cos;
};

// An integer as a floating-point value, and in the low bits of a word of the same width.
template <class V> struct Count {
    V n;
    Like<Word<V>, V> k;
};

template <Reals V> Count<V> nearestCount(V quotient) {
    const V t = quotient + shifter<V>;
    return {t - shifter<V>, bits(t)};
}

// x - n step, for a step given in parts. All but the last are so short that their products with n are exact.
template <class V, class C, size_t K> V remainder(V x, V n, const std::array<C, K>& step) {
    unrolled<K>([&](auto part) { x = x - n * step[part]; });
    return x;
}

template <Reals V, Integers U> V negatedIfOdd(U k, V x) {
    return xorBits(x, fromBits(asUnsigned(k) << (8 * sizeof(Lane<V>) - 1)));
}

template <Reals V, Integers U> std::array<V, 2> swappedIfOdd(U k, V a, V b) {
    const V difference = onlyIf((lowWord(k) & 1U) == 1U, xorBits(a, b));
    return {xorBits(a, difference), xorBits(b, difference)};
}

// ---- Quarter turns: x = n pi/2 + r, with |r| <= pi/4 ----

template <Reals V>
constexpr Lane<V> twoOverPi = Floats<V> ? Lane<V>(f32(0x3F22F983)) : Lane<V>(f64(0x3FE45F306DC9C883));

// pi/2 for float operands, |n| < 2^13.
inline constexpr auto halfPiIn3Floats = std::array{f32(0x3FC90000), f32(0x39FDA000), f32(0x33A22169)};
inline constexpr auto halfPiIn4Floats = std::array{f32(0x3FC90000), f32(0x39FDA000), f32(0x33A22000), f32(0x2C34611A)};
inline constexpr auto halfPiIn2Doubles = std::array{f64(0x3FF921FB54440000), f64(0x3D868C234C4C6629)};

// pi/2 for double operands, |n| < 2^17.
inline constexpr auto halfPiIn3Doubles =
    std::array{f64(0x3FF921FB40000000), f64(0x3E74442D00000000), f64(0x3CF8469898CC5170)};
inline constexpr auto halfPiIn4Doubles =
    std::array{f64(0x3FF921FB40000000), f64(0x3E74442D00000000), f64(0x3CF8469880000000), f64(0x3B78CC51701B839A)};

// sin(r)/r and cos r as polynomials in r^2, to nearly all the bits of a float.
inline constexpr auto sinOverR_32f = std::array{f32(0xB94CA1F0), f32(0x3C08839D), f32(0xBE2AAAA3), 1.0F};
inline constexpr auto cosOfR_32f = std::array{f32(0x37CCF5CE), f32(0xBAB6061A), f32(0x3D2AAAA5), -0.5F, 1.0F};

// The sine and the cosine of k pi/2 + r, from those of r.
template <class V, Integers U> SinCos<V> turned(U k, V sinR, V cosR) {
    const auto [s, c] = swappedIfOdd(k, sinR, cosR);
    return {negatedIfOdd(k >> 1, s), negatedIfOdd((k + 1) >> 1, c)};
}

// ---- Steps of pi/32: x = n pi/32 + r, with |r| <= pi/64, for a table of 64 angles ----

constexpr double stepsPerRadian = f64(0x40245F306DC9C883);
inline constexpr auto stepIn3Doubles =
    std::array{f64(0x3FB921FB54400000), f64(0x3D90B4611A600000), f64(0x3B63198A2E037073)}; // |n| < 2^21

// The row of the table for the sine of k steps; and for their cosine, which is the sine a quarter turn on.
template <Integers U> U sineRow(U k) { return k & 63U; }
template <Integers U> U cosineRow(U k) { return (k + 16U) & 63U; }

// The remainder as a head and a tail.
template <Doubles V> HiLo<V> preciseRemainder(V x, V n, const std::array<double, 3>& step) {
    const auto [r, error] = fastTwoDifference(x - n * step[0], n * step[1]);
    return {r, error - n * step[2]};
}

template <class V> struct SmallAngle {
    V r, rLo;
    V sinRest, cosRest; // sin r - r and cos r - 1
};

// With Terms terms of each Taylor series.
template <int Terms, Doubles V> SmallAngle<V> smallAngle(HiLo<V> r) {
    constexpr std::array s{f64(0x3EC71DE3A556C734), f64(0xBF2A01A01A01A01A), f64(0x3F81111111111111),
                           f64(0xBFC5555555555555)};
    constexpr std::array c{f64(0x3EFA01A01A01A01A), f64(0xBF56C16C16C16C17), f64(0x3FA5555555555555), -0.5};
    const V z = r.hi * r.hi;
    return {r.hi, r.lo, (horner(z, lowestTerms<Terms>(s)) * z) * r.hi, horner(z, lowestTerms<Terms>(c)) * z};
}

// sin(a + r) = sin a cos r + cos a sin r, as a head and five corrections.
template <class V> struct SineTerms {
    V head;           // sin a + r cos a
    V error1, error2; // of the two sums that made it
    V low;            // from the tails of sin a and of r
    V odd, even;      // (sin r - r) cos a and (cos r - 1) sin a

    V tail() const { return (((error1 + low) + error2) + odd) + even; }
    V sum() const { return head + tail(); }
};

// The row holds the sine and the cosine of a in two parts each. cosHead is a power of two, so its product is exact.
template <class V> SineTerms<V> sineTerms(const std::array<V, 4>& row, const SmallAngle<V>& small) {
    const auto [cosTail, sinHead, sinTail, cosHead] = row;
    const V cosA = cosTail + cosHead;
    const auto [partial, error1] = fastTwoSum(sinHead, cosHead * small.r);
    const auto [head, error2] = fastTwoSum(partial, cosTail * small.r);
    const V low = small.rLo * (cosA - small.r * sinHead) + sinTail;
    return {head, error1, error2, low, small.sinRest * cosA, small.cosRest * sinHead};
}

} // namespace nux::circle
