/*
 * Pins complex sums, products and quotients for special operands, and shows how far each tier
 * guards against overflow on the way and against cancellation. Signs of NaNs and zeros are checked
 * because they depend on how the terms are combined.
 */
#include "support/cases.h"

namespace nux::test {
namespace {

constexpr Part quietNanNegated = bits(0xFFC00123, 0xFFF8000000000123);

TEST(ComplexAdd, TreatsThePartsSeparately) {
    expectCases("(Add|Sub)_..fc_", {{{quietNan, 0.0, negativeNan, 0.0}, {quietNan, 0.0}}});
    expectCases("Add_..fc_", {{{inf, 0.0, -inf, -0.0}, {defaultNan, -0.0}}}, roundingDown);
    // Only the sign bit of the imaginary part changes, so a signalling NaN stays signalling.
    expectCases("Conj",
        {
            {{signallingNan, 0.0}, {signallingNan, -0.0}},
            {{-0.0, signallingNan}, {-0.0, bits(0xFF800123, 0xFFF0000000000123)}},
        });
}

// (inf + 0i)(1 + 0i) has the imaginary part inf * 0 + 0 * 1, a NaN, and it is left so. Division by
// an infinity likewise gives NaNs, not zeros.
TEST(ComplexMul, RecoversNoInfinity) {
    expectCases("(Mul|Div)_..fc_", {{{inf, 0.0, 1, 0.0}, {inf, defaultNan}}});
    expectCases("MulByConj_64fc_A5", {{{inf, 0.0, 1, 0.0}, {inf, bits(0x7FF8000000000000)}}});
    expectCases(
        "Div_..fc_", {{{1, 1, -0.0, 0.0}, {defaultNan, defaultNan}}, {{1, 1, inf, 0.0}, {defaultNan, defaultNan}}});
}

TEST(ComplexMul, SignsOfNansAndZeros) {
    expectCases("Mul_(32fc_A11|64fc)", {{{1, quietNan, 1, 1}, {quietNan, quietNan}}});
    expectCases("Mul_32fc_A2", {{{1, quietNan, 1, 1}, {quietNanNegated, quietNan}}});
    expectCases("MulByConj_64fc_A5", {{{quietNan, 1, 1, 1}, {quietNan, quietNanNegated}}});
    expectCases("MulByConj", {{{0.0, 0.0, -1, -1}, {-0.0, 0.0}}});
    expectCases("Div_(32fc|64fc_A5)", {{{0.0, -0.0, 1, 1}, {0.0, -0.0}}});
    expectCases("Div_64fc_A26", {{{0.0, -0.0, 1, 1}, {0.0, 0.0}}});
}

// 2^100 * 2^100 = 2^200 is beyond a float, so A11 gets inf - inf in the real part. In the division
// by 2^70 its |b|^2 = 2^140 overflows and leaves 0, where A21 and A24 find 2^-70.
TEST(ComplexMul, OnlyTheCheapestTiersOverflowOnTheWay) {
    expectCases("Mul_32fc_A11", {{{0x1p100, 0x1p100, 0x1p100, 0x1p100}, {defaultNan, inf}}});
    expectCases("Mul_32fc_A2", {{{0x1p100, 0x1p100, 0x1p100, 0x1p100}, {0.0, inf}}});
    expectCases("Mul_64fc_A5", {{{0x1p600, 1, 0x1p600, 1}, {inf, 0x1p601}}});
    expectCases("Div_32fc_A11", {{{1, 1, 0x1p70, 0.0}, {0.0, 0.0}}});
    expectCases("Div_32fc_A2", {{{1, 1, 0x1p70, 0.0}, {0x1p-70, 0x1p-70}}});
    expectCases("Div_64fc_A5", {{{0x1p511, 0x1p511, 0x1p511, 0x1p511}, {1, 0.0}}}, flushToZero | denormalsAreZero);
}

// x^2 = 1 + 2^-26 + 2^-54, and the last term does not fit in a double beside the 1. Subtracting 1
// from the rounded square would leave only 2^-26.
TEST(ComplexMul, CompensationKeepsWhatCancels) {
    constexpr double x = 1 + 0x1p-27;
    expectCases("Mul_64fc_A5",
        {
            {{x, 1, x, 1}, {0x1p-26 + 0x1p-54, 2 * x}},
            {{0x1.dda1473cf256dp+0, 1, 0x1.db5b58f4d3e27p+0, 0x1.bb7256bd50ec4p+1},
                {-0x1.b023c4e5f9994p-54, 0x1.0a424599ffdb2p+3}},
            {{0x1.0000000000001p520, 0x1p520, 0x1.0000000000001p-520, 0x1.0000000000002p-520}, {0x1p-104, 2 + 0x1p-50}},
        });
}

// The exact real part is 1 + 2^-52 + 2^-53 - 2^-70, just under a midpoint, so 1 + 2^-52 is
// nearest. Losing the 2^-70 first leaves a tie, which goes to the even 1 + 2^-51, and that is what
// element 2 gets beside {1, 0, 1, 0}.
TEST(ComplexMul, APartnerWithAZeroPartChangesTheLastBit) {
    const Point x{1 + 0x1p-52, 0x1p-53 - 0x1p-70, 1, -1};
    Batch batch(memberNamed("Mul_64fc_A53"), {x, x, x, {1, 0, 1, 0}});
    batch.run();
    EXPECT_EQ(batch.result(1)[0], 1 + 0x1p-52);
    EXPECT_EQ(batch.result(2)[0], 1 + 0x1p-51);
}

} // namespace
} // namespace nux::test
