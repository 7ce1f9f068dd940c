// What the vector paths of the complex Ln share.
//
// ln z = ln(S)/2 + i arg z, with S = re^2 + im^2. ln S has two forms: a series in S - 1 near the unit circle, and a
// reduction by the exponent of S far from it. The angle is that of Arg. A refused element goes to the kernel.
#pragma once

#include "complex_elem/log_kernel.h"
#include "methods/angle.h"

namespace nux {

template <class Element> struct ComplexLn : Unary<Element> {
    static constexpr Modes modes = roundToNearest | x87Extended;

    template <class T> static Complex<T> special(Complex<T> z) { return throughKernel<cplxLn_64f>(z); }
};

// Each lane's own form, computing only the forms that some lane needs.
template <class Truth, class Near, class Far> auto nearOrFar(Truth isNear, Near nearForm, Far farForm) {
    decltype(farForm()) value = 0;
    if (!all(isNear)) value = farForm();
    if (any(isNear)) value = select(isNear, nearForm(), value);
    return value;
}

} // namespace nux
