/*
 * Registers the trial operands for sine, cosine, tangent and their combined forms, with one row
 * for single and one for double precision. Random regions cover growing ranges and angles from
 * nearQuarterTurn, while the edges include limits that the tests also use, such as 4000 and 90112.
 */
#include "support/angles.h"
#include "support/profile.h"

namespace nux::test {
namespace {

constexpr double quarterPi = 0x1.921fb54442d18p-1;

Region nearQuarterTurns(double limit) {
    // Sets the first part alone; the others are zero.
    return [=](Random& r) { return Point{nearQuarterTurn(r, limit)}; };
}

std::vector<double> withHardest(std::vector<double> edges, const std::array<double, 6>& hardest) {
    // Doubling changes just the exponent, so both values are exact, and six angles add twelve
    // edges.
    for (const double x : hardest) edges.insert(edges.end(), {x, 2 * x});
    return edges;
}

const Profiles profiles{
    {.members = "(Sin|Cos|SinCos|Tan)_32f_|CIS_32fc_",
        .everyday = uniform(-100, 100),
        .regions = {uniform(-10000, 10000), eitherSign(1e4, 0x1p32), nearQuarterTurns(1e4), nearQuarterTurns(0x1p24)},
        .edges = withHardest(
            {quarterPi, 2 * quarterPi, 4 * quarterPi, 4000, 10000, 12800, 0x1p17, 0x1p23, 0x1p30}, hardestFloatAngles)},
    {.members = "(Sin|Cos|SinCos|Tan)_64f_|CIS_64fc_",
        .everyday = uniform(-100, 100),
        .regions = {uniform(-130000, 130000), eitherSign(1e5, 0x1p60), nearQuarterTurns(130000),
            nearQuarterTurns(0x1p50)},
        .edges = withHardest({0x1p-252, quarterPi / 16, quarterPi, quarterPi * 17 / 16, 2 * quarterPi, 4 * quarterPi,
                                 12800, 90112, 90112.0625, 128000, 128000.0625, 0x1p17, 0x1p23, 0x1p30, 0x1p55,
                                 0x1p755}, // just below the last, the count of eighths passes 2^31
            hardestDoubleAngles)},
};

} // namespace
} // namespace nux::test
