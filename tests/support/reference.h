// The true results, from MPFR and MPC.
#pragma once

#include "support/catalogue.h"

namespace nux::test {

// Rounded to 64 bits, which is 1/2048 of a double's ulp, and with range to spare.
using Exact = std::array<long double, 2>;

Exact reference(const Member& member, const Point& operand);

} // namespace nux::test
