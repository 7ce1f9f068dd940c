// What the members of the complex Sqrt share.
//
// The larger part of the root is sqrt((|re| + |z|)/2), and the smaller one |im| over twice that: nothing cancels.
#pragma once

#include "complex_elem/kernel.h"

namespace nux {

// The root of z from the magnitudes of its two parts.
template <class V> Complex<V> principalRoot(V larger, V smaller, Complex<V> z) {
    const V swap = onlyIf(signBit(z.re), xorBits(larger, smaller));
    return {xorBits(larger, swap), orBits(xorBits(smaller, swap), signOf(z.im))};
}

} // namespace nux
