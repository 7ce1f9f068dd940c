// What the inverse trigonometric functions share.
#pragma once

#include "simd/arithmetic.h"

namespace nux::inverse {

template <Reals V> constexpr Lane<V> pi = Floats<V> ? Lane<V>(f32(0x40490FDB)) : Lane<V>(f64(0x400921FB54442D18));
template <Reals V> constexpr Lane<V> halfPi = pi<V> / 2;

// An odd function as t + t z P(z), with z = t^2: this is z P(z).
template <class V, class C> V seriesTail(V z, const C& p) {
    const V z2 = z * z;
    const auto [even, odd] = hornerChains(z2, p);
    return even * z + odd * z2;
}

// An odd function as t P(t^2).
template <class V, class C> V oddPolynomial(V t, const C& p) {
    const V z = t * t;
    const auto [even, odd] = hornerChains(z * z, p);
    return t * (even + odd * z);
}

} // namespace nux::inverse
