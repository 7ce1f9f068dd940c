// Log1p, in double precision for both types and all tiers.
//
// ln(1 + x) = k ln2 - ln q + ln(1 + v), where 1 + x = 2^k m, q is a short reciprocal of m from a table, and
// v = m q - 1 is formed from x itself, so that the rounding of 1 + x does no harm. Below |x| = 0.0713 three series in x
// take over, each shorter than the one before.
#include "explog/banded.h"
#include "tables/log_recip.h"

namespace nux {
namespace {

constexpr double oneIsLost = 0x1p55; // from here on 1 + x is taken for x

// ---- By the table ----

// ln(1 + x) = (v.hi + head) + v.lo + kLo + tableLo + (even + odd) w, with w = v^2.
template <class V> struct Terms {
    HiLo<V> v;
    V head, kLo, tableLo, even, odd, w;

    V sum() const { return (v.hi + head) + ((((even + odd) * w + v.lo) + kLo) + tableLo); }
    V quickSum() const { return (v.hi + head) + ((v.lo + (even * w + odd * w)) + (tableLo + kLo)); }
};

template <class V> auto cellOf(V u) { return (bits(u) >> 44) & 255U; }

template <class V> V reciprocalOf(V u) { return toDouble(lookup(logRecipTable, cellOf(u))); }

// For u near 1 + x, and the v that belongs to its cell.
template <class V> Terms<V> termsOf(V u, HiLo<V> v) {
    constexpr double ln2Hi = f64(0x3FE62E42FEE00000); // 32 bits, so that the head is exact
    constexpr double ln2Lo = f64(0x3DEA39EF35793C76);
    constexpr std::array even{f64(0xBFC5555F7BD1FCD4), f64(0xBFCFFFFFFFFE169D), -0.5};
    constexpr std::array odd{f64(0x3FC999A24CDB6ABC), f64(0x3FD555555554D0DF)};

    const V k = toDouble(exponentOf(u));
    const auto [hi, lo] = lookup(logRecipLnTableB, cellOf(u));
    const V whole = v.hi + v.lo;
    const V w = whole * whole;
    return {v, k * ln2Hi + hi, k * ln2Lo, lo, horner(w, even), horner(w, odd) * whole, w};
}

// For -1 < x < 2^55.
template <class V> Terms<V> termsOfOnePlus(V x) {
    const V u = 1.0 + x;
    const V q = reciprocalOf(u) * inverseBinade(u); // with the factor 2^-k
    const auto [xHi, xLo] = split<21>(x);
    const V t = xHi * q + (q - 1.0);
    const V rest = xLo * q;
    const V vHi = ((t + rest) + 0x1p32) - 0x1p32; // a multiple of 2^-20
    return termsOf(u, {vHi, rest + (t - vHi)});
}

double ofHuge(double x) {
    const double q = reciprocalOf(x);
    const auto [mHi, mLo] = split<21>(mantissa(x));
    return termsOf(x, {mHi * q - 1.0, mLo * q}).sum();
}

// ---- By series ----

// x rounded to about 21 bits.
template <class V> V roundedHead(V x) { return x * (0x1p32 + 1) - x * 0x1p32; }

// x + x^2 b with b = -1/2 + x/3 - ..., where both x^2 and b are carried in two parts.
template <class V> V longSeries(V x) {
    constexpr double thirdHi = f64(0x3FD5555500000000); // the last of the odd coefficients is the rest of 1/3
    constexpr std::array odd{f64(0x3FB3FFB2AC7A39A4), f64(0x3FB74544A220006F), f64(0x3FBC71C7998FE202),
                             f64(0x3FC24924922CA0F5), f64(0x3FC9999999999FC9), f64(0x3E75555555453A31)};
    constexpr std::array even{f64(0xBFB29D524F0060E0), f64(0xBFB554A46FBCEC87), f64(0xBFB9999A57DF52CC),
                              f64(0xBFBFFFFFFF91931E), f64(0xBFC55555555565F1), f64(0xBFCFFFFFFFFFFFFE)};
    const V xHi = roundedHead(x);
    const V xLo = x - xHi;
    const V s = x * x;

    const V lead = thirdHi * xHi - 0.5;
    const V rest = thirdHi * xLo + (horner(s, even) * s + horner(s, odd) * x);
    const V bHi = roundedHead(lead + rest);
    const V bLo = (lead - bHi) + rest;

    const V square = xHi * xHi;
    const V cross = (x + xHi) * xLo;
    const V sHi = roundedHead(square + cross);
    const V sLo = (square - sHi) + cross;
    return (sHi + sLo) * bHi + (xHi + (xLo + bLo * s));
}

// The heads of x and of x^2/2 are subtracted exactly.
template <class V> V middleSeries(V x) {
    constexpr std::array odd{f64(0x3FBC756A566CE20D), f64(0x3FC2492478D1D116), f64(0x3FC99999999A2B21),
                             f64(0x3FD5555555555555)};
    constexpr std::array even{f64(0xBFB99D9A03A0403E), f64(0xBFBFFFFFB94B8A57), f64(0xBFC5555555566AD6),
                              f64(0xBFCFFFFFFFFFFFFC)};
    const auto [xHi, xLo] = split<21>(x);
    const auto [sHi, sRest] = split<21>(xHi * xHi);
    const V sLo = (x + xHi) * xLo + sRest;
    const V s = x * x;
    const V higher = (horner(s, odd) * x + horner(s, even) * s) * s;
    return (xHi + sHi * -0.5) + ((xLo + higher) + sLo * -0.5);
}

template <class V> V shortSeries(V x) {
    constexpr std::array odd{f64(0x3FC99999A199B4B4), f64(0x3FD5555555555555)};
    constexpr std::array even{f64(0xBFD0000003555556), -0.5};
    const V s = x * x;
    return (horner(s, odd) * s + horner(s, even) * x) * x + x;
}

struct Log1pMethod {
    template <class V> static auto isRare(V x) {
        return outside(highWord(x), highWord(banded::identityLimit), highWord(oneIsLost)) &&
               outside(highWord(x), highWord(-banded::identityLimit), highWord(-1.0));
    }

