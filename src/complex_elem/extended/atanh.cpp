// atanh x in the 80-bit format: a series below 1/4, and ln((1 + |x|)/(1 - |x|))/2 from there on.
#include "complex_elem/extended/inverses.h"
#include "complex_elem/extended/log.h"
#include "complex_elem/extended/series.h"

namespace nux {
namespace {

// Each set runs from the highest power down to x^3; the coefficients are close to 1/9, 1/7, 1/5
// and 1/3.
constexpr series::OddNearZero nearZero{{f80(0x3FFB, 0xE39580AFC2E762A5), f80(0x3FFC, 0x92492485866528C7),
                                        f80(0x3FFC, 0xCCCCCCCCCCDF148A), f80(0x3FFD, 0xAAAAAAAAAAAAAAA6)},
                                       {f80(0x3FFC, 0xCCCCCDA8715FE46E), f80(0x3FFD, 0xAAAAAAAAAAAA8164)},
                                       {f80(0x3FFD, 0xAAAAAAAAB112AAAB)}};

constexpr series::Split<12> belowQuarter{
    f80(0x3FFD, 0xAAA0000000000000),
    f80(0x3FFC, 0xCCC0000000000000),
    {f80(0x3FFA, 0xF19FC1302505C9A7), f80(0x3FFA, 0xA2F3033683474AF2), f80(0x3FFA, 0xC4B4D8B7D8AC035B),
     f80(0x3FFA, 0xD7768B6EF27933B4), f80(0x3FFA, 0xF0F2559E1C27AC5C), f80(0x3FFB, 0x888882C89F673CA2),
     f80(0x3FFB, 0x9D89D8BE20131B39), f80(0x3FFB, 0xBA2E8BA26C10FBD1), f80(0x3FFB, 0xE38E38E38F6F2BD7),
     f80(0x3FFC, 0x924924924923A689), f80(0x3FF0, 0xCCCCCCCCCCD91231), f80(0x3FF1, 0xAAAAAAAAAAAAA85D)}};

// ln((1 + a)/(1 - a)), with the reciprocal corrected by its residual.
Extended logOfRatio(Extended a) {
    const Extended above = 1 + a;
    const Extended below = 1 - a;
    const Extended inverse = 1 / below;
    const auto [hi, lo] = splitByScaling<48>(inverse);
    // This is 1 - below * inverse, taken in two pieces. Adding inverse * residual to lo is a
    // Newton step for the reciprocal. For a = 1/2, inverse is 2, the residual 0 and the ratio 3.
    const Extended residual = (1 - below * lo) - below * hi;
    return logOfReduced(reduceForLog(hi * above, above * (lo + inverse * residual)));
}

} // namespace

Extended atanhExt(Extended x) {
    const int e = exponentOf(x);
    if (e < -7) return nearZero(x);
    if (e < -2) return belowQuarter.odd(x, splitByScaling<52>(x));
    // Here 1/4 <= |x| < 1, so 1 - |x| cannot be 0. x = -1/2 gives -(ln 3)/2.
    if (e < 0) return negatedIf(signBit(x), 0.5L * logOfRatio(abs(x)));
    if (isNan(x)) return x + x;
    // poleExt() is the negative infinity that logExt returns at 0, so it is negated for x = +1 and
    // kept for -1. Larger magnitudes, infinity included, are invalid.
    return abs(x) == 1 ? negatedIf(!signBit(x), poleExt()) : invalidExt();
}

} // namespace nux
