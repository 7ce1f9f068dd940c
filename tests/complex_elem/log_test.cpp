/*
 * Checks the complex natural and decimal logarithms at zeros, infinities, NaNs, on the cut along
 * the negative real axis and close to the unit circle, where the real part nearly vanishes. Both
 * functions share one table of special operands, built from the angles that each of them returns
 * for the diagonals. Further tables fix single results to the bit for given accuracy tiers and
 * show how denormals-are-zero affects each family.
 */
#include "support/cases.h"

#include <numbers>

namespace nux::test {
namespace {

// The table that both logarithms follow, given their imaginary parts at 45 and at 135 degrees.
std::vector<Case> zerosInfinitiesAndNans(double diagonal, double threeDiagonals) {
    // The other angles come from the diagonal by factors of 2 and 4, which are exact in binary.
    // Three times the diagonal could round differently from the true value, so the caller passes
    // it separately.
    return {
        {{0.0, 0.0}, {-inf, 0.0}, statusOk, divideByZero},
        {{0.0, -0.0}, {-inf, -0.0}, statusOk, divideByZero},
        {{-0.0, 0.0}, {-inf, 4 * diagonal}, statusOk, divideByZero},
        {{-0.0, -0.0}, {-inf, -4 * diagonal}, statusOk, divideByZero},
        {{-3, -inf}, {inf, -2 * diagonal}, statusOk, inexact},
        {{inf, -3}, {inf, -0.0}},
        {{-inf, 3}, {inf, 4 * diagonal}},
        {{inf, inf}, {inf, diagonal}},
        {{-inf, -inf}, {inf, -threeDiagonals}},
        {{-inf, quietNan}, {inf, quietNan}},
        {{negativeNan, inf}, {inf, negativeNan}},
        {{3, signallingNan}, {quietNan, quietNan}, statusOk, invalid},
        {{quietNan, 0.0}, {quietNan, quietNan}},
    };
}

TEST(ComplexLn, ZerosInfinitiesAndNans) {
    expectCases("Ln_..fc_", zerosInfinitiesAndNans(std::numbers::pi / 4, 2.3561944901923449288));
}

// At -1 only the sign of the zero tells pi from -pi. In the last row the real part is about y^2 /
// 2, far below any subnormal, and the angle is y itself.
TEST(ComplexLn, TheCutAndSubnormalResults) {
    expectCases("Ln_..fc_",
        {
            {{1, -0.0}, {0.0, -0.0}},
            {{-1, 0.0}, {0.0, std::numbers::pi}},
            {{-1, -0.0}, {0.0, -std::numbers::pi}},
            {{1, leastSubnormal}, {0.0, leastSubnormal}, statusOk, underflow},
        });
}

// The real part is half of ln(x^2 + y^2), and rounding that sum would destroy it. In the first row
// x is 1 - 2^-51 and y is 2^-25 (1 - 2^-53): the terms in 2^-50 and 2^-102 cancel, the sum exceeds
// 1 by 2^-156, and the result is 2^-157, about 5.47e-48. With x = 1 and y = 2^-500 it is y^2 / 2 =
// 2^-1001.
TEST(ComplexLn, KeepsTheRealPartVeryNearTheUnitCircle) {
    expectCases("Ln_64fc_",
        {
            {{0x1.ffffffffffffcp-1, 0x1.fffffffffffffp-26}, {about(5.4738221262688167e-48), anything}},
            {{0.6, -0.8}, {bits(0x3C7999999999999A), anything}},
            {{1, 0x1p-500}, {0x1p-1001, about(0x1p-500)}},
            {{1, 0x1p-530}, {0x1p-1061, 0x1p-530}, statusOk, underflow},
        });
}

// Normal parts can still have subnormal intermediate values, which this mode would wipe out: the
// parts of the float row differ by only 2^-127. Its angle is atan 1.25.
TEST(ComplexLn, DenormalsAreZeroSparesNormalParts) {
    expectCases("Ln_32fc_", {{{0x1p-125, 0x1.4p-125}, {anything, about(0.8960553845713439)}}}, denormalsAreZero);
    expectCases("Ln_64fc_",
        {{{1.1918112150710243e-149, 5.9553522241760139e-151}, {about(-342.90845778605217), anything}}},
        denormalsAreZero);
}

// Ln reads a float's subnormal part as a zero of its sign under denormals-are-zero, and Log10 reads it as it is.
TEST(ComplexLn, DenormalsAreZeroReadsSubnormalPartsByFamily) {
    expectCases("Ln_32fc_", {{{leastSubnormal, 0.0}, {-inf, 0.0}}}, denormalsAreZero);
    expectCases("Log10_32fc_", {{{0x1p-146, -0.0}, {about(-43.950379366941256), -0.0}}}, denormalsAreZero);
}

// The tiers may round the same operand differently: the real part for (0.6, 0.8) has a different
// last digit in each of the three float tables. Exact bits make a change in one tier's arithmetic
// visible even when it stays within the accuracy bound.
TEST(ComplexLn, EachTierKeepsItsOwnRoundings) {
    expectCases("Ln_32fc_A11",
        {
            {{3, -4}, {bits(0x3FCE01D9), anything}},
            {{0.6, 0.8}, {bits(0x32CCD4AF), anything}},
        });
    expectCases("Ln_32fc_A21",
        {
            {{1, 1}, {bits(0x3EB17218), bits(0x3F490FDC)}},
            {{-0.5, -0.25}, {bits(0xBF14E220), bits(0xC02B6374)}},
            {{0.6, 0.8}, {bits(0x32CCCCCD), bits(0x3F6D6339)}},
            {{0.9, 0.4}, {bits(0xBC7985AC), anything}},
        });
    expectCases("Ln_32fc_A24",
        {
            {{0.6, 0.8}, {bits(0x32CCCCCC), anything}},
        });
    expectCases("Ln_64fc_A26", {{{1.5, 0.5}, {bits(0x3FDD5240F0E0E078), anything}}});
}

TEST(ComplexLog10, ZerosInfinitiesAndNans) {
    // The angles are those of Ln divided by ln 10: pi/4 becomes 0.3411 and 3 pi/4 becomes 1.0233.
    expectCases("Log10_..fc_", zerosInfinitiesAndNans(0.3410940884604603368714, 1.0232822653813810106143));
}

TEST(ComplexLog10, ExactResultsAndTheCut) {
    expectCases("Log10_..fc_",
        {{{1, -0.0}, {0.0, -0.0}}, {{1000, 0.0}, {3, 0.0}}, {{-10, -0.0}, {1, -1.3643763538418413474858}}});
}

} // namespace
} // namespace nux::test
