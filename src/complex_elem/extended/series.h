// The ways in which the 80-bit routines sum a power series. Coefficients stand highest degree first, and in every
// series here the last one belongs to z, so that the leading term of the function is added separately and last.
#pragma once

#include "simd/extended.h"

namespace nux::series {

template <size_t K> using Coefficients = std::array<Extended, K>;

// Below 2^-75 an odd function is x to all 64 bits, and an even one is 1.
constexpr int negligibleExponent = -75;

// ... + c[K - 2] z^2 + c[K - 1] z, by one chain in z, or by two chains in w = z^2.
template <size_t K> Extended chained(Extended z, const Coefficients<K>& c) { return horner(z, c) * z; }

template <size_t K> Extended paired(Extended z, Extended w, const Coefficients<K>& c) {
    const auto [even, odd] = hornerChains(w, c);
    return odd * w + even * z;
}

// The same in z = x^2, by the way that suits the length.
template <size_t K> Extended inSquare(Extended x, const Coefficients<K>& c) {
    const Extended z = x * x;
    if constexpr (K == 1) return (c[0] * x) * x;
    else if constexpr (K == 2) return chained(z, c);
    else return paired(z, z * z, c);
}

// x + c[K - 1] x^3 + c[K - 2] x^5 + ...
template <size_t K> Extended odd(Extended x, const Coefficients<K>& c) { return x + inSquare(x, c) * x; }

// An odd function with slope 1, for |x| < 2^-7: the smaller x is, the fewer terms it needs.
struct OddNearZero {
    Coefficients<4> degree9; // from 2^-12
    Coefficients<2> degree5; // from 2^-18
    Coefficients<1> degree3;

    Extended operator()(Extended x) const {
        const int e = exponentOf(x);
        if (e >= -12) return odd(x, degree9);
        if (e >= -18) return odd(x, degree5);
        return e >= negligibleExponent ? odd(x, degree3) : nearlyItself(x);
    }
};

// z = zh + zl and w = z^2 = wh + wl. Where zh is short, wh is exact.
struct Powers {
    Extended z, zh, zl, w, wh, wl;
};

inline Powers powersOf(Extended z, HiLo<Extended> parts) {
    const Extended wh = parts.hi * parts.hi;
    const Extended wl = (z + parts.hi) * parts.lo;
    return {z, parts.hi, parts.lo, wh + wl, wh, wl};
}

// For z = x^2.
inline Powers powersOfSquare(Extended x, HiLo<Extended> parts) {
    const Extended zh = parts.hi * parts.hi;
    const Extended zl = (x + parts.hi) * parts.lo;
    return powersOf(zh + zl, {zh, zl});
}

// A series whose coefficients of z and z^2 each have a short head, so that the bulk of the sum is free of rounding.
template <size_t K> struct Split {
    Extended firstHead, secondHead;
    Coefficients<K> rest; // the last two are what the heads leave over

    Extended bulk(const Powers& p) const { return p.zh * firstHead + p.wh * secondHead; }

    HiLo<Extended> operator()(const Powers& p) const {
        return {bulk(p), p.zl * firstHead + (p.wl * secondHead + paired(p.z, p.w, rest))};
    }

    // With lo cut to the bits that hi + lo can hold.
    HiLo<Extended> aligned(const Powers& p) const {
        const auto [hi, lo] = (*this)(p);
        return {hi, (lo + hi) - hi};
    }

    // x + x * (the series in x^2).
    Extended odd(Extended x, HiLo<Extended> parts) const {
        const auto [hi, lo] = aligned(powersOfSquare(x, parts));
        return ((lo * x + parts.lo) + parts.hi) + x * hi;
    }
};

} // namespace nux::series
