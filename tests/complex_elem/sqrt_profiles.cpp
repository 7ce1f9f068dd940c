#include "support/profile.h"

#include <cmath>

namespace nux::test {
namespace {

// Parts of any size, up to 70 binades apart: across the gaps at which the smaller one stops counting.
Point lopsided(Random& r) {
    const double large = r.anyFinite();
    Point z{large, large * r.eitherSign(0x1p-70, 1)};
    if (r.bits() % 2 == 0) std::swap(z[0], z[1]);
    return z;
}

Point onAnAxis(Random& r) {
    Point z{r.anyFinite(), r.sign() * 0.0};
    if (r.bits() % 2 == 0) std::swap(z[0], z[1]);
    return z;
}

// The smaller part of the root lies around the bottom of the normal range.
Point nearUnderflow(Random& r) {
    const double x = r.eitherSign(1, r.pick(0x1p127, 0x1p1023));
    return {x, std::sqrt(std::fabs(x)) * r.eitherSign(0x1p-30, 0x1p70) * r.pick(0x1p-126, 0x1p-1022)};
}

const std::vector<Region> regions{lopsided, onAnAxis, nearUnderflow};

const Profiles profiles{
    {.members = "Sqrt_32fc_",
        .everyday = uniform(-10, 10),
        .regions = regions,
        .edges = {0x1p127},
        .points = {{1.69e38, 1.69e38}, {-3.4e38, 3.4e38}, {0x1.8p-126, 0x1.8p-126}}},
    {.members = "Sqrt_64fc_",
        .everyday = uniform(-10, 10),
        .regions = regions,
        .edges = {0x1p-1021, 0x1p-968, 0x1p-459, 0x1p511},
        .points = {{1.7976931348623157e308, 1.7976931348623157e308}, {1e-320, 1e-320}, {1, 0x1p-58}, {0x1p-58, 1}}},
};

} // namespace
} // namespace nux::test
