// The exponential and the hyperbolic functions in the 80-bit format. They accept every operand, and need the
// x87Extended mode.
#pragma once

#include "simd/extended.h"

namespace nux {

struct SinhCosh {
    Extended sinh, cosh;
};

// Good to a unit in the last place for |x| < 1. Beyond that the error grows, to about |x| units.
Extended expExt(Extended x);

// Good to a unit in the last place; tanhExt to two and a half.
Extended sinhExt(Extended x);
Extended coshExt(Extended x);
SinhCosh sinhCoshExt(Extended x);
Extended tanhExt(Extended x);

} // namespace nux
