/*
 * Pins quotients and reciprocals, with their statuses, where the divisor is zero, infinite, NaN or
 * near an end of the range.
 */
#include "support/cases.h"

namespace nux::test {
namespace {

TEST(Div, AZeroDivisorIsAPole) {
    expectCases("Div_..f_",
        {
            {{-1, 0.0}, {-inf}, statusSingularity},
            {{0.0, -0.0}, {defaultNan}, statusSingularity},
            {{1, -inf}, {-0.0}},
            {{1, quietNan}, {quietNan}},
        });
    expectCases("Inv_",
        {
            {{-0.0}, {-inf}, statusSingularity},
            {{inf}, {0.0}},
            {{leastSubnormal}, {inf}},
            {{signallingNan}, {quietNan}},
        });
}

// Of the double tiers, A26 and A50 report a pole even for NaN / 0, while A53 reports none even for
// inf / -0.
TEST(Div, TiersDifferOnAZeroDivisorUnderANonFiniteDividend) {
    expectCases("Div_32f_", {{{inf, -0.0}, {-inf}, statusSingularity}, {{quietNan, 0.0}, {quietNan}}});
    expectCases("Div_64f_A(26|50)",
        {{{inf, -0.0}, {-inf}, statusSingularity}, {{quietNan, 0.0}, {quietNan}, statusSingularity}});
    expectCases("Div_64f_A53", {{{inf, -0.0}, {-inf}}, {{quietNan, 0.0}, {quietNan}}});
}

// 1 / 2^126 = 2^-126 is the least normal float, so scaling that reciprocal down any further would
// make it subnormal.
TEST(Div, DivisorsWhoseReciprocalOrProductIsNearlySubnormal) {
    expectCases("Div_32f_", {{{0x1p126, 0x1p126}, {1}}});
    expectCases("Inv_32f_", {{{-0x1p126}, {-0x1p-126}}});
    expectCases("Inv_64f_", {{{1e77}, {about(1e-77)}}}, denormalsAreZero);
}

} // namespace
} // namespace nux::test
