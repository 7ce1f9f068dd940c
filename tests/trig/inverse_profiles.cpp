/*
 * Registers the trial operands for arcsine, arccosine, arctangent and the angle of a pair. The
 * pair rows serve both Atan2 and Arg, which take their parts in opposite orders, so the fixed
 * points come in both orders. The double row also allows a weaker bound for tiny results.
 */
#include "support/profile.h"

#include <cmath>

namespace nux::test {
namespace {

Point nearOne(Random& r) {
    const double sign = r.sign();
    // The distance from 1 is drawn evenly over its binades, from 0.25 down to that of the largest
    // number below 1, which is 1 - 2^-24 for floats. A uniform draw would hardly come that close.
    return {sign * (1 - r.logUniform(r.pick(0x1p-24, 0x1p-53), 0.25))};
}

// Two parts of like size, anywhere between these magnitudes, so that every band is met at every scale.
Region alike(double low, double high) {
    return [=](Random& r) {
        const double size = r.eitherSign(low, high);
        return Point{size, size * r.eitherSign(0.25, 4)};
    };
}

// Pairs whose angle lies about the smallest normal number, whichever part is y.
Point nearlyFlat(Random& r) {
    const double large = r.logUniform(0x1p40, 0x1p60);
    // For floats the quotient lies between 2^-134 and 2^-118 in magnitude, on both sides of
    // 2^-126. As large is at least 2^40, small itself stays normal, at 2^-94 or more, and it is
    // the quotient that underflows.
    const double small = large * r.pick(0x1p-126, 0x1p-1022) * r.eitherSign(0x1p-8, 0x1p8);
    return r.bits() % 2 == 0 ? Point{small, large} : Point{large, small};
}

// Each slope at which two bands meet, from both sides and in both orders.
std::vector<Point> bandEdges(std::initializer_list<double> slopes) {
    std::vector<Point> points;
    for (const double slope : slopes) {
        // 2^-23 is one float ulp at 1. Each slope gives four values and each value four points, so
        // five slopes make 80.
        for (const double y : {slope * (1 - 0x1p-23), slope, slope * (1 + 0x1p-23), slope * (1 + 0x1p-20)}) {
            points.insert(points.end(), {{y, 1}, {y, -1}, {1, y}, {-1, y}});
        }
    }
    return points;
}

const Profiles profiles{
    {.members = "(Asin|Acos)_..f_",
        .everyday = uniform(-1, 1),
        .regions = {eitherSign(0.4, 0.7), nearOne},
        .edges = {0.5, 1}},
    {.members = "Atan_32f_",
        .everyday = uniform(-10, 10),
        .regions = {eitherSign(0.25, 4)},
        .edges = {0.4375, 0.72, 1, 2.29, 0x1p126}},
    {.members = "Atan_64f_",
        .everyday = uniform(-10, 10),
        .regions = {eitherSign(0.25, 4)},
        .edges = {0x1.c0001p-2, 0x1.60001p-1, 0x1.30001p0, 0x1.38001p1}},
    {.members = "Atan2_32f_|Arg_32fc_",
        .everyday = uniform(-10, 10),
        .regions = {alike(0x1p-20, 0x1p20), alike(0x1p-126, 0x1p-100), alike(0x1p118, 0x1p125), nearlyFlat},
        .edges = {0x1p-125, 0x1p-18, 0x1p15, 0x1p123},
        .points = bandEdges({0.375, 0.72, 1, 1.75, 2.6875})},
    {.members = "Atan2_64f_|Arg_64fc_",
        .everyday = uniform(-10, 10),
        .regions = {alike(0x1p-270, 0x1p270), alike(0x1p-1022, 0x1p-960), alike(0x1p985, 0x1p995), nearlyFlat},
        .edges = {0x1p-1020, 0x1p-255, 0x1p255, 0x1p993},
        .points = bandEdges({0.4375, 0.6875, 1, 1.1875, 2.4375}),
        .allowances = {{.members = "Atan2_64f_A5[03]|Arg_64fc_A53",
            .reason = "About 1.5 ulp for results below 2^-1020, subnormal ones included: the parts of the quotient "
                      "underflow, and are rounded one by one.",
            .ulps = [](const Point&, const Point& exact) { return std::fabs(exact[0]) < 0x1p-1020 ? 1.5 : 0; }}}},
};

} // namespace
} // namespace nux::test
