// The kernel beneath complex Pow, and beneath the elements that the vector paths of complex Exp refuse.
#pragma once

#include "complex_elem/kernel.h"

namespace nux {

Complex<double> cplxExp_64f(Complex<double> z);

} // namespace nux
