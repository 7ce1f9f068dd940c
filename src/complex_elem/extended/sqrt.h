#pragma once

#include "simd/extended.h"

namespace nux {

// The square root in the 80-bit format, for every operand.
Extended sqrtExt(Extended x);

} // namespace nux
