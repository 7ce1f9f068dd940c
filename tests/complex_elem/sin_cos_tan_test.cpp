/*
 * Checks the complex sines, cosines and tangents, circular and hyperbolic, at signed zeros,
 * infinities, NaNs, overflow and underflow, and under unusual processor modes. The hyperbolic
 * functions carry the full tables. The circular ones are the same functions with the operand
 * turned by a quarter, so their shorter tables look mainly at the signs that the turn must
 * preserve. The last tables show which families read a float's subnormal parts as zeros under
 * denormals-are-zero.
 */
#include "support/cases.h"

namespace nux::test {
namespace {

// The parts are sinh x cos y and cosh x sin y, and the signs follow from these products even when
// a factor is zero or infinite: cos 2 is negative, so (0.0, 2) has the real part -0.0 and (-inf,
// 2) has +inf. An infinite y has no sine or cosine, so the operation is invalid, but a zero x
// still keeps the real part a zero.
TEST(ComplexSinh, ZerosInfinitiesAndNans) {
    expectCases("Sinh_..fc_",
        {
            {{-0.0, 0.0}, {-0.0, 0.0}},
            {{0.0, 2}, {-0.0, about(0.9092974268256817)}, statusOk, inexact},
            {{-1, -0.0}, {about(-1.1752011936438014), -0.0}},
            {{-0.0, inf}, {-0.0, defaultNan}, statusOk, invalid},
            {{1, -inf}, {defaultNan, defaultNan}, statusOk, invalid},
            {{-1, signallingNan}, {quietNan, quietNan}, statusOk, invalid},
            {{-inf, 0.0}, {-inf, 0.0}},
            {{-inf, -0.5}, {-inf, -inf}},
            {{-inf, 2}, {inf, inf}},
            {{-inf, inf}, {-inf, defaultNan}, statusOk, invalid},
            {{quietNan, -0.0}, {quietNan, -0.0}},
            {{quietNan, 1}, {quietNan, quietNan}},
            {{quietNan, negativeNan}, {quietNan, negativeNan}},
        });
}

// The parts are cosh x cos y and sinh x sin y. For (0.0, 4) the sine is negative, which makes the
// imaginary part -0.0, while for (-1, -0.0) two negative factors give 0.0.
TEST(ComplexCosh, ZerosInfinitiesAndNans) {
    expectCases("Cosh_..fc_",
        {
            {{-0.0, 0.0}, {1, -0.0}},
            {{0.0, 4}, {about(-0.6536436208636119), -0.0}, statusOk, inexact},
            {{-1, -0.0}, {about(1.5430806348152437), 0.0}},
            {{0.0, -inf}, {defaultNan, -0.0}, statusOk, invalid},
            {{0.0, quietNan}, {quietNan, -0.0}},
            {{1, inf}, {defaultNan, defaultNan}, statusOk, invalid},
            {{-inf, 0.0}, {inf, -0.0}},
            {{-inf, 2}, {-inf, -inf}},
            {{-inf, quietNan}, {inf, quietNan}},
            {{negativeNan, 0.0}, {negativeNan, 0.0}},
            {{signallingNan, 1}, {quietNan, quietNan}, statusOk, invalid},
            {{quietNan, inf}, {quietNan, defaultNan}, statusOk, invalid},
        });
}

// At an infinite x the real part is 1 or -1 whatever y is, even a NaN. For a finite y the
// imaginary part is a zero with the sign of sin 2y, so y = 2 gives -0.0.
TEST(ComplexTanh, ZerosInfinitiesAndNans) {
    expectCases("Tanh_..fc_",
        {
            {{0.0, -0.0}, {0.0, -0.0}},
            {{-0.0, 2}, {-0.0, about(-2.185039863261519)}},
            {{0.5, -0.0}, {about(0.46211715726000974), -0.0}},
            {{0.0, inf}, {defaultNan, defaultNan}, statusOk, invalid},
            {{1, quietNan}, {quietNan, quietNan}},
            {{-inf, 2}, {-1, -0.0}},
            {{inf, -inf}, {1, -0.0}},
            {{inf, negativeNan}, {1, 0.0}},
            {{quietNan, -0.0}, {quietNan, -0.0}},
            {{quietNan, inf}, {quietNan, quietNan}},
            {{quietNan, negativeNan}, {quietNan, negativeNan}},
        });
}

TEST(ComplexSinCosTan, TheQuarterTurnKeepsTheSignsOfZerosAndNans) {
    expectCases("Sin_..fc_",
        {{{-0.0, inf}, {-0.0, inf}}, {{inf, 0.0}, {defaultNan, 0.0}, statusOk, invalid},
            {{0.0, quietNan}, {0.0, quietNan}}});
    // cos z = cosh(iz), and turning (0.0, 0.0) gives (-0.0, 0.0), whose cosh has the imaginary
    // part -0.0.
    expectCases("Cos_..fc_", {{{0.0, 0.0}, {1, -0.0}}, {{-0.0, inf}, {inf, 0.0}}, {{inf, 0.0}, {defaultNan, -0.0}}});
    expectCases("Tan_..fc_", {{{-0.0, inf}, {-0.0, 1}}, {{quietNan, 0.0}, {quietNan, quietNan}}});
}

TEST(ComplexHyperbolic, OverflowAndUnderflow) {
    expectCases("(Sinh|Cosh)_..fc_",
        {{{2047, 2}, {-inf, inf}, statusOk, overflow}, {{2048, -2}, {-inf, -inf}, statusOk, overflow}});
    // sinh 1000 is about 1e434 and does not fit a double, but its product with the least subnormal
    // does. The real part overflows while the imaginary one must come out finite.
    expectCases("Cosh_64fc_", {{{1000, leastSubnormal}, {inf, about(4.866722286500082e110)}, statusOk, overflow}});
    expectCases("(Sinh|Tanh)_..fc_", {{{leastSubnormal, 0.0}, {leastSubnormal, 0.0}, statusOk, underflow}});
    // The imaginary part shrinks like e^-1200, so at y = 2 it underflows to a zero that keeps its
    // sign. At y = 0.0 it is an exact zero, and only the rounding of the real part to 1 is
    // flagged.
    expectCases("Tanh_..fc_", {{{600, 2}, {1, -0.0}, statusOk, underflow}, {{600, 0.0}, {1, 0.0}, statusOk, inexact}});
}

// Under downward or toward-zero rounding an ordinary positive overflow stops at the largest finite
// number, and a value just below 1 rounds to its lower neighbour. The limits must come out as
// infinity and 1 all the same. The subnormal imaginary parts must also count as nonzero under
// denormals-are-zero, or the second part would not be infinite.
TEST(ComplexHyperbolic, TheCallersModesLeaveTheLimitsAlone) {
    for (const Environment environment : {roundingDown, roundingTowardZero, denormalsAreZero}) {
        expectCases("(Sinh|Cosh)_64fc_",
            {{{3000, 1}, {inf, inf}}, {{3000, leastSubnormal}, {inf, inf}}, {{inf, leastSubnormal}, {inf, inf}}},
            environment);
        expectCases("Tanh_..fc_", {{{-600, 0.0}, {-1, 0.0}}, {{600, 0.0}, {1, 0.0}}}, environment);
    }
}

// Under denormals-are-zero Sin, Sinh, Tan and Tanh read a float's subnormal parts as they are, here the least one times
// cosh 100; Cos and Cosh read them as zeros of their signs.
TEST(ComplexSinCosTan, DenormalsAreZeroReadsSubnormalPartsByFamily) {
    // About 0.0188, an ordinary float, so a part wrongly read as zero cannot pass for it.
    constexpr double grown = 0x1p-149 * 1.3440585709080678e43;
    expectCases("Sinh_32fc_", {{{100, leastSubnormal}, {inf, about(grown)}}}, denormalsAreZero);
    expectCases("Sin_32fc_", {{{leastSubnormal, 100}, {about(grown), inf}}}, denormalsAreZero);
    expectCases("Tanh?_32fc_",
        {{{leastSubnormal, 0.0}, {leastSubnormal, 0.0}}, {{-0.0, leastSubnormal}, {-0.0, leastSubnormal}}},
        denormalsAreZero);
    expectCases("Cosh_32fc_", {{{100, leastSubnormal}, {inf, 0.0}}}, denormalsAreZero);
    // The imaginary part is -sin x sinh y, and with x read as 0.0 that is -0.0.
    expectCases("Cos_32fc_", {{{leastSubnormal, 100}, {inf, -0.0}}}, denormalsAreZero);
}

} // namespace
} // namespace nux::test
