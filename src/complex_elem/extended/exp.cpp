// e^x in the 80-bit format: a polynomial below 1/32, and the table of 2^(j/256) from there on. The reduction takes
// ln2/256 in one part, which is why the error grows with |x|.
#include "complex_elem/extended/exp_reduction.h"
#include "complex_elem/extended/exponential.h"

namespace nux {
namespace {

Extended nearZero(Extended x) {
    constexpr std::array degree9{f80(0x3FEC, 0xB8F02A2A5CBBD47A), f80(0x3FEF, 0xD00E28B5D143466B),
                                 f80(0x3FF2, 0xD00D00CF285A5521), f80(0x3FF5, 0xB60B60B55270F231),
                                 f80(0x3FF8, 0x888888888888D282), f80(0x3FFA, 0xAAAAAAAAAAAAF4A4),
                                 f80(0x3FFC, 0xAAAAAAAAAAAAAAAB), f80(0x3FFE, 0x8000000000000000)};
    constexpr std::array degree5{f80(0x3FF8, 0x8888889C09C09C28), f80(0x3FFA, 0xAAAAAAC16C16C2EE),
                                 f80(0x3FFC, 0xAAAAAAAAAAAAA90B), f80(0x3FFD, 0xFFFFFFFFFFFFFE94)};
    constexpr std::array degree3{f80(0x3FFC, 0xAAAAAAAAAB333333), f80(0x3FFE, 0x8000000000555555)};
    constexpr Extended degree2 = f80(0x3FFE, 0x8000000000000001);

    const int e = exponentOf(x);
    if (e >= -11) {
        const Extended z = x * x;
        const auto [even, odd] = hornerChains(z, degree9);
        return (x + 1) + z * (even + odd * x);
    }
    if (e >= -18) {
        const Extended z = x * x;
        const auto [even, odd] = hornerChains(z, degree5);
        return (x + 1) + (odd * z + even * x) * x;
    }
    if (e >= -26) return (x + (horner(x, degree3) * x) * x) + 1;
    if (e >= -67) return (x + (degree2 * x) * x) + 1;
    return x + 1;
}

// e^x / 2^m. The head of r has 22 bits, so its product with the table's head is exact.
Extended unscaled(Extended x, exp256::Step step) {
    constexpr Extended minusStep = f80(0xBFF6, 0xB17217F7D1CF79AC); // -ln2/256
    return exp256::rebuild(step.j, splitByShifting<32>(x + step.n * minusStep));
}

// For |x| >= 64, where 2^m may be out of range and is applied in two factors.
Extended farOut(Extended x) {
    constexpr Extended overflowLimit = f80(0x400C, 0xB17217F7D1CF79AC); // just above 16384 ln2
    constexpr Extended zeroLimit = -f80(0x400C, 0xB220C44769C201E8);    // -16447 ln2
    if (isNan(x)) return x + x;
    if (!isFinite(x)) return signBit(x) ? 0 : x;
    if (x >= overflowLimit) return exp256::overflowed();
    if (x <= zeroLimit) return opaque(tinyExt) * tinyExt;

    const auto step = exp256::nearestStep(x);
    const int last = signBit(x) ? -8192 : 8192;
    const Extended y = (unscaled(x, step) * pow2Ext(step.m - last)) * pow2Ext(last);
    if (biasedExponent(y) == 0) discard(opaque(tinyExt) * tinyExt);
    return y;
}

} // namespace

Extended expExt(Extended x) {
    const int e = exponentOf(x);
    if (e >= 6) return farOut(x);
    if (e < -5) return nearZero(x);
    const auto step = exp256::nearestStep(x);
    return unscaled(x, step) * toExtended(pow2(step.m));
}

} // namespace nux
