/*
 * Describes which operands the functions of the erf family are tried on, and where a member may
 * miss the bound of its suffix. Each entry of the table picks members by a name pattern and gives
 * them an everyday range, harder random regions, exact edges and, for some, allowances. The
 * helpers above the table build its edges and regions: withSeams returns a finished list, while
 * the others return generators that draw a new point at each call.
 */
#include "support/profile.h"

#include <cmath>

namespace nux::test {
namespace {

// Where the rows of the tables meet: at each quarter binade from 1/8 to `last`, besides the edges given.
std::vector<double> withSeams(double last, std::vector<double> edges) {
    // k / 4 runs through 1, 1.25, 1.5 and 1.75. With `last` = 6 the final binade gives 4, 5 and 6,
    // and stops before 7. The given edges stay in front.
    for (double binade = 0.125; binade <= last; binade *= 2) {
        for (int k = 4; k < 8 && binade * k / 4 <= last; ++k) edges.push_back(binade * k / 4);
    }
    return edges;
}

// Every binade of the distance from a point equally often, on the side that `direction` gives.
Region approaching(double point, double direction) {
    // The least distance is 2^-24 or 2^-53, to suit either precision, and the greatest is 0.5.
    // `direction` scales the distance as well as giving its side: approaching(0, 0.5) stays within
    // 0.25 of zero.
    return [=](Random& random) {
        return Point{point + direction * random.logUniform(random.pick(0x1p-24, 0x1p-53), 0.5)};
    };
}

// Draws tiny positive operands from the least subnormal of either precision up to 2^-20, so that
// subnormal operands get their share.
Region lowerTail() {
    return [](Random& random) { return Point{random.logUniform(random.pick(0x1p-149, 0x1p-1074), 0x1p-20)}; };
}

// An allowance names its own members, which can be fewer than those of its entry. Its function
// returns a bound in ulps, infinity where any error is accepted, or 0 where the suffix bound stays
// in force.
const Profiles profiles{
    {.members = "Erf_..f_",
        .everyday = uniform(-3, 3),
        .regions = {uniform(-6.5, 6.5), eitherSign(0x1p-8, 1)},
        .edges = withSeams(6, {0x1p-1015, 0x1p-5, 0.4769362762044699}),
        .allowances = {{"Erf_64f_A53",
            "1.01 ulp for |x| from 0.4769 to 0.5, where the result passes 1/2 and one rounding is not made good.",
            [](const Point& x, const Point&) {
                // The range is half open: at exactly 0.5 the suffix bound holds again.
                return std::fabs(x[0]) >= 0.4769 && std::fabs(x[0]) < 0.5 ? 1.01 : 0;
            }}}},
    {.members = "Erfc_32f_",
        .everyday = uniform(-3, 5),
        .regions = {uniform(-4, 10.5), uniform(9, 10.1), eitherSign(0x1p-28, 1)},
        .edges = withSeams(10, {0x1p-27, 0x1p-6, 3.8325066566467285, 9.194549560546875, 10.054195404052734})},
    {.members = "Erfc_64f_",
        .everyday = uniform(-3, 5),
        .regions = {uniform(-6, 27.5), uniform(26, 27.3), eitherSign(0x1p-56, 1)},
        .edges =
            withSeams(28, {0x1p-55, 26.543243408203125, 26.543258454250978, 27.226017111108366, 27.226028442382812})},
    {.members = "CdfNorm_32f_",
        .everyday = uniform(-5, 5),
        .regions = {uniform(-14.5, 6), uniform(-14.2, -12.5), eitherSign(0x1p-28, 1)},
        .edges = withSeams(16, {0x1p-6, 5.41998291015625, 14.170185089111328})},
    {.members = "CdfNorm_64f_",
        .everyday = uniform(-5, 5),
        .regions = {uniform(-39, 9), uniform(-38.5, -37), eitherSign(0x1p-56, 1)},
        .edges = withSeams(40, {8.292361075813595, 37.51937934714449, 38.485408335567335}),
        .allowances = {{"CdfNorm_64f_A26", "Below x = -37.519, where the result would be subnormal, it is +0.",
                           [](const Point& x, const Point&) { return x[0] < -37.51937934714449 ? inf : 0; }},
            {"CdfNorm_64f_A53",
                "1.05 ulp below x = -37.5, where the two parts of the result underflow and are rounded one by one.",
                [](const Point& x, const Point&) { return x[0] < -37.5 ? 1.05 : 0; }}}},
    {.members = "ErfInv_..f_",
        .everyday = uniform(-0.999, 0.999),
        .regions = {approaching(1, -1), approaching(-1, 1), approaching(0, 1)},
        .edges = {0x1.20dd750429b6cp-1022, 0x1p-53, 0x1p-24, 0.03125, 0.0625, 0.125, 0.5, 0.75, 1}},
    {.members = "ErfcInv_..f_",
        .everyday = uniform(0.001, 1.999),
        .regions = {approaching(0, 1), approaching(1, -1), approaching(1, 1), approaching(2, -1), lowerTail()},
        .edges = {0x1p-53, 0x1p-24, 0.5, 1, 1.5, 2}},
    {.members = "CdfNormInv_..f_",
        .everyday = uniform(0.001, 0.999),
        .regions = {approaching(0, 0.5), approaching(0.5, -0.5), approaching(0.5, 1), approaching(1, -1), lowerTail()},
        .edges = {0x1p-54, 0x1p-25, 0.25, 0.5, 0.75, 1}},
};

} // namespace
} // namespace nux::test
