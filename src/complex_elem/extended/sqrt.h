// The square root in the 80-bit format.
#pragma once

#include "simd/extended.h"

namespace nux {

// The square root in the 80-bit format, for every operand.
// By reference, or the exponent is fetched by a load wider than the store that wrote it, which doubles the time.
Extended sqrtExt(const Extended& x);

} // namespace nux
