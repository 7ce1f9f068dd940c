/*
 * Pins down results of the forward trigonometric members that an error bound alone would not
 * settle: signs of zeros, NaNs, statuses, rounding modes and flushing. Most tests are tables of
 * operand and expected result for a pattern of members. The last two run batches by hand, because
 * there the result of an element depends on its neighbours.
 */
#include "support/cases.h"

#include <cmath>

namespace nux::test {
namespace {

TEST(SinCosTan, InfinitiesAndNans) {
    expectCases("(Sin|Cos|Tan)_..f_",
        {
            {{inf}, {defaultNan}, statusDomain},
            {{-inf}, {defaultNan}, statusDomain},
            {{signallingNan}, {quietNan}},
            {{negativeNan}, {negativeNan}},
        });
    expectCases("SinCos_", {{{-inf}, {defaultNan, defaultNan}, statusDomain}});
    // Unlike the rows above, this one names no status for an infinite operand.
    expectCases("CIS_", {{{-inf}, {defaultNan, defaultNan}}});
    expectCases("SinCos_|CIS_", {{{signallingNan}, {quietNan, quietNan}}});
}

TEST(SinCosTan, ZerosAndTinyAngles) {
    expectCases("(Sin|Tan)_..f_", {{{0.0}, {0.0}}});
    expectCases("Sin_..f_|Tan_(32f_A2|64f_A5)", {{{leastSubnormal}, {leastSubnormal}}});
    expectCases("Cos_(32f_A2|64f_)", {{{-0.0}, {1}}, {{leastSubnormal}, {1}}});

    // The sign of a zero differs by tier, and the rows from here on record which tiers keep it. In
    // CIS the sine is the second part.
    expectCases("Sin_32f_A24|Tan_(32f_A11|64f_)", {{{-0.0}, {-0.0}}});
    expectCases("Sin_(32f_A.1|64f_)|Tan_32f_A2", {{{-0.0}, {0.0}}});
    expectCases("SinCos_(32f|64f_A50)", {{{-0.0}, {-0.0, 1}}});
    expectCases("SinCos_64f_A(26|53)", {{{-0.0}, {0.0, 1}}});
    expectCases("CIS_32fc", {{{-0.0}, {1, -0.0}}});
    expectCases("CIS_64fc", {{{-0.0}, {1, 0.0}}});
}

TEST(SinCosTan, CheapTiersKeepTheirBitsNextToAZero) {
    expectCases("Sin_32f_A11", {{{0x1.f9cbe2p10}, {about(3.3485654430057654e-08)}}});
    // The operand is the double next to 13 pi. Its sine, about -2e-15, is smaller than the
    // operand's own ulp of 7e-15, so the result rests entirely on how precisely the multiple of pi
    // is subtracted.
    expectCases("Sin_64f_A26", {{{40.840704496667314}, {about(-1.960672839908942e-15)}}});
    expectCases("SinCos_64f_A26", {{{40.840704496667314}, {about(-1.960672839908942e-15), -1}}});
}

TEST(SinCosTan, A26RoundsToNearestButKeepsFlagsAndFlushing) {
    // The sine of 1e-20 lies just below 1e-20, and its cosine just below 1. Rounding down or
    // toward zero would give the next lower number, so getting the operand and 1 back shows
    // rounding to nearest.
    for (const Environment rounding : {roundingUp, roundingDown, roundingTowardZero}) {
        expectCases("Sin_64f_A26",
            {{{1e-20}, {1e-20}}, {{-1e-20}, {-1e-20}}, {{inf}, {defaultNan}, statusDomain, invalid}}, rounding);
        expectCases("Cos_64f_A26", {{{1.5707963267948966}, {about(6.123233995736766e-17)}}}, rounding);
        expectCases("SinCos_64f_A26", {{{1e-20}, {1e-20, 1}}}, rounding);
    }
    expectCases("Sin_64f_A26", {{{1e-310}, {0.0}}}, flushToZero);
    expectCases("Sin_64f_A5", {{{1e-310}, {1e-310}}}, flushToZero);
}

// The kernels keep the sign of a zero, so a -0 shows which elements went to them.
TEST(SinCosTan, ARefusedOperandTakesJustItsBlockToTheKernel) {
    struct Row {
        const char* members;
        size_t width;
        double lastFast, firstSlow;
    };
    for (const Row& row : {Row{"Sin_32f_A11", 8, 4000, 4000.00025}, Row{"Sin_32f_A21", 8, 10000, 10000.001},
             Row{"Tan_32f_A2", 4, 10000, 10000.001}, Row{"(Sin|SinCos)_64f_A26", 4, 90112.06, 90112.0625},
             Row{"Sin_64f_A5|SinCos_64f_A53", 4, 90111.99, 90112}}) {
        for (const Member& member : membersMatching(row.members)) {
            // Three whole blocks and a tail one element short. With width 8 there are 31 elements:
            // 1 holds the last fast operand, 9 and 25 hold refused ones.
            std::vector<Point> operands(4 * row.width - 1, Point{-0.0});
            operands[1] = {row.lastFast};
            operands[row.width + 1] = operands[3 * row.width + 1] = {-row.firstSlow};
            Batch batch(member, operands);
            batch.run();
            for (size_t i = 0; i < batch.size(); ++i) {
                // This column holds the nonzero operands, so its signs say nothing about the path
                // taken.
                if (i % row.width == 1) continue;
                // Just the second block may return -0. The tail has a refused operand as well, but
                // its neighbours must still come back as +0.
                EXPECT_EQ(std::signbit(batch.result(i)[0]), i / row.width == 1) << member << " at " << i;
            }
        }
    }
}

// A refused operand takes its block to the kernels, which read the subnormals beside it as they are, whatever the
// caller's denormals-are-zero says.
TEST(SinCosTan, TheKernelsReadSubnormalsUnderDenormalsAreZero) {
    enum Value { itself, one };
    struct Row {
        const char* members;
        std::vector<Value> result;
    };
    // The first three are subnormal as floats. 1e30 is the refused operand, placed fourth so that
    // it shares their block whether blocks have four elements or eight.
    const std::vector<Point> operands{{0x116C2p-149}, {-0x116C2p-149}, {0x1p-149}, {1e30}, {1}, {2}, {3}, {4}};
    for (const Row& row : {Row{"(Sin|Tan)_32f_", {itself}}, Row{"Cos_32f_", {one}}, Row{"SinCos_32f_", {itself, one}},
             Row{"CIS_32fc_", {one, itself}}}) {
        for (const Member& member : membersMatching(row.members)) {
            for (const Environment environment : {denormalsAreZero, flushToZero | denormalsAreZero}) {
                Batch batch(member, operands);
                batch.run(environment);
                for (size_t i = 0; i < 3; ++i) {
                    for (size_t k = 0; k < row.result.size(); ++k) {
                        // For operands this small the sine and tangent round to the operand and
                        // the cosine to 1. An operand read as zero would give a zero and fail the
                        // comparison of bits.
                        const double expected = row.result[k] == itself ? operands[i][0] : 1.0;
                        EXPECT_EQ(batch.resultBits(i, int(k)), patternOf(member, expected))
                            << member << " of " << operands[i][0] << ", " << environment;
                    }
                }
            }
        }
    }
}

} // namespace
} // namespace nux::test
