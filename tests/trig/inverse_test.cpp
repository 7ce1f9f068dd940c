/*
 * Checks the inverse trigonometric members at exact values, outside their domain, on NaNs and at
 * extreme magnitudes, mostly through tables of cases. Angles of pairs are written once as (y, x)
 * and run for both Atan2 and Arg. The last test compares bits to find out which elements of a
 * batch took the x87 path.
 */
#include "support/cases.h"

#include <cmath>
#include <numbers>

namespace nux::test {
namespace {

using std::numbers::pi;

TEST(AsinAcos, ExactValues) {
    expectCases("Asin_..f_",
        {{{0.0}, {0.0}}, {{-0.0}, {-0.0}}, {{1}, {pi / 2}}, {{-1}, {-pi / 2}}, {{leastSubnormal}, {leastSubnormal}}});
    // The least subnormal has to come back unchanged even when results are flushed.
    expectCases("Asin_..f_", {{{leastSubnormal}, {leastSubnormal}}}, flushToZero);
    expectCases("Acos_..f_", {{{0.0}, {pi / 2}}, {{-0.0}, {pi / 2}}, {{1}, {0.0}}, {{-1}, {pi}}});
}

TEST(AsinAcos, OutsideTheDomain) {
    // The first operand is the number just above 1, in each precision.
    expectCases("(Asin|Acos)_..f_",
        {
            {{bits(0x3F800001, 0x3FF0000000000001)}, {defaultNan}, statusDomain},
            {{-2}, {defaultNan}, statusDomain},
            {{inf}, {defaultNan}, statusDomain},
        });
    for (const Member& member : membersMatching("(Asin|Acos)_..f_")) {
        // The status is the same in all tiers, but the x87 flags are not: tier 53 leaves them
        // clear, the others raise invalid.
        EXPECT_EQ(Batch(member, {{2}}).run().x87Flags, member.tier == 53 ? 0U : invalid) << member;
    }
}

TEST(AsinAcos, Nans) {
    // These tiers return a signalling NaN unchanged instead of quieting it.
    expectCases(
        "(Asin|Acos)_(32f_|64f_A(26|50))", {{{signallingNan}, {signallingNan}}, {{negativeNan}, {negativeNan}}});
    expectCases("Asin_64f_A53", {{{signallingNan}, {quietNan}}, {{negativeNan}, {negativeNan}}});
    // Here the sign of the NaN comes out reversed: the first pattern has its sign bit set, while
    // the one for negativeNan has it clear.
    expectCases(
        "Acos_64f_A53", {{{signallingNan}, {bits(0xFFF8000000000123)}}, {{negativeNan}, {bits(0x7FF8000000000456)}}});
}

TEST(Atan, ZerosInfinitiesAndNans) {
    expectCases("Atan_..f_",
        {
            {{0.0}, {0.0}},
            {{-0.0}, {-0.0}},
            {{inf}, {pi / 2}},
            {{-inf}, {-pi / 2}},
            {{signallingNan}, {quietNan}},
            {{negativeNan}, {negativeNan}},
        });
}

// The cases give (y, x), which Arg takes in the other order.
void expectAngles(const std::string& tiers, std::vector<Case> cases, Environment environment = {}) {
    expectCases("Atan2_..f_" + tiers, cases, environment);
    // The cases were taken by value, so swapping them in place leaves the caller's list alone. It
    // must follow the Atan2 run, which needs them as written.
    for (Case& c : cases) std::swap(c.operand[0], c.operand[1]);
    expectCases("Arg_..fc_" + tiers, cases, environment);
}

TEST(Atan2, ZerosInfinitiesAndNans) {
    expectAngles("",
        {
            {{0.0, 0.0}, {0.0}}, {{-0.0, 0.0}, {-0.0}}, {{0.0, -0.0}, {pi}}, {{-0.0, -1}, {-pi}},
            {{-1, 0.0}, {-pi / 2}}, {{-5, inf}, {-0.0}}, {{5, -inf}, {pi}}, {{inf, 5}, {pi / 2}},
            {{-inf, inf}, {-pi / 4}}, {{inf, -inf}, {3 * pi / 4}}, {{signallingNan, 1}, {quietNan}},
            {{0.0, negativeNan}, {negativeNan}}, {{quietNan, negativeNan}, {negativeNan}}, // the larger payload
        });
}

TEST(Atan2, DiagonalsAreExactInTheFullTiers) {
    expectAngles("A(24|53)", {{{1, 1}, {pi / 4}}, {{-3, -3}, {-3 * pi / 4}}});
}

TEST(Atan2, TinyOperands) {
    // 1e-80 to the fourth is 1e-320, whose reciprocal of 1e320 exceeds the largest double.
    expectAngles("A(26|50|53)", {{{1e-80, 1e-80}, {about(pi / 4)}}}); // the fourth power has no finite reciprocal

    // Normal operands with a subnormal difference.
    expectAngles("A(11|21|24)", {{{0x1.4p-125, 0x1.2p-125}, {about(0.83798122500839)}}}, denormalsAreZero);
    // The parts differ by 2^-1023, below the smallest normal 2^-1022. If that difference were read
    // as zero, the slope would seem to be 1 and the angle 0.785 instead of 0.838.
    expectAngles("A(26|50|53)", {{{0x1.4p-1020, 0x1.2p-1020}, {about(0.83798122500839)}}}, denormalsAreZero);

    // Subnormal operands, whose neighbours bring the product of all into range.
    for (const Member& member : membersMatching("(Atan2_32f|Arg_32fc)_A21")) {
        std::vector<Point> operands(8, {1, 1});
        operands[0] = {1e-40, 1e-40};
        // With these three beside it, a product over four elements is about 1e-40 * 1e30 = 1e-10,
        // an ordinary number that does not betray the subnormal.
        operands[1] = operands[2] = operands[3] = {1e10, 1e10};
        Batch batch(member, operands);
        batch.run(denormalsAreZero);
        // Operands read as zeros would give an angle of 0, not pi/4.
        EXPECT_EQ(batch.result(0)[0], float(pi / 4)) << member;
    }
}

// The x87 rounds the true angle, which the vector formulas miss at these operands. So the results show its reach.
TEST(Atan2, TheX87TakesWholeBlocksButSingleTailElements) {
    struct Row {
        const char* member;
        Point ordinary, special;
        std::string layout; // * the special element, x another that goes to the x87, . one that does not
    };
    constexpr Point unlucky{9.137629508972168, 9.6506862640380859};
    // In the first layout, the special element at 13 turns the whole block from 8 to 15 into x,
    // while the one at 17, in the tail, leaves its neighbours alone. In the third, the special
    // operand moves no neighbour at all.
    const Row rows[] = {
        {"Atan2_32f_A11", {1, 9}, {1, 0}, "........xxxxx*xx.*."},
        {"Atan2_32f_A21", unlucky, {1e20, 1e20}, "xxxxx*xx.........*."},
        {"Atan2_32f_A21", unlucky, {1e20, 1e-20}, ".....*...........*."},
        {"Atan2_64f_A26", {1, 9}, {1, 0}, "x*xx.............*....."},
    };
    for (const auto& [name, ordinary, special, layout] : rows) {
        const Member& member = memberNamed(name);
        std::vector<Point> operands;
        for (const char mark : layout) operands.push_back(mark == '*' ? special : ordinary);
        Batch batch(member, operands);
        batch.run();

        // The correctly rounded angle of the ordinary operand. The test works as long as the
        // vector formula misses it, so a new ordinary operand must be chosen with that in mind.
        const uint64_t rounded = patternOf(member, std::atan2(ordinary[0], ordinary[1]));
        // Starts as a copy, so the special elements keep their mark and their results are not
        // compared.
        std::string seen = layout;
        for (size_t i = 0; i < seen.size(); ++i) {
            if (seen[i] != '*') seen[i] = batch.resultBits(i, 0) == rounded ? 'x' : '.';
        }
        EXPECT_EQ(seen, layout) << member;
    }
}

} // namespace
} // namespace nux::test
