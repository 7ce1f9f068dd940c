/*
 * Pins exact results and flags of the basic operations for NaNs and infinities, under the caller's
 * modes and on overlapping arrays.
 */
#include "support/cases.h"

namespace nux::test {
namespace {

TEST(Abs, KeepsTheSignOfANanAndObeysFlushModes) {
    expectCases("Abs_..f_",
        {
            {{-0.0}, {0.0}},
            {{-inf}, {inf}},
            {{negativeNan}, {negativeNan}},
            {{signallingNan}, {quietNan}, statusOk, invalid},
            {{leastSubnormal}, {leastSubnormal}},
        });
    expectCases("Abs_..f_", {{{leastSubnormal}, {0.0}}}, flushToZero);
}

TEST(BasicArithmetic, GivesIeeeResultsWithoutWarnings) {
    expectCases("(Add|Sub|Mul)_..f_",
        {
            {{quietNan, negativeNan}, {quietNan}},
            {{negativeNan, quietNan}, {negativeNan}},
            {{1, signallingNan}, {quietNan}, statusOk, invalid},
        });
    expectCases("Add_..f_", {{{inf, -inf}, {defaultNan}, statusOk, invalid}});
    expectCases("Sqr_", {{{greatestFinite}, {inf}, statusOk, overflow}});
}

// Rounding to nearest gives +0 and inf here, so these results show that the caller's mode was in
// force.
TEST(BasicArithmetic, RunsInTheCallersRoundingMode) {
    expectCases("Sub_..f_", {{{1, 1}, {-0.0}}}, roundingDown);
    expectCases("Mul_..f_", {{{greatestFinite, 2}, {greatestFinite}}}, roundingTowardZero);
}

// The output is the first input moved on by one element, so each sum must be stored before the
// next is read: sums[1] = 1 + 1 = 2, then sums[2] = 2 + 1 = 3.
TEST(BasicArithmetic, PartialOverlapIsComputedInAscendingOrder) {
    std::vector<float> sums(41, 1);
    const std::vector<float> ones(40, 1);
    ASSERT_EQ(nuxsAdd_32f_A24(&sums[0], ones.data(), &sums[1], 40), statusOk);
    for (size_t i = 0; i < sums.size(); ++i) EXPECT_EQ(sums[i], float(i + 1));
}

} // namespace
} // namespace nux::test
