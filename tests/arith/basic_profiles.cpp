/*
 * Chooses sample points for the elementary operations and the roundings, the latter around ties
 * and the sizes at which fractions end.
 */
#include "support/profile.h"

namespace nux::test {
namespace {

// An odd integer gives a tie, such as 5 / 2.0 = 2.5.
Point halfIntegers(Random& r) { return {r.integer(-2000, 2000) / 2.0}; }

const Profiles profiles{
    {.members = "(Abs|Add|Sub|Mul|Sqr)_..f_", .everyday = uniform(-100, 100), .correctlyRounded = ".*"},
    {.members = "(Ceil|Floor|Trunc|Round|Rint|NearbyInt|Modf)_",
        .everyday = uniform(-1000, 1000),
        .regions = {halfIntegers, eitherSign(0x1p20, 0x1p25), eitherSign(0x1p49, 0x1p54)},
        .edges = {0.5, 1, 1.5, 0x1p22, 0x1p23, 0x1p51, 0x1p52}},
};

} // namespace
} // namespace nux::test
