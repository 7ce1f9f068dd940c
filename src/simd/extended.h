// The x87's 80-bit format: a sign, a 15-bit exponent with bias 16383, and a 64-bit significand whose integer bit is
// explicit. Its arithmetic obeys the x87 control word and not the MXCSR, and its flags land in the x87 status word.
#pragma once

#include "simd/arithmetic.h"

namespace nux {

using Extended = long double;
static_assert(std::numeric_limits<Extended>::digits == 64);

constexpr int extendedBias = 16383;

// A finite constant by its exact bits.
consteval Extended f80(uint32_t signAndExponent, uint64_t significand) {
    const int exponent = int(signAndExponent & 0x7FFF) - extendedBias;
    Extended value = Extended(significand) * 0x1p-63L;
    Extended factor = exponent < 0 ? 0.5L : 2.0L;
    for (int rest = exponent < 0 ? -exponent : exponent; rest != 0; rest /= 2) {
        if (rest % 2 != 0) value *= factor;
        if (rest > 1) factor *= factor;
    }
    return (signAndExponent & 0x8000) != 0 ? -value : value;
}

inline uint64_t significandOf(Extended x) {
    uint64_t significand;
    __builtin_memcpy(&significand, &x, sizeof significand);
    return significand;
}

inline uint32_t signAndExponentOf(const Extended& x) {
    std::uint16_t word;
    __builtin_memcpy(&word, reinterpret_cast<const char*>(&x) + sizeof(uint64_t), sizeof word);
    return word;
}

inline int biasedExponent(Extended x) { return int(signAndExponentOf(x) & 0x7FFF); }
inline int exponentOf(Extended x) { return biasedExponent(x) - extendedBias; }
inline bool signBit(Extended x) { return (signAndExponentOf(x) & 0x8000) != 0; }
inline Extended abs(Extended x) { return __builtin_fabsl(x); }
inline Extended negatedIf(bool negate, Extended x) { return negate ? -x : x; }

// The sign, the exponent and the top 16 bits of the significand: it orders positive values, with negative ones above.
inline uint32_t extTopWord(Extended x) { return signAndExponentOf(x) << 16 | uint32_t(significandOf(x) >> 48); }

inline bool isFinite(Extended x) { return biasedExponent(x) != 0x7FFF; }
inline bool isNan(Extended x) { return !isFinite(x) && significandOf(x) << 1 != 0; }
inline bool isZero(Extended x) { return significandOf(x) == 0; }

// The value with these fields, at run time.
inline Extended fromFields(uint32_t signAndExponent, uint64_t significand) {
    const auto word = std::uint16_t(signAndExponent);
    Extended x;
    __builtin_memcpy(&x, &significand, sizeof significand);
    __builtin_memcpy(reinterpret_cast<char*>(&x) + sizeof significand, &word, sizeof word);
    return x;
}

// 2^n for n in the normal range.
inline Extended pow2Ext(int n) { return fromFields(uint32_t(n + extendedBias), uint64_t{1} << 63); }

// |x| scaled into [1, 2), for a normal x.
inline Extended mantissa(Extended x) { return fromFields(extendedBias, significandOf(x)); }

// The angle of the point (x, y), in [-pi, pi], for every pair of operands. It has 64 bits at any precision setting.
inline Extended arcTangent(Extended y, Extended x) {
    Extended angle;
    asm("fpatan" : "=t"(angle) : "0"(x), "u"(y) : "st(1)");
    return angle;
}

// factor * log2(x), for every x, likewise with 64 bits.
inline Extended scaledLog2(Extended factor, Extended x) {
    Extended product;
    asm("fyl2x" : "=t"(product) : "0"(x), "u"(factor) : "st(1)");
    return product;
}

// The x87's own ln 2 and log10 2. It rounds them by the control word, so their last bit depends on the caller's
// rounding direction: volatile, so that no load moves across a change of the word.
inline Extended x87Ln2() {
    Extended c;
    asm volatile("fldln2" : "=t"(c));
    return c;
}

inline Extended x87Log10Of2() {
    Extended c;
    asm volatile("fldlg2" : "=t"(c));
    return c;
}

inline Extended sqrt(Extended x) {
    asm("fsqrt" : "+t"(x));
    return x;
}

inline Extended opaque(Extended x) {
    asm volatile("" : "+t"(x));
    return x;
}

inline void discard(Extended x) { opaque(x); }

// Widens by an x87 load, which unlike an SSE conversion takes no notice of denormals-are-zero.
inline Extended toExtended(float x) {
    Extended wide;
    asm("flds %1" : "=t"(wide) : "m"(x));
    return wide;
}

inline Extended toExtended(double x) {
    Extended wide;
    asm("fldl %1" : "=t"(wide) : "m"(x));
    return wide;
}

// Narrows by an x87 store, which takes no notice of the MXCSR's rounding direction or of flush-to-zero.
inline double toDouble(Extended x) { return double(x); }
inline float toFloat(Extended x) { return float(x); }

// ---- Splits: x = hi + lo exactly, with a head so short that products of heads are exact ----

// hi has about 63 - K significant bits: what is left of x in a sum with 1.5 * 2^K x.
template <int K> HiLo<Extended> splitByScaling(Extended x) {
    const Extended scaled = x * (1.5L * (uint64_t{1} << K));
    const Extended hi = (x + scaled) - scaled;
    return {hi, x - hi};
}

// hi is x rounded to a multiple of 2^(K - 63): what is left of x in a sum with 1.5 * 2^K.
template <int K> HiLo<Extended> splitByShifting(Extended x) {
    constexpr Extended shift = 1.5L * (uint64_t{1} << K);
    const Extended hi = (x + shift) - shift;
    return {hi, x - hi};
}

// hi is x rounded to 64 - K bits, by Veltkamp's multiplier 2^K + 1.
template <int K> HiLo<Extended> splitByVeltkamp(Extended x) {
    const Extended scaled = x * ((uint64_t{1} << K) + 1.0L);
    const Extended hi = scaled - (scaled - x);
    return {hi, x - hi};
}

// ---- Results that need no computing, with the flags that computing them would raise ----

// It vanishes in a sum with any ordinary value, and its square underflows.
constexpr Extended tinyExt = 0x1p-10000L;

// A rounded constant, such as pi: x itself, with inexact raised.
inline Extended inexactly(Extended x) { return opaque(x) - tinyExt; }

// f(x) for a function that is x to all 64 bits, as below 2^-75: x itself, with inexact raised unless it is zero, and
// underflow too if it is subnormal.
inline Extended nearlyItself(Extended x) {
    if (isZero(x)) return x;
    discard(biasedExponent(x) == 0 ? opaque(tinyExt) * tinyExt : inexactly(1));
    return x;
}

// The default NaN, with invalid raised.
inline Extended invalidExt() { return opaque(infinity<Extended>) * 0; }

// -infinity, with divide-by-zero raised.
inline Extended poleExt() { return -1 / opaque(0.0L); }

} // namespace nux
