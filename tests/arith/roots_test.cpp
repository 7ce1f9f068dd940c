/*
 * Pins roots and hypotenuses for zeros, NaNs, infinities and subnormals, and fixes some last bits
 * that depend on a tier's formula. Two tests build their own calls to show how a special element
 * affects a block.
 */
#include "support/cases.h"

namespace nux::test {
namespace {

// Even the negative subnormal nearest to zero is a domain error, while -0 is not: its square root
// is -0.
TEST(SquareRoots, SpecialOperands) {
    expectCases("(Sqrt|InvSqrt|Pow3o2)_..f_",
        {
            {{-1}, {defaultNan}, statusDomain},
            {{-inf}, {defaultNan}, statusDomain},
            {{bits(0x80000001, 0x8000000000000001)}, {defaultNan}, statusDomain},
            {{signallingNan}, {quietNan}},
            {{negativeNan}, {negativeNan}},
        });
    expectCases("(Sqrt|Pow3o2)_..f_", {{{0.0}, {0.0}}, {{-0.0}, {-0.0}}, {{inf}, {inf}}});
    expectCases("Pow3o2", {{{leastSubnormal}, {0.0}}, {{greatestFinite}, {inf}}});
    expectCases("InvSqrt", {{{0.0}, {inf}, statusSingularity}, {{-0.0}, {-inf}, statusSingularity}, {{inf}, {0.0}}});
}

// In the short call the zero follows -1 and its status stands. Ones pad the second call to eight
// elements, and there A24 ends with the status of the negative instead.
TEST(InvSqrt, OnlyA24ReportsABlocksZerosBeforeItsNegatives) {
    for (const Member& member : membersMatching("InvSqrt")) {
        EXPECT_EQ(statusOf(member, {{-1}, {0}}), statusSingularity) << member;
        EXPECT_EQ(statusOf(member, {{-1}, {0}, {1}, {1}, {1}, {1}, {1}, {1}}),
            member.tier == 24 ? statusDomain : statusSingularity)
            << member;
    }
}

// 1 / 1e308 = 1e-308 is subnormal, so an intermediate of that size would be read as zero in this
// mode.
TEST(Roots, SubnormalIntermediatesSurviveDenormalsAreZero) {
    expectCases("Sqrt_32f_", {{{0x1.9p127}, {about(0x1.c48c6001f0acp63)}}}, denormalsAreZero);
    expectCases("Sqrt_64f_", {{{1e308}, {about(1e154)}}}, denormalsAreZero);
    expectCases("InvSqrt_32f_", {{{0x1.9p127}, {about(1 / 0x1.c48c6001f0acp63)}}}, denormalsAreZero);
    expectCases("InvSqrt_64f_", {{{1e308}, {about(1e-154)}}}, denormalsAreZero);
    expectCases("Hypot_64f_|Abs_64fc_", {{{2e-154, 2e-154}, {about(2.82842712474619e-154)}}}, denormalsAreZero);
    expectCases("Cbrt_64f_", {{{leastSubnormal}, {0x1p-358}}}, denormalsAreZero);
}

// An infinite side wins over a quiet NaN in either order. Sides of 3 and 4 subnormal units give
// exactly 5, though their unscaled squares would vanish.
TEST(Hypot, SpecialOperands) {
    expectCases("Hypot|Abs_..fc_",
        {
            {{3, -4}, {5}},
            {{0.0, -0.0}, {0.0}},
            {{-0.0, -7}, {7}},
            {{leastSubnormal, 0.0}, {leastSubnormal}},
            {{bits(3), bits(4)}, {bits(5)}},
            {{quietNan, -inf}, {inf}},
            {{-inf, quietNan}, {inf}},
            {{signallingNan, 1}, {quietNan}},
            {{greatestFinite, greatestFinite}, {inf}},
        });
    expectCases("Hypot", {{{quietNan, negativeNan}, {bits(0x7FC00456, 0xFFF8000000000456)}}});
    expectCases("Abs_..fc_", {{{quietNan, negativeNan}, {quietNan}}});
    // sqrt(1.421875^2 + 1.40625^2) is about 1.9998, so the length stays just under 2^1024 although
    // both squares overflow.
    expectCases("Hypot_64f_|Abs_64fc_", {{{0x1.6cp1023, 0x1.68p1023}, {about(1.7975285436055174e+308)}}});
}

TEST(CubeRoots, SpecialOperands) {
    expectCases("Cbrt", {{{-0.0}, {-0.0}}, {{-inf}, {-inf}}, {{signallingNan}, {quietNan}}});
    expectCases("InvCbrt", {{{-0.0}, {-inf}, statusSingularity}, {{-inf}, {-0.0}}, {{negativeNan}, {negativeNan}}});
    expectCases("InvCbrt_32f_A[12]1", {{{signallingNan}, {signallingNan}}});
    expectCases("InvCbrt_(32f_A24|64f)", {{{signallingNan}, {quietNan}}});
    expectCases("Pow2o3", {{{-inf}, {inf}}, {{negativeNan}, {negativeNan}}});
    expectCases("Pow2o3_(32f|64f_A26)", {{{-0.0}, {0.0}}});
    expectCases("Pow2o3_64f_A5", {{{-0.0}, {-0.0}}});
    expectCases("Cbrt_32f_", {{{leastSubnormal}, {0.0}}}, denormalsAreZero);
}

// The formula of this tier puts the root of 8 425 units above 2, as the next test expects. The
// zero makes the whole block be redone, so its neighbours get exactly 2.
TEST(CubeRoots, ARefusedBlockTakesTheAccurateFormula) {
    Batch batch(memberNamed("Cbrt_32f_A11"), {{8}, {8}, {8}, {8}, {8}, {8}, {8}, {0}});
    batch.run();
    EXPECT_EQ(batch.result(0)[0], 2);
}

TEST(CubeRoots, ResultsThatFixTheOrderOfOperations) {
    expectCases("Cbrt_32f_A11", {{{8}, {bits(0x40000000 + 425)}}});
    expectCases("InvCbrt_32f_A11", {{{8}, {bits(0x3F000000 - 358)}}});
    expectCases("Cbrt_(32f_A2|64f_A53)", {{{27}, {3}}, {{-8}, {-2}}});
    // 0x1.7ffffffffffffp1 is one unit in the last place below 3, so even a more accurate result
    // would fail here.
    expectCases("Cbrt_64f_A(26|50)", {{{27}, {0x1.7ffffffffffffp1}}});
    expectCases("InvCbrt_64f_", {{{27}, {bits(0x3FD5555555555555)}}, {{leastSubnormal}, {0x1p358}}});
    expectCases("Pow2o3_(32f_A24|64f_A5)", {{{-27}, {9}}, {{8}, {4}}});
}

} // namespace
} // namespace nux::test
