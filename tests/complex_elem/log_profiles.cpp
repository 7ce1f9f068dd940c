#include "support/profile.h"

#include <cmath>

namespace nux::test {
namespace {

// |z| = 1 + offset, at any angle down to very near an axis.
Point onCircle(Random& r, double offset) {
    const double t = r.bits() % 2 == 0 ? r.uniform(0, 1) : r.logUniform(0x1p-40, 1);
    const double scale = (1 + offset) / (1 + t * t);
    Point z{r.sign() * (1 - t * t) * scale, r.sign() * 2 * t * scale};
    if (r.bits() % 2 == 0) std::swap(z[0], z[1]);
    return z;
}

Point nearUnitCircle(Random& r) { return onCircle(r, r.eitherSign(r.pick(0x1p-28, 0x1p-56), 0.5)); }
Point aroundUnitCircle(Random& r) { return onCircle(r, r.uniform(-0.3, 0.3)); }

// The larger part a few ulp below 1, and the smaller one as near to the circle as it can come.
Point closestToUnitCircle(Random& r) {
    const double gap = r.integer(1, 1 << r.integer(0, 20)) * r.pick(0x1p-24, 0x1p-53);
    return {r.sign() * (1 - gap), r.sign() * std::sqrt(gap * (2 - gap))};
}

Point nearAnAxis(Random& r) {
    Point z{r.eitherSign(0x1p-4, 0x1p4), r.eitherSign(0x1p-90, 0x1p-4)};
    if (r.bits() % 2 == 0) std::swap(z[0], z[1]);
    return z;
}

// Near a slope at which the angle changes bands.
Point nearABandEdge(Random& r) {
    constexpr std::array slopes{0.375, 0.4375, 0.6875, 0.72, 1.0, 1.1875, 1.75, 2.4375, 2.6875};
    const double x = r.eitherSign(0.25, 4);
    const double slope = slopes[r.integer(0, slopes.size() - 1)];
    return {x, x * slope * (1 + r.eitherSign(0x1p-55, 0x1p-5))};
}

const std::vector<Region> regions{nearUnitCircle, aroundUnitCircle, closestToUnitCircle, nearAnAxis, nearABandEdge};

const std::vector<Point> points{{-2, 0.0}, {-2, -0.0}, {0.0, 3}, {-0.0, -3}, {1, 1}, {-1, 1}, {0.6, 0.8}, {1, 0x1p-30},
    {1, 0x1p-60}, {1, 0.25}, {0x1.ffffffffffffcp-1, 0x1.fffffffffffffp-26}};

const Profiles profiles{
    {.members = "Ln_32fc_",
        .everyday = uniform(-10, 10),
        .regions = regions,
        .edges = {0x1p-125, 1, 0x1p123},
        .points = points},
    {.members = "Ln_64fc_",
        .everyday = uniform(-10, 10),
        .regions = regions,
        .edges = {0x1p-500, 0.6846531968814576, 1, 1.0307764064044151, 0x1p500},
        .points = points},
    {.members = "Log10_..fc_", .everyday = uniform(-10, 10), .regions = regions, .edges = {1}, .points = points},
};

} // namespace
} // namespace nux::test