    // A band is computed only if some lane lies in it. None overflows on the lanes of another.
    template <class V> static V inCommonBands(V x) {
        const auto below = [&](double limit) { return magnitudeWord(x) < magnitudeWord(limit); };
        const auto inSeries = below(0.0712890625);
        V y = all(inSeries) ? x : termsOfOnePlus(x).sum();
        if (!any(inSeries)) return y;
        if (const auto band = inSeries && !below(0x1p-6); any(band)) y = select(band, longSeries(x), y);
        if (const auto band = below(0x1p-6) && !below(0x1p-13); any(band)) y = select(band, middleSeries(x), y);
        if (const auto band = below(0x1p-13); any(band)) y = select(band, shortSeries(x), y);
        return y;
    }

    static Element<double> ofRare(double x) {
        if (isZero(x)) return {x};
        if (isNan(x)) return {x + x};
        if (x == -1.0) return {-infinity<double>, statusSingularity};
        if (x < -1.0) return {defaultNan<double>, statusDomain};
        if (x < oneIsLost) return {x - opaque(banded::tiny) * banded::tiny};
        return {isInf(x) ? x : ofHuge(x)};
    }
};

template <class T> struct Log1p : banded::Quick<Log1pMethod, T> {
    template <class V> static auto refused(V x) { return outside(highWord(x), highWord(T(2)), highWord(T(oneIsLost))); }

    template <Doubles V> static V formula(V x) { return termsOfOnePlus(x).quickSum(); }
    template <Floats V> static V formula(V x) { return toFloat(formula(toDouble(x))); }
};

} // namespace

struct Log1p_32f_A11 : Log1p<float> {};
struct Log1p_32f_A21 : Log1p<float> {};
struct Log1p_32f_A24 : Log1p<float> {};
struct Log1p_64f_A26 : Log1p<double> {};
struct Log1p_64f_A50 : Log1p<double> {};
struct Log1p_64f_A53 : Log1p<double> {};

template struct Body<Log1p_32f_A11>;
template struct Body<Log1p_32f_A21>;
template struct Body<Log1p_32f_A24>;
template struct Body<Log1p_64f_A26>;
template struct Body<Log1p_64f_A50>;
template struct Body<Log1p_64f_A53>;

} // namespace nux
