// What the 80-bit sine, cosine and tangent share: a = k pi/4 + r, with k even and |r| <= pi/4, for a >= 0.
#pragma once

#include "simd/extended.h"

namespace nux::octants {

struct Reduced {
    uint32_t k; // only its low three bits count
    HiLo<Extended> r;
};

// pi/4 in three parts for a < 2^17, and in five for a < 2^30. The product of k with any part but the last is exact.
constexpr int fivePartsExponent = 17;
constexpr int largeExponent = 30;
constexpr std::array<Extended, 3> threeParts{f64(0x3FE921FB54442D00), f64(0x3CE8469898CC5180), f64(0xB9DFC8F8CBB5BF6C)};
constexpr std::array<Extended, 5> fiveParts{f64(0x3FE921FB54400000), f64(0x3DC0B4611A600000), f64(0x3B93198A2E000000),
                                            f64(0x396B839A25200000), f64(0x37027044533E63A0)};

// The integer part of |t| < 2^64, modulo 2^32. A conversion would have to change the rounding mode.
inline uint32_t integerPart(Extended t) {
    const int e = exponentOf(t);
    return e < 0 ? 0 : uint32_t(significandOf(t) >> (63 - e));
}

// k, for a < 2^30.
inline int32_t nearestEven(Extended a) {
    constexpr Extended fourOverPi = f64(0x3FF45F306DC9C883);
    return int32_t((integerPart(a * fourOverPi) + 1) & ~1U);
}

// For a finite a >= 2^30. The head of r has 52 bits.
Reduced reduceTrigArgLargeExt(Extended a);

// The same with a head of about 63 - K bits.
template <int K> Reduced reduceLarge(Extended a) {
    const auto [k, r] = reduceTrigArgLargeExt(a);
    const auto [hi, lo] = splitByScaling<K>(r.hi);
    return {k, {hi, lo + r.lo}};
}

// The result for an infinity or a NaN.
inline Extended undefinedAt(Extended x) { return isNan(x) ? x + x : invalidExt(); }

} // namespace nux::octants
