/*
 * Checks Erf, Erfc and CdfNorm at operands whose results are known to the bit or nearly so: zeros,
 * NaNs, and the points where a result saturates or underflows. Each case pairs an operand with a
 * result and, where a warning is due, a status. expectCases applies a list to the members that
 * match a pattern, so tiers that behave differently get narrower patterns of their own.
 */
#include "support/cases.h"

namespace nux::test {
namespace {

// At 6, erf is about 2e-17 short of 1, less than half a unit even in double, so 1 is right in both
// precisions. The least subnormal times 1.128 rounds back to itself.
TEST(Erf, ZerosSaturationAndNans) {
    expectCases("Erf_..f_",
        {
            {{0.0}, {0.0}},
            {{-0.0}, {-0.0}},
            {{leastSubnormal}, {leastSubnormal}},
            {{6}, {1}},
            {{greatestFinite}, {1}},
            {{-inf}, {-1}},
            {{negativeNan}, {negativeNan}},
        });
    // 0x407FFFFF is the float just below 4, where erf already rounds to 1.
    expectCases("Erf_32f_", {{{signallingNan}, {quietNan}}, {{-4}, {-1}}, {{bits(0x407FFFFF)}, {1}}});
    expectCases("Erf_64f_", {{{signallingNan}, {signallingNan}}});
    // This is the float after 3. The error of about 2.2e-5 is well within 2^-11.
    expectCases("Erf_32f_A11", {{{bits(0x40400001)}, {1}}});
}

TEST(Erf, TinyOperandsAreRoundedCorrectlyOnBothSidesOfTheSeam) {
    // The second operand is one double nearer to zero than 2^-1015. Its exact result lies about
    // 0.505 of a unit past ...6c, so it rounds to ...6d but would be cut to ...6c.
    const std::vector<Case> cases{
        {{0x1p-1015}, {0x1.20dd750429b6dp-1015}}, {{-0x1.fffffffffffffp-1016}, {-0x1.20dd750429b6dp-1015}}};
    expectCases("Erf_64f_A53", cases);
    // The results must still be those of rounding to nearest, though the caller's mode cuts.
    expectCases("Erf_64f_A53", cases, roundingTowardZero | x87At24Bits | flushToZero);
}

TEST(Erfc, ZerosInfinitiesAndNans) {
    expectCases("Erfc_..f_", {{{inf}, {0.0}}, {{-inf}, {2}}, {{-27.3}, {2}}, {{negativeNan}, {negativeNan}}});
    // Near zero erfc is about 1 - 1.128x. Here that is 2.19 * 2^-56 away from 1, less than the
    // 2^-54 that is half a unit below 1.
    expectCases("Erfc_(32f_A2.|64f_)", {{{0.0}, {1}}, {{-0.0}, {1}}, {{0x1.fp-56}, {1}}, {{-0x1.fp-56}, {1}}});
    expectCases("Erfc_32f_A24", {{{0x1.fp-28}, {1}}, {{-0x1.fp-28}, {1}}});
    expectCases("Erfc_(32f_A2.|64f_A53)", {{{signallingNan}, {quietNan}}});
    expectCases("Erfc_(32f_A11|64f_A(26|50))", {{{signallingNan}, {signallingNan}}});
}

TEST(Erfc, UnderflowsFromTheFirstSubnormalResultOn) {
    // The first two operands are neighbouring floats on either side of the first subnormal result.
    // `anything` leaves the value open, as the status is the point there.
    expectCases("Erfc_32f_",
        {
            {{9.194548606872559}, {anything}},
            {{9.194549560546875}, {anything}, statusUnderflow},
            {{10.054196357727051}, {0.0}, statusUnderflow},
            {{greatestFinite}, {0.0}, statusUnderflow},
        });
    // The tiers part at this float: A11 still gives the least subnormal, the higher ones zero. One
    // float on, all give zero.
    expectCases("Erfc_32f_A11", {{{10.054195404052734}, {leastSubnormal}, statusUnderflow}});
    expectCases("Erfc_32f_A2.", {{{10.054195404052734}, {0.0}, statusUnderflow}});

    const std::vector<Case> cases{
        {{26.543258454250978}, {anything}},
        {{bits(0x403A8B12FC6E4892)}, {anything}, statusUnderflow},
        {{27.22601318359375}, {leastSubnormal}, statusUnderflow},
        {{27.226017111108366}, {0.0}, statusUnderflow},
        {{greatestFinite}, {0.0}, statusUnderflow},
    };
    expectCases("Erfc_64f_", cases);
    // Rounding up must not lift the zeros, nor flushing remove the least subnormal.
    expectCases("Erfc_64f_", cases, roundingUp | flushToZero);
}

// At this float, about -3.8325, the exact result is almost midway between 2 and the float below
// it. The path for blocks and the one for single operands round it differently, and one float
// further both give 2.
TEST(Erfc, ReachesTwoOneFloatSoonerInATail) {
    expectCases("Erfc_32f_A2.", {{{bits(0xC07547CA)}, {2}}}, {}, Where::alone);
    expectCases("Erfc_32f_A2.", {{{bits(0xC07547CA)}, {bits(0x3FFFFFFF)}}}, {}, Where::inBlocks);
    expectCases("Erfc_32f_A2.", {{{bits(0xC07547CB)}, {2}}});
}

TEST(CdfNorm, ZerosInfinitiesAndNans) {
    expectCases("CdfNorm_..f_", {{{inf}, {1}}, {{greatestFinite}, {1}}, {{-inf}, {0.0}}});
    expectCases("CdfNorm_(32f_|64f_A5.)", {{{0.0}, {0.5}}, {{-0.0}, {0.5}}, {{-1e-30}, {0.5}}});
    // The tier's own value at zero is pinned; it is off by about 2^-34, well within its 2^-26.
    expectCases("CdfNorm_64f_A26", {{{0.0}, {0.5000000000215112}}, {{-0.0}, {0.5000000000215112}}});

    expectCases("CdfNorm_(32f_|64f_A26)",
        {{{signallingNan}, {quietNan}}, {{negativeNan}, {bits(0x7FC00456, 0x7FF8000000000456)}}});
    // The sign and the low 29 bits of the NaN are cleared and the quiet bit is set: 0x123456789
    // leaves 0x120000000.
    expectCases("CdfNorm_64f_A5.",
        {{{bits(0xFFF0000123456789)}, {bits(0x7FF8000120000000)}}, {{quietNan}, {bits(0x7FF8000000000000)}}});
    expectCases("CdfNorm_64f_A50", {{{signallingNan}, {defaultNan}}});
    expectCases("CdfNorm_64f_A53", {{{signallingNan}, {bits(0x7FF8000000000000)}}});
}

TEST(CdfNorm, UnderflowsOnlyWhereTheResultIsZero) {
    // Each pair holds neighbouring floats. Unlike Erfc, a subnormal result here brings no
    // underflow status.
    expectCases("CdfNorm_32f_",
        {
            {{bits(0x40AD7080)}, {bits(0x3F7FFFFF)}},
            {{bits(0x40AD7081)}, {1}},
            {{bits(0xC162B914)}, {leastSubnormal}},
            {{bits(0xC162B915)}, {0.0}, statusUnderflow},
        });
    expectCases("CdfNorm_64f_A5.",
        {
            {{bits(0x402095B059D67C4C)}, {bits(0x3FEFFFFFFFFFFFFF)}},
            {{bits(0x402095B059D67C4D)}, {1}},
            {{bits(0xC0433E21DC3F3BD7)}, {leastSubnormal}},
            {{bits(0xC0433E21DC3F3BD8)}, {0.0}, statusUnderflow},
            {{-1e300}, {0.0}, statusUnderflow},
        });
    // This tier drops from about 2^-1022 straight to zero, without a status.
    expectCases("CdfNorm_64f_A26",
        {{{bits(0xC042C27B05BF1A0A)}, {about(0x1p-1022)}}, {{bits(0xC042C27B05BF1A0B)}, {0.0}}, {{-1000}, {0.0}}});
}

} // namespace
} // namespace nux::test
