// The square root in the 80-bit format, with no division and no root instruction.
//
// x = 4^h m with 1 <= m < 4. An 11-bit seed s from the table gives m s^2 = 1 + d with |d| < 2^-8, and then
// sqrt m = s m (1 + d)^(-1/2) by the binomial series.
#include "complex_elem/extended/sqrt.h"

#include "tables/sqrt_seed.h"

namespace nux {
namespace {

Extended rootOfNormal(Extended x) {
    // ((1 + d)^(-1/2) - 1)/d
    constexpr std::array series{-0x1ADp-11L, 0xE7p-10L, -0x3Fp-8L, 0x23p-7L, -0x5p-4L, 0x3p-3L, -0.5L};
    constexpr Extended indexShift = 0x1p55L + 1; // leaves 256 (mantissa - 1), rounded, in the last bits of a sum

    const int n = biasedExponent(x) - extendedBias;
    const uint32_t odd = uint32_t(n) & 1;
    const uint32_t cell = uint32_t(significandOf(mantissaOf(x) + indexShift)) & 511;
    const Extended s = sqrtSeedTable[256 * odd + cell];
    const Extended m = fromFields(extendedBias + odd, significandOf(x));

    const auto [hi, lo] = splitByVeltkamp<22>(m);
    const Extended d = m * (s * s) - 1;
    return ((hi + (lo + (d * horner(d, series)) * m)) * s) * pow2Ext(n >> 1);
}

} // namespace

Extended sqrtExt(Extended x) {
    if (const uint32_t top = extTopWord(x); top >= 0x00010000 && top < 0x7FFF0000) return rootOfNormal(x);
    if (!isFinite(x)) return x + infinity<Extended>;
    if (isZero(x)) return x;
    if (signBit(x)) return invalidExt();
    return rootOfNormal(x * 0x1p200L) * 0x1p-100L;
}

} // namespace nux
