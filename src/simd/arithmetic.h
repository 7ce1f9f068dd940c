// The arithmetic that has no operator: conversions, roots, estimates, and operations the compiler may not touch.
#pragma once

#include "simd/bits.h"

namespace nux {

namespace sse {

// Applies a packed operation to a vector, or to a scalar held in every lane.
template <class F, class V, class... Vs> V packed(F f, V x, Vs... rest) {
    if constexpr (Scalar<V>) {
        using Full = Vec<V, 16 / sizeof(V)>;
        return perRegister<Full>(f, Full(x), Full(rest)...)[0];
    } else {
        return perRegister<V>(f, x, rest...);
    }
}

// 32-bit lanes to 64-bit lanes, by a conversion that reads the lower half of a register.
template <class R, class F, class V> R widened(F convert, V x) {
    return fromRegisters<R>([&](int k) {
        const auto r = (__m128i)x.reg[k / 2];
        if constexpr (laneCount<V> == 2) return convert(_mm_shuffle_epi32(r, 0x88));
        return convert(k % 2 == 0 ? r : _mm_shuffle_epi32(r, 0xEE));
    });
}

// 64-bit lanes to 32-bit lanes, by a conversion that fills the lower half of a register.
template <class R, class F, class V> R narrowed(F convert, V x) {
    return fromRegisters<R>([&](int k) {
        const auto first = (__m128)convert(x.reg[2 * k]);
        if constexpr (laneCount<V> == 2) {
            return _mm_unpacklo_ps(first, first);
        } else {
            return _mm_movelh_ps(first, (__m128)convert(x.reg[2 * k + 1]));
        }
    });
}

} // namespace sse

// Hides a value from the optimiser: what is computed from it is computed here, at run time, under the present modes.
template <Reals V> V opaque(V x) {
    if constexpr (Scalar<V>) {
        asm volatile("" : "+x"(x));
        return x;
    } else {
        return sse::perRegister<V>(
            [](auto r) {
                asm volatile("" : "+x"(r));
                return r;
            },
            x);
    }
}

// Keeps an operation that is done only for its flags: discard(opaque(a) * b).
template <Reals V> void discard(V x) { opaque(x); }

// a + b, a - b and a * b in exactly this form. Of two NaNs the result is a, made quiet; the operators leave that open.
#define NUX_ORDERED(name, instruction)                                                                                 \
    template <Reals V> V name(V a, Same<V> b) {                                                                        \
        const auto ordered = [](auto x, auto y) {                                                                      \
            if constexpr (Floats<V>) asm(instruction "ps %1, %0" : "+x"(x) : "x"(y));                                  \
            if constexpr (Doubles<V>) asm(instruction "pd %1, %0" : "+x"(x) : "x"(y));                                 \
            return x;                                                                                                  \
        };                                                                                                             \
        return sse::packed(ordered, a, b);                                                                             \
    }
NUX_ORDERED(orderedAdd, "add")
NUX_ORDERED(orderedSub, "sub")
NUX_ORDERED(orderedMul, "mul")
#undef NUX_ORDERED

// As the instructions do it: b when the two are equal or either is a NaN.
template <class V> V min(V a, Same<V> b) {
    if constexpr (Floats<V>) return sse::packed([](auto x, auto y) { return _mm_min_ps(x, y); }, a, b);
    else if constexpr (Doubles<V>) return sse::packed([](auto x, auto y) { return _mm_min_pd(x, y); }, a, b);
    else return select(a < b, a, b);
}
template <class V> V max(V a, Same<V> b) {
    if constexpr (Floats<V>) return sse::packed([](auto x, auto y) { return _mm_max_ps(x, y); }, a, b);
    else if constexpr (Doubles<V>) return sse::packed([](auto x, auto y) { return _mm_max_pd(x, y); }, a, b);
    else return select(a > b, a, b);
}

template <Floats V> V sqrt(V x) {
    return sse::packed([](auto r) { return _mm_sqrt_ps(r); }, x);
}
template <Doubles V> V sqrt(V x) {
    return sse::packed([](auto r) { return _mm_sqrt_pd(r); }, x);
}

// 1/x and 1/sqrt(x) within a relative 1.5 * 2^-12. The bits differ between processors; subnormals count as zeros.
template <Floats V> V rcpEstimate(V x) {
    return sse::packed([](auto r) { return _mm_rcp_ps(r); }, x);
}
template <Floats V> V rsqrtEstimate(V x) {
    return sse::packed([](auto r) { return _mm_rsqrt_ps(r); }, x);
}

// Floats or signed 32-bit integers as doubles.
template <class V> Like<double, V> toDouble(V x) {
    using R = Like<double, V>;
    static_assert(Floats<V> || std::same_as<Lane<V>, int32_t>);
    if constexpr (Scalar<V>) return double(x);
    else if constexpr (Floats<V>) return sse::widened<R>([](__m128i r) { return _mm_cvtps_pd((__m128)r); }, x);
    else return sse::widened<R>([](__m128i r) { return _mm_cvtepi32_pd(r); }, x);
}

// x as a double, whatever denormals-are-zero says: under it a conversion reads a subnormal float as a zero of its
// sign. The scalar routines of rare lanes widen their operands so; the vector paths convert under the caller's modes.
inline double widenExactly(float x) {
    if (!isSubnormal(x)) return toDouble(x);
    const double magnitude = toDouble(asSigned(bits(abs(x)))) * 0x1p-149; // below 2^23 times 2^-149: a normal double
    return signBit(x) ? -magnitude : magnitude;
}
inline double widenExactly(double x) { return x; }

// Doubles or signed 32-bit integers as floats, rounded in the present mode.
template <class V> Like<float, V> toFloat(V x) {
    using R = Like<float, V>;
    static_assert(Doubles<V> || std::same_as<Lane<V>, int32_t>);
    if constexpr (Scalar<V>) return float(x);
    else if constexpr (Doubles<V>) return sse::narrowed<R>([](auto r) { return _mm_cvtpd_ps(r); }, x);
    else return sse::perRegister<R>([](auto r) { return _mm_cvtepi32_ps((__m128i)r); }, x);
}

// To signed 32-bit integers, in the present mode or toward zero. Out of range, and for a NaN, the result is INT32_MIN.
template <Reals V> Like<int32_t, V> roundToInt(V x) {
    using R = Like<int32_t, V>;
    if constexpr (Scalar<V>) return roundToInt(Vec<V, 2>(x))[0];
    else if constexpr (Floats<V>) return sse::perRegister<R>([](auto r) { return _mm_cvtps_epi32(r); }, x);
    else return sse::narrowed<R>([](auto r) { return _mm_cvtpd_epi32(r); }, x);
}
template <Reals V> Like<int32_t, V> truncateToInt(V x) {
    using R = Like<int32_t, V>;
    if constexpr (Scalar<V>) return truncateToInt(Vec<V, 2>(x))[0];
    else if constexpr (Floats<V>) return sse::perRegister<R>([](auto r) { return _mm_cvttps_epi32(r); }, x);
    else return sse::narrowed<R>([](auto r) { return _mm_cvttpd_epi32(r); }, x);
}

// The upper 16 bits of a product, for 32-bit lanes that hold 16-bit values.
template <Integers U> U mulHigh16(U a, Same<U> b) {
    return sse::packed([](auto x, auto y) { return _mm_mulhi_epu16((__m128i)x, (__m128i)y); }, a, b);
}

// ((c[0] x + c[1]) x + ...) x + c[K - 1]: the coefficients stand as they are read, highest degree first.
template <class V, class C, size_t K> V horner(V x, const std::array<C, K>& c) {
    V sum = c[0];
    unrolled<K - 1>([&](auto k) { sum = sum * x + c[k + 1]; });
    return sum;
}
template <class V, class Top, class... Rest> V horner(V x, Top top, Rest... rest) requires(sizeof...(Rest) > 0) {
    V sum = top;
    ((sum = sum * x + rest), ...);
    return sum;
}

// A series cut short: the last Count of its coefficients.
template <int Count, class C, size_t K> constexpr std::array<C, Count> lowestTerms(const std::array<C, K>& c) {
    return tabulate<Count>([&](size_t k) { return c[K - Count + k]; });
}

template <class V> struct EvenOdd {
    V even, odd;
};

// The same polynomial as even + x odd: two Horner chains in x^2, which run side by side.
template <class V, class C, size_t K> EvenOdd<V> hornerChains(V xSquared, const std::array<C, K>& c) {
    return {horner(xSquared, tabulate<(K + 1) / 2>([&](size_t k) { return c[2 * k + (K + 1) % 2]; })),
            horner(xSquared, tabulate<K / 2>([&](size_t k) { return c[2 * k + K % 2]; }))};
}

// A value as an unevaluated sum.
template <class V> struct HiLo {
    V hi, lo;
};

// x = hi + lo exactly, with Digits significant bits in hi, so that products of such heads can be exact.
template <int Digits, Reals V> HiLo<V> split(V x) {
    const V hi = head<Digits>(x);
    return {hi, x - hi};
}

// a + b = hi + lo exactly; the fast form needs |a| >= |b|.
template <class V> HiLo<V> fastTwoSum(V a, Same<V> b) {
    const V hi = a + b;
    return {hi, (a - hi) + b};
}
template <class V> HiLo<V> twoSum(V a, Same<V> b) {
    const V hi = a + b;
    const V fromB = hi - a;
    return {hi, (a - (hi - fromB)) + (b - fromB)};
}

// a - b = hi + lo exactly, for |a| >= |b|.
template <class V> HiLo<V> fastTwoDifference(V a, Same<V> b) {
    const V hi = a - b;
    return {hi, (a - hi) - b};
}

template <Reals V> constexpr Lane<V> ln2 = Floats<V> ? Lane<V>(f32(0x3F317218)) : Lane<V>(f64(0x3FE62E42FEFA39EF));
template <Reals V> constexpr Lane<V> invLn2 = Floats<V> ? Lane<V>(f32(0x3FB8AA3B)) : Lane<V>(f64(0x3FF71547652B82FE));

// Adding this constant rounds a value to an integer k, which then stands in the low bits of the sum's pattern.
template <Reals V> constexpr Lane<V> shifter = Floats<V> ? Lane<V>(0x1.8p23) : Lane<V>(0x1.8p52);

} // namespace nux
