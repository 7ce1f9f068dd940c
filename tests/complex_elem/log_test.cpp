#include "support/cases.h"

#include <numbers>

namespace nux::test {
namespace {

// The table that both logarithms follow, given their imaginary parts at 45 and at 135 degrees.
std::vector<Case> zerosInfinitiesAndNans(double diagonal, double threeDiagonals) {
    return {
        {{0.0, 0.0}, {-inf, 0.0}, statusOk, divideByZero},
        {{0.0, -0.0}, {-inf, -0.0}, statusOk, divideByZero},
        {{-0.0, 0.0}, {-inf, 4 * diagonal}, statusOk, divideByZero},
        {{-0.0, -0.0}, {-inf, -4 * diagonal}, statusOk, divideByZero},
        {{-3, -inf}, {inf, -2 * diagonal}, statusOk, inexact},
        {{inf, -3}, {inf, -0.0}},
        {{-inf, 3}, {inf, 4 * diagonal}},
        {{inf, inf}, {inf, diagonal}},
        {{-inf, -inf}, {inf, -threeDiagonals}},
        {{-inf, quietNan}, {inf, quietNan}},
        {{negativeNan, inf}, {inf, negativeNan}},
        {{3, signallingNan}, {quietNan, quietNan}, statusOk, invalid},
        {{quietNan, 0.0}, {quietNan, quietNan}},
    };
}

TEST(ComplexLog10, ZerosInfinitiesAndNans) {
    expectCases("Log10_..fc_", zerosInfinitiesAndNans(0.3410940884604603368714, 1.0232822653813810106143));
}

TEST(ComplexLog10, ExactResultsAndTheCut) {
    expectCases("Log10_..fc_",
        {{{1, -0.0}, {0.0, -0.0}}, {{1000, 0.0}, {3, 0.0}}, {{-10, -0.0}, {1, -1.3643763538418413474858}}});
}

} // namespace
} // namespace nux::test
