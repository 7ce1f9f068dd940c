#include "support/profile.h"

#include <cmath>

namespace nux::test {
namespace {

// 1 + d, where the logarithm is small and its terms cancel.
Point nearOne(Random& random) { return {1 + random.eitherSign(random.pick(0x1p-24, 0x1p-53), 0x1p-4)}; }

Point nearMinusOne(Random& random) { return {random.logUniform(random.pick(0x1p-24, 0x1p-53), 0.5) - 1}; }

const Profiles profiles{
    {.members = "(Ln|Log10)_32f_",
        .everyday = logUniform(1e-3, 1e3),
        .regions = {uniform(0.5, 2), uniform(0.97, 1.03), nearOne},
        .edges = {0.70710677, 0.748046875, 0.9921875, 0.994140625, 0.99609375, 1.00390625, 1.0078125, 1.015625,
            1.41421354, 1.49609375}},
    {.members = "(Ln|Log10)_64f_",
        .everyday = logUniform(1e-3, 1e3),
        .regions = {uniform(0.5, 2), uniform(0.99, 1.01), nearOne},
        .edges = {0.74951171875, 0.9990234375, 0.99951171875, 1.0009765625, 1.001953125, 1.4990234375}},
    {.members = "Log1p_..f_",
        .everyday = uniform(-0.5, 4),
        .regions = {uniform(-0.08, 0.08), eitherSign(0x1p-16, 1), nearMinusOne, logUniform(2, 0x1p55)},
        .edges = {0x1p-57, 0x1p-13, 0x1p-6, 0.0712890625, 1, 2, 0x1p55},
        .allowances = {{"Log1p_64f_A53",
            "Up to 1.6 ulp for 2^-6 <= |x| < 0.0713, where the series is summed with two roundings at full size.",
            [](const Point& x, const Point&) {
                return std::fabs(x[0]) >= 0x1p-6 && std::fabs(x[0]) < 0.0712890625 ? 1.6 : 0;
            }}}},
};

} // namespace
} // namespace nux::test
