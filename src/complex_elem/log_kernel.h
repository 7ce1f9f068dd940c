// The logarithm kernels, for Ln, Log10 and Pow.
#pragma once

#include "complex_elem/kernel.h"

namespace nux {

// The principal logarithms, natural and to base 10.
Complex<double> cplxLn_64f(Complex<double> z);
Complex<double> cplxLog10_64f(Complex<double> z);

} // namespace nux
