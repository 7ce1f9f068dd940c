// What the 80-bit exponential and hyperbolic functions share:
// e^x = 2^m * 2^(j/256) * e^r, with x = (256 m + j) ln2/256 + r, -128 <= j < 128 and |r| <= ln2/512.
#pragma once

#include "simd/extended.h"
#include "tables/exp_ext.h"

namespace nux::exp256 {

struct Step {
    int m, j;
    Extended n; // 256 m + j
};

inline Step nearestStep(Extended x) {
    constexpr Extended invStep = f64(0x40771547652B82FE); // 256/ln2
    constexpr Extended shift = 0x1.8p63L;
    const Extended t = x * invStep + shift;
    const auto n = int32_t(significandOf(t));
    const int m = (n + 128) >> 8;
    return {m, n - 256 * m, t - shift};
}

// r, with ln2/256 in two parts; the first has 29 bits, so its product with n is exact.
inline HiLo<Extended> remainder(Extended x, Extended n) {
    const Extended rough = x - n * f80(0x3FF6, 0xB17217F800000000);
    const Extended excess = n * f80(0xBFD4, 0xB8C21950D8713000);
    const Extended r = rough - excess;
    return {r, (rough - r) - excess};
}

// 2^(j/256), with 32 bits in hi.
inline HiLo<Extended> power(int j) { return {exp2HiLoTableExt[j + 128][0], exp2HiLoTableExt[j + 128][1]}; }

// e^r = 1 + r + r^2 (even + odd r)
inline EvenOdd<Extended> curvature(Extended rSquared) {
    constexpr std::array c{f80(0x3FF5, 0xB60B6439B9331BC1), f80(0x3FF8, 0x88888B443E6BDC82),
                           f80(0x3FFA, 0xAAAAAAAAAAA0E910), f80(0x3FFC, 0xAAAAAAAAAAA0293E),
                           f80(0x3FFE, 0x8000000000000000)};
    return hornerChains(rSquared, c);
}

// e^r - 1 - r.hi
inline Extended beyondHead(HiLo<Extended> r) {
    const Extended whole = r.hi + r.lo;
    const Extended square = whole * whole;
    const auto [even, odd] = curvature(square);
    return r.lo + square * (even + whole * odd);
}

// 2^(j/256) * e^r
inline Extended rebuild(int j, HiLo<Extended> r) {
    const Extended q = beyondHead(r);
    const auto [hi, lo] = power(j);
    const auto [sum, error] = fastTwoSum(hi, hi * r.hi);
    return sum + ((error + lo) + (hi * q + (r.hi + q) * lo));
}

// +infinity, with overflow raised.
inline Extended overflowed() { return opaque(1 / tinyExt) * (1 / tinyExt); }

} // namespace nux::exp256
