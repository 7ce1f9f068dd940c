// The inverse square root without a root or a division: a seed y0 from the processor's estimate, and the series that
// refines it. With e = x y0^2 - 1, 1/sqrt(x) = y0 (1 + e)^(-1/2) = y0 + y0 rsqrtSeries(e).
#pragma once

#include "simd/arithmetic.h"

namespace nux {

// For a positive normal x. The seed has 21 significant bits, so its square is exact, and |e| < 2^-10.
template <Doubles V> V rsqrtSeed_64f(V x) {
    // The estimate is taken of the significand, doubled where the exponent is odd; half the exponent is then removed.
    const auto significand = fromBits(((lowWord(bits(x) >> 29) & 0x00FFFFFFU) ^ 0x00800000U) + 0x3F800000U);
    const auto halfExponent = ((highWord(x) - 0x00100000U) & 0xFFE00000U) >> 1;
    return fromWords((bits(rsqrtEstimate(significand)) >> 3) + 0x57F00000U - halfExponent);
}

// (1 + e)^(-1/2) - 1, by the binomial series.
template <int Degree, Reals V> V rsqrtSeries(V e) {
    constexpr std::array<Lane<V>, 5> c{-0.24609375, 0.2734375, -0.3125, 0.375, -0.5};
    return horner(e, lowestTerms<Degree>(c)) * e;
}

} // namespace nux
