/*
 * Checks the complex square root at zeros, on its cut, at infinities and NaNs, for exact results
 * and under the flush modes. The root chosen has a real part that is not negative and an imaginary
 * part with the sign of the operand's, so on the negative real axis the sign of a zero picks the
 * side.
 */
#include "support/cases.h"

namespace nux::test {
namespace {

TEST(ComplexSqrt, ZerosAndTheCut) {
    expectCases("Sqrt_..fc_",
        {
            {{0.0, 0.0}, {0.0, 0.0}},
            {{-0.0, -0.0}, {0.0, -0.0}},
            {{4, -0.0}, {about(2), -0.0}},
            {{-4, 0.0}, {0.0, about(2)}},
            {{-4, -0.0}, {0.0, about(-2)}},
            {{-0.0, -2}, {about(1), about(-1)}},
        });
}

// An infinite imaginary part makes both parts infinite, even beside a NaN. With an infinite real
// part, its sign decides which part of the root is infinite.
TEST(ComplexSqrt, InfinitiesAndNans) {
    expectCases("Sqrt_..fc_",
        {
            {{-3, inf}, {inf, inf}},
            {{-inf, -inf}, {inf, -inf}},
            {{quietNan, -inf}, {inf, -inf}},
            {{-inf, -1}, {0.0, -inf}},
            {{inf, -1}, {inf, -0.0}},
            {{-inf, negativeNan}, {negativeNan, inf}},
            {{inf, quietNan}, {inf, quietNan}},
            {{negativeNan, 0.0}, {negativeNan, negativeNan}},
            {{1, signallingNan}, {quietNan, quietNan}, statusOk, invalid},
        });
}

// 2^2 - 1^2 = 3 and 2 * 2 * 1 = 4, so the root is exact. For floats only the tier A24 is held to
// it.
TEST(ComplexSqrt, ExactRootsInTheTopTiers) {
    expectCases("Sqrt_(32fc_A24|64fc_)", {{{3, 4}, {2, 1}}, {{-3, -4}, {1, -2}}});
}

// The imaginary part is y / 2, here exactly one subnormal unit. The flag is expected although
// nothing is rounded.
TEST(ComplexSqrt, AnExactSubnormalPartRaisesUnderflow) {
    expectCases("Sqrt_..fc_", {{{1, bits(2)}, {1, leastSubnormal}, statusOk, underflow}});
}

// Both roots are normal floats: sqrt(2^-148) = 2^-74, and for (-0.0, t) each part is sqrt(t / 2).
// Reading the operand as zero would lose them.
TEST(ComplexSqrt, DenormalsAreZeroLeavesSubnormalPartsToTheKernel) {
    expectCases(
        "Sqrt_32fc_", {{{0x1p-148, -0.0}, {0x1p-74, -0.0}}, {{-0.0, 0x1p-147}, {0x1p-74, 0x1p-74}}}, denormalsAreZero);
}

// The parts of these roots are normal, so flushing must not alter them, even when an intermediate
// value is scaled toward the subnormal range. In the first row the small part is 1 / (2 * 1e154) =
// 5e-155.
TEST(ComplexSqrt, FlushModesSpareHugeOperands) {
    for (const Environment environment : {flushToZero, denormalsAreZero}) {
        expectCases("Sqrt_64fc_",
            {
                {{1e308, 1}, {about(1e154), about(5e-155)}},
                {{0x1.8p510, 0x1.8p510}, {about(0x1.5879bf978cb54p255), about(0x1.1d5f774b7f5dbp254)}},
                {{9, 0x1.23456789abcdfp-967}, {3, about(0x1.23456789abcdfp-967 / 6)}},
            },
            environment);
    }
}

} // namespace
} // namespace nux::test
