#include "support/cases.h"

namespace nux::test {
namespace {

TEST(Exp, ZerosInfinitiesAndNans) {
    expectCases("Exp_..f_", {{{0.0}, {1}}, {{-0.0}, {1}}, {{inf}, {inf}}, {{-inf}, {0.0}}});
    expectCases("Exp_(32f_A2[14]|64f_A(26|50))", {{{signallingNan}, {quietNan}}, {{negativeNan}, {negativeNan}}});
    expectCases("Exp_32f_A11", {{{signallingNan}, {signallingNan}}, {{negativeNan}, {negativeNan}}});
    expectCases("Exp_64f_A53", {{{signallingNan}, {bits(0xFFFFFFFFFFFFFFFF)}}});
}

TEST(Exp, OneGivesTheNearestValueToE) { expectCases("Exp_(32f_A2[14]|64f_A5[03])", {{{1}, {2.718281828459045}}}); }

TEST(Exp, EndsOfTheFloatRange) {
    expectCases("Exp_32f_",
        {
            {{88.72283172607422}, {about(3.4027985374118487e38)}},
            {{88.72283935546875}, {inf}, statusOverflow},
            {{160}, {inf}, statusOverflow},
            {{-87.33654022216797}, {about(1.1754996739254907e-38)}},
            {{-87.3365478515625}, {about(1.1754907055981727e-38)}, statusUnderflow},
            {{-103.2789306640625}, {leastSubnormal}, statusUnderflow},
            {{-161}, {0.0}, statusUnderflow},
        });
    expectCases("Exp_32f_A2[14]", {{{-103.27893829345703}, {0.0}, statusUnderflow}});
    expectCases("Exp_32f_A11", {{{-103.27893829345703}, {leastSubnormal}, statusUnderflow}});
}

TEST(Exp, EndsOfTheDoubleRange) {
    expectCases("Exp_64f_",
        {
            {{709.782712893384}, {about(1.7976931348622732e308)}}, // the error of A26 alone would carry it to infinity
            {{709.7827128933841}, {inf}, statusOverflow},
            {{-708.3964185322641}, {about(2.2250738585072626e-308)}},
            {{-708.3964185322642}, {about(2.2250738585070097e-308)}, statusUnderflow},
            {{-745.1332191019411}, {leastSubnormal}, statusUnderflow},
            {{-745.1332191019412}, {0.0}, statusUnderflow},
        });
}

TEST(Expm1, TinyOperandsInfinitiesAndNans) {
    expectCases("Expm1_..f_",
        {
            {{0.0}, {0.0}},
            {{-0.0}, {-0.0}},
            {{-0x1p-58}, {-0x1p-58}},
            {{leastSubnormal}, {leastSubnormal}, statusOk, underflow | inexact},
            {{inf}, {inf}},
            {{-inf}, {-1}},
            {{signallingNan}, {quietNan}, statusOk, invalid},
            {{negativeNan}, {negativeNan}},
        });
}

TEST(Expm1, EndsOfTheRange) {
    expectCases("Expm1_..f_", {{{-709}, {-1}}, {{-709.6}, {-1}}, {{-1000}, {-1}}, {{1000}, {inf}, statusOverflow}});
    expectCases("Expm1_32f_", {{{88.72283172607422}, {3.4027985374118487e38}}});
    expectCases("Expm1_64f_",
        {
            {{709.5}, {about(1.3549863193146328e308)}},
            {{709.782712893384}, {about(1.7976931348622732e308)}},
            {{709.7827128933841}, {inf}, statusOverflow},
        });
}

// Near -709 the vector path of A26 and A50 scales e^x by 2^-1023, which is +0 there, and so gives exactly -1.
TEST(Expm1, TheLeastScaleOfTheDoubleVectorPathIsZero) {
    for (const Environment environment : {roundingUp, roundingTowardZero}) {
        expectCases("Expm1_64f_A(26|50)", {{{-709}, {-1}}, {{-708.75}, {-1}}}, environment, Where::alone);
        for (const Member& member : membersMatching("Expm1_64f_A(26|50)")) {
            Batch block(member, {{-709}, {1}, {2}, {3}});
            block.run(environment);
            EXPECT_EQ(block.resultBits(0, 0), patternOf(member, -1)) << member << ", " << environment;
        }
    }
}

TEST(Expm1, FloatsOverflowInEveryRoundingMode) {
    for (const Environment environment : {Environment{}, roundingDown, roundingTowardZero}) {
        expectCases(
            "Expm1_32f_", {{{88.72283935546875}, {inf}, statusOverflow}, {{1000}, {inf}, statusOverflow}}, environment);
    }
}

} // namespace
} // namespace nux::test
