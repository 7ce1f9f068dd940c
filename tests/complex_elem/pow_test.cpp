/*
 * Checks the complex power at zeros, infinities, overflow and underflow. An operand has four
 * parts, the base and then the exponent, and the expected results are those of exp(b ln a) taken
 * literally.
 */
#include "support/cases.h"

namespace nux::test {
namespace {

// For 0^0 the logarithm is -inf, and multiplying it by zero is invalid, so the result is NaN and
// not 1.
TEST(ComplexPow, HasNoSpecialCasesOfItsOwn) {
    expectCases("Powx?_..fc_",
        {
            {{0.0, 0.0, 0.0, 0.0}, {anyNan, anyNan}, statusOk, invalid | divideByZero},
            {{inf, 0.0, 0.0, 0.0}, {anyNan, anyNan}, statusOk, invalid},
            {{1, 0.0, inf, 0.0}, {anyNan, anyNan}, statusOk, invalid},
            {{0.0, 0.0, 2, 0.0}, {0.0, 0.0}, statusOk, invalid}, {{0.0, 0.0, -2, 0.0}, {inf, anyNan}},
            {{3, 4, 0.0, 0.0}, {1, 0.0}},
            {{-1, -0.0, 0.5, 0.0}, {6.123233995736766e-17, -1}}, // the cosine of pi/2 as a double has it
        });
}

// The angle survives although the magnitude does not: for 2^(3000 + 3i) it is 3 ln 2, about 2.08,
// in the second quadrant, hence (-inf, inf).
TEST(ComplexPow, OverflowAndUnderflowKeepTheDirection) {
    expectCases("Powx?_..fc_",
        {
            {{2, 0.0, 3000, 3}, {-inf, inf}, statusOk, overflow},
            {{2, 0.0, -3000, 3}, {-0.0, 0.0}, statusOk, underflow},
            {{2, 0.0, 20000, 0.0}, {inf, 0.0}, statusOk, overflow},
        });
}

TEST(ComplexPow, DenormalsAreZeroLeavesSubnormalPartsToTheKernel) {
    expectCases("Powx?_32fc_", {{{0x1p-141, 0.0, 1, 0.0}, {0x1p-141, 0.0}}}, denormalsAreZero);
}

} // namespace
} // namespace nux::test
