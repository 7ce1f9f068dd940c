// The x87's 80-bit format: a sign, a 15-bit exponent with bias 16383, and a 64-bit significand whose integer bit is
// explicit. Its arithmetic obeys the x87 control word and not the MXCSR, and its flags land in the x87 status word.
#pragma once

#include "simd/bits.h"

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

inline uint32_t signAndExponentOf(Extended x) {
    std::uint16_t word;
    __builtin_memcpy(&word, reinterpret_cast<const char*>(&x) + sizeof(uint64_t), sizeof word);
    return word;
}

inline int biasedExponent(Extended x) { return int(signAndExponentOf(x) & 0x7FFF); }
inline bool signBit(Extended x) { return (signAndExponentOf(x) & 0x8000) != 0; }
inline Extended abs(Extended x) { return __builtin_fabsl(x); }

// The angle of the point (x, y), in [-pi, pi], for every pair of operands. It has 64 bits at any precision setting.
inline Extended arcTangent(Extended y, Extended x) {
    Extended angle;
    asm("fpatan" : "=t"(angle) : "0"(x), "u"(y) : "st(1)");
    return angle;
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

} // namespace nux
