/*
 * Chooses sample points for division, for square and cube roots with their related powers, and for
 * hypotenuses. The hypotenuse regions crowd the sizes at which a square leaves the range although
 * the length itself is ordinary.
 */
#include "support/profile.h"

#include <cmath>

namespace nux::test {
namespace {

// Operands of one size, anywhere in the range.
Point alike(Random& r) {
    const double size = r.anyFinite();
    return {size * r.uniform(0.01, 1), size * r.uniform(-1, 1)};
}

// 2^64 squared is 2^128, just past the greatest float, and 2^512 squared is 2^1024. The factors
// from 0.25 to 1.25 fall on both sides of that.
Point nearOverflowOfSquares(Random& r) {
    const double size = r.pick(0x1p64, 0x1p512);
    return {size * r.uniform(0.25, 1.25), size * r.uniform(0.25, 1.25)};
}

// 2^-62 squared is 2^-124, four times the least normal float, and smaller factors take the squares
// below it.
Point nearUnderflowOfSquares(Random& r) {
    const double size = r.pick(0x1p-62, 0x1p-510);
    return {size * r.uniform(0, 1), size * r.uniform(0, 1)};
}

// The interval from 1 to 4 holds both parities of the exponent for a square root, and 1 to 8 holds
// all three remainders by 3 for a cube root.
const Profiles profiles{
    {.members = "(Div|Inv)_..f_",
        .everyday = eitherSign(0.01, 100),
        .edges = {0x1p125, 0x1p126, 0x1.6a09fp-256, 0x1.fffffp255, 1e77},
        .points = {{0x1p126, 0x1p126}},
        .correctlyRounded = ".*A(24|53)"},
    {.members = "(Sqrt|InvSqrt|Pow3o2)_..f_",
        .everyday = logUniform(0.001, 1000),
        .regions = {uniform(1, 4)},
        .edges = {1, 2, 4, 4.874834e25, 3.185251336522514e205}},
    {.members = "(Cbrt|InvCbrt|Pow2o3)_",
        .everyday = eitherSign(0.001, 1000),
        .regions = {uniform(1, 8)},
        .edges = {1, 2, 4, 8}},
    {.members = "Hypot_|Abs_..fc_",
        .everyday = uniform(-100, 100),
        .regions = {alike, nearOverflowOfSquares, nearUnderflowOfSquares},
        .edges = {0x1p-62, 0x1p63, 0x1p-500, 0x1p511, 0x1p-1006, 0x1p1023},
        .allowances = {{".*_32fc?_A24",
                           "1.4 ulp for results in [2^-63, 2^-61), where the low terms of the squares are subnormal.",
                           [](const Point&, const Point& y) { return y[0] >= 0x1p-63 && y[0] < 0x1p-61 ? 1.4 : 0; }},
            {".*_64fc?_A53",
                "1.25 ulp for results in [2^-511, 2^-509), where the low terms of the squares are subnormal.",
                [](const Point&, const Point& y) { return y[0] >= 0x1p-511 && y[0] < 0x1p-509 ? 1.25 : 0; }}}},
};

} // namespace
} // namespace nux::test
