// ln x and ln(1 + x) in the 80-bit format.
//
// Within 1/16 of the zero of the function, where a table's terms would cancel, a series whose length suits the
// distance; elsewhere the table method of log.h.
#include "complex_elem/extended/log.h"

namespace nux {
namespace {

constexpr Extended thirdHi = f80(0x3FFD, 0xAAA0000000000000); // 1/3 in 12 bits

// The leading terms of ln(1 + f) = f + f (-f/2 + f^2/3 + ...), which are exact on an 11-bit head of f.
struct LeadingTerms {
    Extended hi, lo;   // f
    Extended square;   // f^2
    Extended squareLo; // f^2 - hi^2
    Extended u;        // -hi/2 + thirdHi hi^2

    explicit LeadingTerms(Extended f) {
        const auto parts = splitByScaling<52>(f);
        hi = parts.hi;
        lo = parts.lo;
        squareLo = (hi + f) * lo;
        square = hi * hi + squareLo;
        u = -0.5L * hi + thirdHi * (hi * hi);
    }
};

// ln(1 + f) for -2^-16 <= f < 2^-15.
Extended logShortSeries(Extended f) {
    constexpr std::array even{f80(0xBFFC, 0xFFFFFFFFC004AE8A), -0.5L};
    constexpr std::array odd{f80(0x3FFC, 0xCCCACCD25F7EF9AA), f80(0x3FFD, 0xAAAAAAAAAAAC1552)};
    const Extended f2 = f * f;
    return f + f2 * (horner(f2, even) + f * horner(f2, odd));
}

// ln(1 + f) for -1/32 <= f < 1/16 + 2^-15, to degree 15.
Extended logLongSeries(Extended f) {
    constexpr std::array odd{f80(0x3FFA, 0xDA3EB73F2509BDB7), f80(0x3FFB, 0x9D86222D7A648AC4),
                             f80(0x3FFB, 0xBA2E9A1CE811D305), f80(0x3FFB, 0xE38E38DDBC1754F0),
                             f80(0x3FFC, 0x9249249249A4A0C4), f80(0x3FFC, 0xCCCCCCCCCCCCC236),
                             f80(0x3FF1, 0xAAAAAAAAAAAAADC6)};
    constexpr std::array even{f80(0xBFFB, 0x9033450A5189D630), f80(0xBFFB, 0xAAAC2BCE12338B18),
                              f80(0xBFFB, 0xCCCCCC8103D7E06E), f80(0xBFFB, 0xFFFFFFFFFF0A3715),
                              f80(0xBFFC, 0xAAAAAAAAAAAB8F55), f80(0xBFFC, 0xFFFFFFFFFFFFFFEA),
                              f80(0xBFB4, 0x9F28EA2D2DF7E646)};
    const auto [hi, lo, f2, f2Lo, u] = LeadingTerms(f);
    const Extended rest = f2 * horner(f2, odd) + f * horner(f2, even);
    const Extended v = -0.5L * lo + (thirdHi * f2Lo + rest);
    const Extended y = hi + hi * u;
    const Extended small = (lo + (hi * v + (u + v) * lo)) + hi * u;
    return y + (small + (hi - y));
}

// ln(1 + x) for 2^-38 <= |x| < 2^-25.
Extended log1pCubic(Extended x) {
    constexpr std::array c{f80(0x3FFD, 0xAAAAAAAAAAAAD111), f80(0xBFFE, 0x8000000000001000)};
    return x + (horner(x, c) * x) * x;
}

// ln(1 + x) for 2^-25 <= |x| < 2^-14.
Extended log1pShortSeries(Extended x) {
    constexpr std::array even{f80(0xBFFD, 0x80000006AAAAAAA0), f80(0xBFFD, 0xFFFFFFFFFFFFFFE5)};
    constexpr std::array odd{f80(0x3FFC, 0xCCCCCCDCCD38EDD5), f80(0x3FFD, 0xAAAAAAAAAAAAAA6F)};
    const Extended x2 = x * x;
    return x + x * (horner(x2, odd) * x2 + horner(x2, even) * x);
}

// ln(1 + x) for 2^-14 <= |x| < 1/16, to degree 15.
Extended log1pLongSeries(Extended x) {
    constexpr std::array odd{f80(0x3FFB, 0x8A8D17883EEBFFAE), f80(0x3FFB, 0x9D8655962E9BF835),
                             f80(0x3FFB, 0xBA2E8ED53DD41B7C), f80(0x3FFB, 0xE38E38E1EEF728D6),
                             f80(0x3FFC, 0x92492492495E3D85), f80(0x3FFC, 0xCCCCCCCCCCCCC4DB),
                             f80(0x3FF1, 0xAAAAAAAAAAAAAE0B)};
    constexpr std::array even{f80(0xBFFB, 0x942CF1C706A18E69), f80(0xBFFB, 0xAAA7D30EB78F432A),
                              f80(0xBFFB, 0xCCCCCEF9579EE1AB), f80(0xBFFB, 0xFFFFFFFF1C24EE70),
                              f80(0xBFFC, 0xAAAAAAAAAAC29AA6), f80(0xBFFC, 0xFFFFFFFFFFFFFDC8),
                              f80(0xBFB8, 0xF3556BEDF347381B)};
    const auto [hi, lo, x2, x2Lo, u] = LeadingTerms(x);
    const Extended v = ((-0.5L * lo + x2 * horner(x2, odd)) + horner(x2, even) * x) + thirdHi * x2Lo;
    const auto [y, yError] = fastTwoSum(hi, hi * u);
    return y + (((x * v + u * lo) + lo) + yError);
}

// 1 + x for a finite x > -1 with |x| >= 1/16. The 1 joins whichever part of x can take it.
LogReduction reduceOnePlus(Extended x) {
    const int exponent = exponentOf(x);
    if (exponent >= 74) return reduceForLog(x);
    if (signBit(x) && exponent >= -1) return reduceForLog(x + 1); // exact
    if (exponent >= 32) {
        const auto [hi, lo] = splitByScaling<24>(x);
        return reduceForLog(hi, lo + 1);
    }
    const auto [hi, lo] = splitByScaling<48>(x);
    return reduceForLog(hi + 1, lo);
}

} // namespace

Extended logExt(Extended x) {
    const uint32_t top = extTopWord(x);
    if (top >= 0x3FFEFFFF && top <= 0x3FFF8000) return logShortSeries(x - 1);
    if (top >= 0x3FFEF800 && top <= 0x3FFF8800) return logLongSeries(x - 1);
    if (top >= 0x00010000 && top < 0x7FFF0000) return logOfReduced(reduceForLog(x));

    if (isZero(x)) return poleExt();
    if (signBit(x) && !isNan(x)) return invalidExt();
    if (!isFinite(x)) return x + x;
    LogReduction subnormal = reduceForLog(x * 0x1p75L);
    subnormal.n -= 75;
    return logOfReduced(subnormal);
}

Extended log1pExt(Extended x) {
    const int exponent = exponentOf(x);
    if (exponent < -75) return nearlyItself(x);
    if (exponent < -38) return inexactly(x + (-0.5L * x) * x);
    if (exponent < -25) return log1pCubic(x);
    if (exponent < -14) return log1pShortSeries(x);
    if (exponent < -4) return log1pLongSeries(x);

    if (signBit(x) && exponent >= 0 && !isNan(x)) return x == -1 ? poleExt() : invalidExt();
    if (!isFinite(x)) return x + x;
    return logOfReduced(reduceOnePlus(x));
}

} // namespace nux
