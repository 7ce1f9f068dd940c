/*
 * Pins powers of special operands, results at both ends of the range, and the tiers' treatment of
 * small whole exponents. A pattern matches part of a name, so A5 takes in both A50 and A53.
 */
#include "support/cases.h"

namespace nux::test {
namespace {

// The parity of y decides the sign for a negative base: 2^24 - 1 is odd and keeps -inf, 2^53 is
// even and gives inf. A quiet NaN still yields 1 when y is zero or the base is 1.
TEST(Pow, SpecialOperands) {
    expectCases("Powx?_..f_",
        {
            {{quietNan, -0.0}, {1}},
            {{1, quietNan}, {1}},
            {{-1, inf}, {1}},
            {{-1, quietNan}, {quietNan}},
            {{signallingNan, 2.5}, {signallingNan}},
            {{negativeNan, quietNan}, {negativeNan}},
            {{-0.0, -inf}, {inf}, statusDomain},
            {{-0.0, -3}, {-inf}, statusDomain},
            {{-0.0, -0.5}, {inf}, statusDomain},
            {{-0.0, 5}, {-0.0}},
            {{-0.0, 0.5}, {0.0}},
            {{0.5, inf}, {0.0}},
            {{0.5, -inf}, {inf}},
            {{-2, inf}, {inf}},
            {{-inf, 0x1p24 - 1}, {-inf}},
            {{-inf, 0x1p53}, {inf}},
            {{-inf, -1}, {-0.0}},
            {{inf, -0.5}, {0.0}},
            {{-8, 0.25}, {defaultNan}, statusDomain},
            {{-2, 3}, {-8}},
            {{-2, -2}, {0.25}},
        });
}

TEST(Pow, OverflowAndUnderflowKeepTheSignAndDrawNoWarning) {
    expectCases("Powx?_..f_",
        {
            {{2, 1024}, {inf}, statusOk, overflow},
            {{-2, 1025}, {-inf}},
            {{-2, -1101}, {-0.0}},
            {{0.5, 4096}, {0.0}},
            {{-2.000001, -1075}, {-0.0}},
        });
    expectCases("Powx?_32f_", {{{2, -149}, {leastSubnormal}}});
    // The square root of 2^-1074 is 2^-537; a base read as zero would give 0 instead.
    expectCases("Powx?_64f_", {{{2, -1074}, {leastSubnormal}}, {{leastSubnormal, 0.5}, {0x1p-537}}}, denormalsAreZero);
}

TEST(Pow, LargeResultsKeepTheirAccuracyOutsideBlocks) {
    expectCases("Powx?_64f_A5", {{{10, 300}, {about(1e300)}}, {{greatestFinite, 1}, {about(0x1.fffffffffffffp1023)}}});
    expectCases("Powx?_64f_A26", {{{1.0078, 90000}, {about(4.918829596e303)}}});
}

// A product quietens a signalling NaN, as the square does in every tier. For the exponent 3, A24
// and A53 hand the NaN back still signalling.
TEST(Powx, SmallExponentsArePlainProducts) {
    expectCases("Powx_..f_", {{{signallingNan, 2}, {quietNan}}});
    expectCases("Powx_..f_A(11|21|26|50)", {{{signallingNan, 3}, {quietNan}}, {{-3, 4}, {81}}});
    expectCases("Powx_..f_A(24|53)", {{{signallingNan, 3}, {signallingNan}}});
}

} // namespace
} // namespace nux::test
