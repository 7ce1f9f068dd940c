// asinh x and acosh x in the 80-bit format: ln(a + sqrt(a^2 +- 1)) with a = |x|, and series where that is near ln 1.
#include "complex_elem/extended/inverses.h"
#include "complex_elem/extended/log.h"
#include "complex_elem/extended/series.h"
#include "complex_elem/extended/sqrt.h"

namespace nux {
namespace {

// sqrt z, with half a Newton step as the tail.
HiLo<Extended> correctedRoot(Extended z) {
    // z must not be 0, or the tail would be 0/0. The callers see to that: acoshExt returns early
    // for d = 0, and reducedSum<-1> starts at a = 1.25, where z is 0.5625.
    const Extended root = sqrtExt(z);
    return {root, 0.5L * ((z - root * root) / root)};
}

// a + sqrt(a^2 + One), for One = +-1. From 32 on it is taken as 2a + One/(a + sqrt(a^2 + One)), and the larger a is,
// the less of that continued fraction is needed.
template <int One> LogReduction reducedSum(Extended a) {
    const int e = exponentOf(a);
    if (e < 5) {
        // (a + ah) * al is a^2 - ah^2, so One is added to the square of the short head before the
        // small remainder comes in. The logarithm then receives the tail of a and that of the root
        // together.
        const auto [ah, al] = splitByShifting<52>(a);
        const auto [root, correction] = correctedRoot((a + ah) * al + (ah * ah + One));
        return reduceForLog(ah + root, al + correction);
    }
    // Here the sum is 2a to working precision. Its power of 2 goes straight into n, because 2a
    // itself could overflow at the top of the range. For a = 2^40 the mantissa is 1 and n is 41,
    // which gives 41 ln 2.
    if (e >= (One > 0 ? 38 : 34)) {
        const auto [hi, lo] = splitByShifting<52>(mantissa(a));
        LogReduction twice = reduceForLog(hi, lo);
        twice.n = e + 1;
        return twice;
    }
    const Extended y = 2 * a;
    const auto [hi, lo] = splitByScaling<32>(y);
    // Cutting the fraction here drops about 1/(8 a^3): at a = 2^18 that is 2^-57 beside a sum of
    // 2^19, far below the last of 64 bits. The next case keeps one more level, for a from 2^11 on.
    if (e >= 18) return reduceForLog(hi, lo + One / y);
    if (e >= 11) return reduceForLog(hi, lo + One / (y + One / y));
    return reduceForLog(hi, lo + One / (sqrtExt(One > 0 ? a * a + 1 : (a - 1) * (a + 1)) + a));
}

// The coefficients are close to those of asin x, but with alternating signs; each set ends with
// the x^3 term, near -1/6.
constexpr series::OddNearZero asinhNearZero{{f80(0x3FF9, 0xF8DB343A637318E8), f80(0xBFFA, 0xB6DB6DA49D1129BE),
                                             f80(0x3FFB, 0x9999999999873740), f80(0xBFFC, 0xAAAAAAAAAAAAAAA2)},
                                            {f80(0x3FFB, 0x999998F9999A2624), f80(0xBFFC, 0xAAAAAAAAAAAA81F4)},
                                            {f80(0xBFFC, 0xAAAAAAAAA4E81B4F)}};

// The two leading constants are short heads of -1/6 and 3/40, and the last two entries of the list
// are what those heads leave over, in reverse order. The head of 3/40 was rounded up to about
// 0.0750122, so its rest is negative, about -0.0000122.
constexpr series::Split<20> asinhBelowHalf{
    f80(0xBFFC, 0xAAA0000000000000),
    f80(0x3FFB, 0x99A0000000000000),
    {f80(0x3FF2, 0xC9FD6FAFCA065956), f80(0xBFF4, 0xDA3C78A1EE10AEEB), f80(0x3FF5, 0xF35A46E95BC481A0),
     f80(0xBFF6, 0xC050EAC5B7611B9F), f80(0x3FF6, 0xFA949A9EE7D10B83), f80(0xBFF7, 0x93D963226E9D4700),
     f80(0x3FF7, 0xA776D37FA072B97F), f80(0xBFF7, 0xBBC27127575F33F5), f80(0x3FF7, 0xD332BF3BF70C20A7),
     f80(0xBFF7, 0xEF9B4CAC46A5D68C), f80(0x3FF8, 0x89777282FB20A5DC), f80(0xBFF8, 0x9FEF23ADFCD5B9B2),
     f80(0x3FF8, 0xBD43C3590B394CC2), f80(0xBFF8, 0xE4CCCCC53B2B6DAD), f80(0x3FF9, 0x8E276275F0D8B153),
     f80(0xBFF9, 0xB745D1745AB65679), f80(0x3FF9, 0xF8E38E38E37A660C), f80(0xBFFA, 0xB6DB6DB6DB6D7CDF),
     f80(0xBFEE, 0xCCCCCCCCCCDA1199), f80(0xBFF0, 0xAAAAAAAAAAAAA4F4)}};

// acosh(1 + d) = sqrt(2d) (1 + q), where q is a series in d. This is for d < 2^-9.
Extended acoshShortSeries(Extended d) {
    constexpr std::array c{f80(0x3FF3, 0x8DAF81641FDBBD0C), f80(0xBFF4, 0xB7459D8AB016D1DF),
                           f80(0x3FF5, 0xF8E38E2CE9BD3DC5), f80(0xBFF7, 0xB6DB6DB6DAA3489A),
                           f80(0x3FF9, 0x99999999999991FC), f80(0xBFFB, 0xAAAAAAAAAAAAAAAB)};
    const Extended q = series::paired(d, d * d, c);
    // 2d is exact, and the small correction is added last, to the product and the root already
    // summed.
    const auto [root, correction] = correctedRoot(2 * d);
    return correction + (q * (root + correction) + root);
}

// For 2^-9 <= d < 1/4.
Extended acoshLongSeries(Extended d) {
    // Heads of -1/12 and 3/160, with their rests at the end of the list. The powers are those of d
    // itself, not of its square.
    constexpr series::Split<14> c{
        f80(0xBFFB, 0xAAB0000000000000),
        f80(0x3FF9, 0x99A0000000000000),
        {f80(0x3FE8, 0x91554E2C4D5A887B), f80(0xBFEA, 0x982DD8FF30AF193D), f80(0x3FEB, 0xCA8F37D942DDC7F5),
         f80(0xBFEC, 0xEE295C159CA77461), f80(0x3FEE, 0x896152B0B2798ECD), f80(0xBFEF, 0x9FED354B60B23F86),
         f80(0x3FF0, 0xBD43A3967B917D2D), f80(0xBFF1, 0xE4CCCB455FF1265E), f80(0x3FF3, 0x8E27626F5B60166A),
         f80(0xBFF4, 0xB745D17431B06DD9), f80(0x3FF5, 0xF8E38E38E2CCB7CA), f80(0xBFF7, 0xB6DB6DB6DB6C967F),
         f80(0xBFEC, 0xCCCCCCCCCCEE51BB), f80(0x3FEE, 0xAAAAAAAAAAAABBE2)}};
    const auto [qh, ql] = c.aligned(series::powersOf(d, splitByScaling<52>(d)));
    const auto [root, correction] = correctedRoot(2 * d);
    const Extended s = root + correction;
    return s + (qh + ql) * s;
}

} // namespace

Extended asinhExt(Extended x) {
    const int e = exponentOf(x);
    if (e < -7) return asinhNearZero(x);
    if (e < -1) return asinhBelowHalf.odd(x, splitByScaling<53>(x));
    // Infinities and NaNs have to leave before reducedSum, which takes the mantissa of a large
    // argument.
    if (!isFinite(x)) return x + x;

    // The logarithm is taken for |x|, since x + sqrt(x^2 + 1) would cancel for a negative x. For x
    // = -0.75 the sum is 0.75 + 1.25 = 2, and the result -ln 2.
    const LogReduction w = reducedSum<1>(abs(x));
    const auto [lnHi, lnLo] = logRecipLnTableB[w.k];
    const Extended linear = (w.hi + lnLo) + (w.lo + lnHi);
    return negatedIf(signBit(x), w.n * ln2Ext + (logCurvature(w.hi + w.lo) + linear));
}

Extended acoshExt(Extended x) {
    // This comes first because x < 1 is false for a NaN.
    if (isNan(x)) return x + x;
    if (x < 1) return invalidExt();
    if (!isFinite(x)) return x;
    // At x = 1.25 the root is 0.75 and the sum 2, so the result is ln 2. Closer to 1 the logarithm
    // would approach 0 and lose relative accuracy, hence the series in d.
    if (x >= 1.25L) return logOfReduced(reducedSum<-1>(x));
    // Exact for 1 <= x < 1.25, so the series start from an unrounded d.
    const Extended d = x - 1;
    if (isZero(d)) return 0;
    return exponentOf(d) < -9 ? acoshShortSeries(d) : acoshLongSeries(d);
}

} // namespace nux
