/*
 * Chooses sample points {x, y} for the complex exponential e^x (cos y + i sin y). The regions take
 * x to the ends of the range and y far out, close to an axis or down to subnormals. Some combine
 * the two so that a huge modulus meets a tiny sine, or the imaginary part lands near the least
 * normal number.
 */
#include "support/angles.h"
#include "support/profile.h"

#include <cmath>

namespace nux::test {
namespace {

Point overFastRange(Random& r) {
    const double x = r.pick(105, 512);
    const double y = r.pick(10000, 512);
    return {r.uniform(-x, x), r.uniform(-y, y)};
}

// Near a multiple of pi/2 the sine or the cosine almost vanishes, and its relative error then
// rests on how exactly y is reduced.
Region nearAnAxis(double limit) {
    return [=](Random& r) { return Point{r.uniform(-80, 80), nearQuarterTurn(r, limit)}; };
}

// The modulus overflows or underflows, and a part may not.
Point nearEndsOfRange(Random& r) { return {r.sign() * r.uniform(r.pick(80, 700), r.pick(110, 750)), r.uniform(-4, 4)}; }

// e^100 is past the float range, yet e^100 * 2^-149 is about 2^-4.7, so the imaginary part can be
// finite where the real one overflows.
Point withTinyAngle(Random& r) {
    const double x = r.pick(200, 1500);
    return {r.uniform(-x / 2, x), r.eitherSign(r.pick(0x1p-149, 0x1p-1074), 1)};
}

// e^x is 2^-halvings and y carries the opposite power of two, so for a small y the imaginary part
// is near result * 2^-126 in single precision. With 100 halvings and a result of 1, y is 2^-26.
Point withTinyImaginaryResult(Random& r) {
    const double halvings = r.uniform(0, r.pick(120, 730));
    const double result = r.eitherSign(0x1p-30, 0x1p30);
    return {-halvings * 0.6931471805599453, std::ldexp(result, int(halvings - r.pick(126, 1022)))};
}

std::vector<Point> onAngles(const std::array<double, 6>& angles) {
    std::vector<Point> points;
    // If y = n pi/2 + r, then 2y = 2n pi/2 + 2r is near an axis as well, and the doubling is
    // exact.
    for (const double y : angles) points.insert(points.end(), {{1, y}, {-1, -2 * y}});
    return points;
}

const std::vector<Region> regions{
    overFastRange, nearAnAxis(512), nearAnAxis(0x1p24), nearEndsOfRange, withTinyAngle, withTinyImaginaryResult};

const Profiles profiles{
    {.members = "Exp_32fc_",
        .everyday = uniform(-10, 10),
        .regions = regions,
        .edges = {87.3365478515625, 88.72283935546875, 512, 2048, 10000},
        .points = onAngles(hardestFloatAngles)},
    {.members = "Exp_64fc_",
        .everyday = uniform(-10, 10),
        .regions = regions,
        .edges = {512, 709.782712893384, 745.1332191019412, 2048},
        .points = onAngles(hardestDoubleAngles),
        .allowances = {{.members = "Exp_64fc_A53",
            .reason =
                "Up to 1.3 ulp where the real part of the operand is beyond 709 in magnitude: the 80-bit exponential "
                "loses its spare bits in reducing so large an argument.",
            .ulps = [](const Point& z, const Point&) { return std::fabs(z[0]) > 709 ? 1.3 : 0; }}}},
};

} // namespace
} // namespace nux::test
