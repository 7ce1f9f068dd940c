// The square root in the 80-bit format, with no division and no root instruction.
//
// x = 4^h m with 1 <= m < 4. An 11-bit seed s from the table gives m s^2 = 1 + d with |d| < 2^-8, and then
// sqrt m = s m (1 + d)^(-1/2) by the binomial series.
#include "complex_elem/extended/sqrt.h"

#include "tables/sqrt_seed.h"

namespace nux {
namespace {

// The root of 2^(n - 63) significand.
Extended rootOfFields(int n, uint64_t significand) {
    // ((1 + d)^(-1/2) - 1)/d
    constexpr std::array series{-0x1ADp-11L, 0xE7p-10L, -0x3Fp-8L, 0x23p-7L, -0x5p-4L, 0x3p-3L, -0.5L};

    constexpr uint64_t halfCell = uint64_t{1} << 54;
    const uint64_t fraction = significand << 1 >> 1;
    const uint32_t odd = uint32_t(n) & 1;
    const uint32_t cell =
        uint32_t((fraction + (halfCell - 1) + (fraction >> 55 & 1)) >> 55); // to nearest, ties to even
    const Extended s = sqrtSeedTable[256 * odd + cell];
    const Extended m = fromFields(extendedBias + odd, significand);

    const auto [hi, lo] = splitByVeltkamp<22>(m);
    const Extended d = m * (s * s) - 1;
    return ((hi + (lo + (d * horner(d, series)) * m)) * s) * pow2Ext(n >> 1);
}

} // namespace

Extended sqrtExt(const Extended& x) {
    if (const uint32_t word = signAndExponentOf(x); word > 0 && word < 0x7FFF) {
        return rootOfFields(int(word) - extendedBias, significandOf(x));
    }
    if (!isFinite(x)) return x + infinity<Extended>;
    if (isZero(x)) return x;
    if (signBit(x)) return invalidExt();
    const Extended scaled = x * 0x1p200L;
    return rootOfFields(exponentOf(scaled) - 200, significandOf(scaled));
}

} // namespace nux
