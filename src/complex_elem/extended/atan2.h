// The two-argument arc tangent in the 80-bit format.
#pragma once

#include "simd/extended.h"

namespace nux {

constexpr Extended piExt = f80(0x4000, 0xC90FDAA22168C235);

// The angle of the point (x, y), in [-pi, pi] and with the sign of y, for every pair of operands.
Extended atan2Ext(Extended y, Extended x);

} // namespace nux
