// Logarithms in the 80-bit format, and the table method that the inverse hyperbolic functions share with them.
#pragma once

#include "simd/extended.h"
#include "tables/log_recip.h"

namespace nux {

Extended logExt(Extended x);
Extended log1pExt(Extended x);

constexpr Extended ln2Ext = f80(0x3FFE, 0xB17217F7D1CF79AC);

// w = 2^n (1 + hi + lo)/r, where r is entry k of logRecipTable and |hi + lo| is about 2^-9 at most.
struct LogReduction {
    int n;
    uint32_t k;
    Extended hi, lo;
};

// The entry of logRecipTable for a normal x: the 8 bits after the integer bit.
inline uint32_t logIndexOf(Extended x) { return uint32_t(significandOf(x) >> 55) & 255; }

// For w = head + tail in [2^-16382, 2^16383), with a head short enough for an exact product with 11 bits.
inline LogReduction reduceForLog(Extended head, Extended tail) {
    const Extended w = head + tail;
    const int n = exponentOf(w);
    const uint32_t k = logIndexOf(w);
    const Extended r = toExtended(logRecipTable[k]) * pow2Ext(-n);
    return {n, k, head * r - 1, tail * r};
}

// For any positive normal w.
inline LogReduction reduceForLog(Extended w) {
    const uint32_t k = logIndexOf(w);
    const auto [head, tail] = splitByShifting<32>(mantissa(w));
    const Extended r = toExtended(logRecipTable[k]);
    return {exponentOf(w), k, head * r - 1, tail * r};
}

// ln(1 + t) - t for a reduced t.
inline Extended logCurvature(Extended t) {
    constexpr std::array even{f80(0xBFFC, 0xAAAAFBDE6BC3DEDD), f80(0xBFFC, 0xFFFFFFFFEFE6E52E),
                              f80(0xBFFE, 0x8000000000000041)};
    constexpr std::array odd{f80(0x3FFC, 0x92497ECBBF12A224), f80(0x3FFC, 0xCCCCCCCCB4796149),
                             f80(0x3FFD, 0xAAAAAAAAAAAAABEA)};
    const Extended t2 = t * t;
    return t2 * (horner(t2, even) + t * horner(t2, odd));
}

// ln w = n ln2 - ln r + ln(1 + hi + lo).
inline Extended logOfReduced(const LogReduction& w) {
    const auto [lnHi, lnLo] = logRecipLnTable[w.k];
    const Extended linear = (w.hi + lnHi) + (w.lo + lnLo);
    return w.n * ln2Ext + (linear + logCurvature(w.hi + w.lo));
}

} // namespace nux
