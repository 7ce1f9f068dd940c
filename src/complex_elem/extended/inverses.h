// The inverse trigonometric and hyperbolic functions in the 80-bit format, good to a few units in the last place.
// Outside its domain each gives the default NaN. They need the x87Extended mode.
#pragma once

#include "simd/extended.h"

namespace nux {

Extended asinExt(Extended x);
Extended acosExt(Extended x);
Extended atanExt(Extended x);
Extended asinhExt(Extended x);
Extended acoshExt(Extended x);
Extended atanhExt(Extended x);

} // namespace nux
