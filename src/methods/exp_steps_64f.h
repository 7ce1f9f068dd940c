// The reduction that Exp, Sinh and Cosh share in double precision: x = (N m + j) ln2/N + r, with |r| <= ln2/2N.
#pragma once

#include "simd/arithmetic.h"

namespace nux {

// A choice of N. In remainder, ln2/N comes in two parts, the first so short that its product with k is exact. The
// coefficients fit e^r - 1 = r + c2 r^2 + c3 r^3 + ... over the range of r.
struct ExpSteps128 {
    static constexpr int log2N = 7;
    static constexpr double c2 = f64(0x3FDFFFFFFFFFFEB0);
    static constexpr double c3 = f64(0x3FC55555B7BAE976);
    static constexpr double c4 = f64(0x3FA55555C2A9C0FA);

    template <class V> static V remainder(V x, V k) {
        return (x - k * f64(0x3F762E42FEE00000)) - k * f64(0x3D7A39EF35793C76);
    }

    template <class V> static V expm1(V r) { return (horner(r, c4, c3, c2) * r) * r + r; }
};

struct ExpSteps64 {
    static constexpr int log2N = 6;
    static constexpr double c2 = f64(0x3FDFFFFFFFFFD97C);
    static constexpr double c3 = f64(0x3FC55555555542A1);
    static constexpr double c4 = f64(0x3FA555574BC3A1BE);
    static constexpr double c5 = f64(0x3F81111276409C2C);

    template <class V> static V remainder(V x, V k) {
        return (x - k * f64(0x3F862E42FEF00000)) - k * f64(0x3D7473DE6AF278ED);
    }

    template <class V> static V expm1(V r) { return r + horner(r, c5, c4, c3, c2) * (r * r); }
};

template <class V> struct InExpSteps {
    Like<uint64_t, V> m, j; // m in its low 12 bits
    V r;
};

template <class Steps, class V> InExpSteps<V> inExpSteps(V x) {
    constexpr uint64_t n = 1U << Steps::log2N;
    constexpr double invStep = invLn2<double> * n;
    const V t = x * invStep + shifter<V>;
    return {bits(t) >> Steps::log2N, bits(t) & (n - 1), Steps::remainder(x, t - shifter<V>)};
}

} // namespace nux
