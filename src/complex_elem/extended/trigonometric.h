// Sine, cosine and tangent in the 80-bit format, good to a few units in the last place for arguments of any size.
// An infinity gives the default NaN. They need the x87Extended mode.
#pragma once

#include "simd/extended.h"

namespace nux {

struct SinCosExt {
    Extended sin, cos;
};

Extended sinExt(Extended x);
Extended cosExt(Extended x);
SinCosExt sinCosExt(Extended x);
Extended tanExt(Extended x);

} // namespace nux
