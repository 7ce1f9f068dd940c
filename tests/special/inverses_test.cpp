/*
 * Checks the three inverse functions at the poles and edges of their domains, in their tails, and
 * for the status and floating-point flags they leave. Shared patterns run a test over all three,
 * and the differing domains are spelled out: -1 to 1 for ErfInv, 0 to 2 for ErfcInv and 0 to 1 for
 * CdfNormInv.
 */
#include "support/cases.h"

namespace nux::test {
namespace {

// Each constant holds a float pattern and a double pattern. These are the nearest values beyond 1,
// 2 and 0, so a domain check that is off by one unit shows.
constexpr Part aboveOne = bits(0x3F800001, 0x3FF0000000000001);
constexpr Part aboveTwo = bits(0x40000001, 0x4000000000000001);
constexpr Part belowZero = bits(0x80000001, 0x8000000000000001);

TEST(ErfInverses, NansAndInfinities) {
    expectCases("(ErfInv|ErfcInv|CdfNormInv)_",
        {
            {{signallingNan}, {quietNan}, statusOk, invalid},
            {{negativeNan}, {negativeNan}},
            {{inf}, {defaultNan}, statusDomain},
            {{-inf}, {defaultNan}, statusDomain},
        });
}

TEST(ErfInverses, CentresAndEndsOfTheDomains) {
    // `belowZero` is inside this domain. The result is about 0.886 of the least subnormal, which
    // rounds back to it.
    expectCases("ErfInv_",
        {
            {{0.0}, {0.0}},
            {{-0.0}, {-0.0}},
            {{belowZero}, {belowZero}},
            {{1}, {inf}, statusSingularity},
            {{-1}, {-inf}, statusSingularity},
            {{aboveOne}, {defaultNan}, statusDomain},
        });
    expectCases("ErfcInv_",
        {
            {{1}, {-0.0}},
            {{0.0}, {inf}, statusSingularity},
            {{-0.0}, {inf}, statusSingularity},
            {{2}, {-inf}, statusSingularity},
            {{belowZero}, {defaultNan}, statusDomain},
            {{aboveTwo}, {defaultNan}, statusDomain},
        });
    // The zero at 1 changes sign with the rounding mode, like the negative of the exact difference
    // 1 - 1, which is +0 to nearest and -0 downward.
    expectCases("ErfcInv_", {{{1}, {0.0}}}, roundingDown);
    expectCases("CdfNormInv_",
        {
            {{0.5}, {0.0}},
            {{0.0}, {-inf}, statusSingularity},
            {{-0.0}, {-inf}, statusSingularity},
            {{1}, {inf}, statusSingularity},
            {{belowZero}, {defaultNan}, statusDomain},
            {{aboveOne}, {defaultNan}, statusDomain},
        });
}

TEST(ErfInverses, TheLastWarningIsReturned) {
    for (const Member& member : membersMatching("(ErfInv|ErfcInv|CdfNormInv)_")) {
        // 3 is outside all three domains. The two calls swap the order of pole and domain error,
        // so neither status can win by rank. The closing 1e-30 has a finite result and must not
        // clear the warning.
        const Point pole{member.family == "ErfInv" ? 1.0 : 0.0};
        EXPECT_EQ(statusOf(member, {{0.3}, pole, {0.3}, {3}, {0.3}, {0.3}, {0.3}, {0.3}}), statusDomain) << member;
        EXPECT_EQ(statusOf(member, {{0.3}, {3}, {0.3}, pole, {0.3}, {0.3}, {0.3}, {1e-30}}), statusSingularity)
            << member;
    }
}

TEST(ErfInverses, RefusedLanesRaiseNoFalseAlarm) {
    for (const Member& member : membersMatching("(ErfInv|ErfcInv|CdfNormInv)_")) {
        // One NaN and one tiny operand sit among ordinary ones. A quiet NaN raises no flag by
        // itself, so any of the four flags tested would come from arithmetic whose result is not
        // used.
        std::vector<Point> operands(9, Point{0.3});
        operands[1] = {std::numeric_limits<double>::quiet_NaN()};
        operands[2] = {member.single ? 1e-30 : 1e-310};
        EXPECT_EQ(Batch(member, operands).run().sseFlags & (invalid | divideByZero | overflow | underflow), 0U)
            << member;
    }
}

TEST(ErfInverses, TailsReadSubnormalsUnderDenormalsAreZero) {
    // 1e-40 is subnormal in float. Read as zero, it would give an infinity, so the finite result
    // must be the same in both environments.
    for (const Environment environment : {Environment{}, denormalsAreZero}) {
        expectCases("ErfcInv_32f_", {{{1e-40}, {about(9.4487900503662274)}}}, environment);
        expectCases("CdfNormInv_32f_", {{{1e-40}, {about(-13.310921774100802)}}}, environment);
        expectCases("ErfcInv_64f_", {{{leastSubnormal}, {about(27.213293210812949)}}}, environment);
        expectCases("CdfNormInv_64f_", {{{leastSubnormal}, {about(-38.467405617144344)}}}, environment);
    }
}

TEST(ErfInv, CrossesTheSmallestNormalResultInAnyRoundingMode) {
    // The operands are neighbouring doubles, whose results are the smallest normal number and the
    // largest subnormal. Under the directed modes below, the second operand rounds away from zero
    // to the normal one, so here the result follows the caller's mode.
    expectCases("ErfInv_64f_",
        {{{0x1.20dd750429b6dp-1022}, {0x1p-1022}}, {{0x1.20dd750429b6cp-1022}, {bits(0x000FFFFFFFFFFFFF)}}});
    expectCases("ErfInv_64f_", {{{0x1.20dd750429b6cp-1022}, {0x1p-1022}}}, roundingUp);
    expectCases("ErfInv_64f_", {{{-0x1.20dd750429b6cp-1022}, {-0x1p-1022}}}, roundingDown);
}

} // namespace
} // namespace nux::test
