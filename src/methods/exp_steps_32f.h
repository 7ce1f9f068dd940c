// The single-precision exponential that the real and the complex Exp share:
// e^x = 2^m * 2^(j/128) * e^r, with x = (128 m + j) ln2/128 + r and |r| <= ln2/256.
#pragma once

#include "simd/arithmetic.h"

namespace nux {

constexpr float normalExpLimit_32f = f32(0x42AEAC50); // just above 126 ln2, where 2^m stops being normal

template <class V> struct InExpSteps_32f {
    Like<uint32_t, V> m, j; // m in its low 9 bits
    V r;
};

template <Floats V> InExpSteps_32f<V> inExpSteps_32f(V x) {
    constexpr float invStep = f32(0x4338AA3B); // 128/ln2
    constexpr float stepHi = f32(0x3BB18000);  // ln2/128 in 9 bits, so that k * stepHi is exact
    constexpr float stepLo = f32(0xB5DE8083);
    const V t = x * invStep + shifter<V>;
    const V k = t - shifter<V>;
    return {bits(t) >> 7, bits(t) & 127U, (x - k * stepHi) - k * stepLo};
}

// 2^(j/128) * e^r, from the row {hi, lo} with hi (1 + lo) = 2^(j/128).
template <Floats V> V timesExp_32f(const std::array<V, 2>& row, V r) {
    const auto [hi, lo] = row;
    return hi * ((r * r) * 0.5F + (lo + r)) + hi;
}

} // namespace nux
