/*
 * Pins the roundings to integers and the split into whole and fractional parts, above all the sign
 * of a zero and the effect of the caller's modes.
 */
#include "support/cases.h"

namespace nux::test {
namespace {

TEST(Rounding, PassesZerosInfinitiesAndNansThrough) {
    expectCases("Ceil|Floor|Trunc|Round|Rint|NearbyInt",
        {
            {{0.0}, {0.0}},
            {{-0.0}, {-0.0}},
            {{-inf}, {-inf}},
            {{negativeNan}, {negativeNan}},
            {{signallingNan}, {quietNan}},
        });
}

TEST(Rounding, AZeroResultHasTheSignOfTheOperand) {
    expectCases("Ceil|Trunc|Round|Rint|NearbyInt", {{{-0.3}, {-0.0}}});
    expectCases("Floor|Trunc|Round|Rint|NearbyInt", {{{0.3}, {0.0}}});
}

// Ties go to even in the default mode. When rounding down, an exact difference such as 1 - 1 is
// -0, so the case of 0.0 checks that no such step spoils its sign.
TEST(Rounding, RintAndNearbyIntFollowTheCaller) {
    expectCases("Rint|NearbyInt", {{{2.5}, {2}, statusOk, inexact}, {{3.5}, {4}}});
    expectCases("Rint|NearbyInt", {{{0.3}, {0.0}}, {{0.0}, {0.0}}, {{-0.3}, {-1}}}, roundingDown);
    expectCases("Rint|NearbyInt", {{{0.3}, {1}}, {{-0.3}, {-0.0}}}, roundingUp);
    expectCases("Rint|NearbyInt", {{{-1.7}, {-1}}}, roundingTowardZero);
}

// Flush-to-zero acts on results, so the subnormal operand still rounds up to 1; denormals-are-zero
// reads it as 0 beforehand.
TEST(Rounding, DenormalsAreZeroStaysTheCallers) {
    expectCases("Ceil", {{{leastSubnormal}, {1}}}, flushToZero);
    expectCases("Ceil", {{{leastSubnormal}, {0.0}}}, denormalsAreZero);
}

// A plain x - trunc(x) would give +0 for -3 and NaN for an infinity.
TEST(Modf, BothPartsHaveTheSignOfTheOperand) {
    expectCases("Modf",
        {
            {{-0.0}, {-0.0, -0.0}},
            {{-3}, {-3, -0.0}},
            {{-0.75}, {-0.0, -0.75}},
            {{-0x1p60}, {-0x1p60, -0.0}},
            {{inf}, {inf, 0.0}},
            {{signallingNan}, {quietNan, quietNan}},
        });
}

} // namespace
} // namespace nux::test
