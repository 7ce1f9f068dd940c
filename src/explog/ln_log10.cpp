// Ln and Log10: log x = k log 2 + log m, with x = 2^k m. The fast range is every positive normal x.
//
// A11:             a polynomial in m - 1, for m within a factor of sqrt 2 from 1.
// A21, A26, A50:   log m = log c + log(1 + r), with c the nearest point of a table and r = (m - c)/c.
// A24, A53:        log m = -log q + log(1 + r), with q so short a reciprocal of c that r = m q - 1 is exact.
#include "tables/ln_log10.h"
#include "frame/member.h"
#include "methods/domains.h"
#include "simd/extended.h"

namespace nux {
namespace {

struct Natural {
    static Extended x87LogOf2() { return x87Ln2(); }

    template <class V> static V timesLogOfE(V r) { return r; }
};

struct Decimal {
    static Extended x87LogOf2() { return x87Log10Of2(); }

    template <Floats V> static V timesLogOfE(V r) { return r * f32(0x3EDE5BD9); }
    template <Doubles V> static V timesLogOfE(V r) { return r * f64(0x3FDBCB7B1526E50E); }
};

// The k for which x / 2^k lies in [low, 2 low).
template <class V> V exponentFrom(Lane<V> low, V x) {
    const auto k = asSigned(highWord(x) - highWord(low)) >> (Format<V>::fractionBits % 32);
    if constexpr (Floats<V>) return toFloat(k);
    else return toDouble(k);
}

template <class V> struct Cell {
    V point, factor, hi, lo;
};

// The nearest of the points 1 + j/N to the significand of x, and its row of the table.
template <class T, size_t Size, class V> Cell<V> cellOf(const T (&table)[Size][4], V x) {
    constexpr int shift = Format<V>::fractionBits - std::countr_zero(Size - 1);
    const auto j = ((bits(x) & Format<V>::fractionMask) + (Word<V>{1} << (shift - 1))) >> shift;
    const auto row = lookup(table, j);
    return {fromBits((j << shift) + bits(T(1))), row[0], row[1], row[2]};
}

// The logarithm of any x by the x87, under the caller's control word, as log 2 * log2 x.
template <class T> Element<T> x87Log(Extended logOf2, T x) {
    return {T(scaledLog2(logOf2, toExtended(x))), unlessPositive(x)};
}

// 2^23 x or 2^52 x for a positive subnormal x, by shifts, because denormals-are-zero may be on.
template <class T> T normalised(T x) {
    constexpr int fractionBits = Format<T>::fractionBits;
    const int top = int(std::bit_width(bits(x))) - 1;
    return fromBits((bits(x) << (fractionBits - top)) + (Word<T>(top) << fractionBits));
}

template <class T> struct Logarithm : Unary<T> {
    static constexpr Modes modes = roundToNearest;
    using Loop = Blocks<4, RedoLanes>;
    static constexpr int lanes = 8;

    template <class V> static auto refused(V x) { return notPositiveNormal(x); }
};

// A tier supplies logOf2, the multiplier x87LogOf2 of the x87 logarithm, and c with log(1 + r) = r c(r).
template <class Tier> struct PolynomialLog : Logarithm<float> {
    using Loop = Blocks<8, RedoBlock>;
    static constexpr int lanes = 16;

    template <class V> static V formula(V x) {
        constexpr float low = f32(0x3F3504F3); // sqrt(1/2)
        const V m = fromBits(((bits(x) - bits(low)) & Format<V>::fractionMask) + bits(low));
        const V r = m - 1.0F;
        return horner(r, Tier::c) * r + exponentFrom(low, x) * Tier::logOf2;
    }

    static Element<float> special(float x) { return x87Log(Tier::x87LogOf2(), x); }
};

// A tier supplies the table, and c with log(1 + r) = r log e + r^2 c(r). The last row of the table holds log 2; its
// head is so short that the sum of the heads is exact.
template <class Tier, class Base, class T> struct PointLog : Logarithm<T> {
    static constexpr bool addsLowParts = true;

    template <class V> static V formula(V x) {
        constexpr auto& two = Tier::table[std::size(Tier::table) - 1];
        const auto [point, reciprocal, hi, lo] = cellOf(Tier::table, x);
        const V k = exponentFrom(1, x);
        const V r = (mantissa(x) - point) * reciprocal;
        V small = (horner(r, Tier::c) * r) * r;
        if constexpr (Tier::addsLowParts) small = small + (k * two[2] + lo);
        return (small + Base::timesLogOfE(r)) + (k * two[1] + hi);
    }

    static Element<T> special(T x) { return x87Log(Base::x87LogOf2(), x); }
};

// The table holds u q, where the unit u is log e in a few bits; so r = u (m q - 1), and log(m q) = r + correction(r).
// A tier supplies that function, the table, u, log 2 in two parts, the digits of m whose product with u q is exact,
// and `low`: the table takes a significand from 2 low on for half of itself.
template <class Tier, class T> struct SplitLog : Logarithm<T> {
    // log x = head + rLo + tail + correction, where the head is exact.
    template <class V> struct Terms {
        V head, rLo, tail, correction;
    };

    template <class V> static Terms<V> termsOf(V x, V k) {
        const Cell<V> cell = cellOf(Tier::table, x);
        const auto [mHi, mLo] = split<Tier::headDigits>(mantissa(x));
        const V rHi = mHi * cell.factor - Tier::unit;
        const V rLo = mLo * cell.factor;
        return {(k * Tier::logOf2.hi + cell.hi) + rHi, rLo, k * Tier::logOf2.lo + cell.lo, Tier::correction(rHi + rLo)};
    }

    template <class V> static auto nearOne(V, V tail) { return tail == T(0); }

    // Near 1 the head is no greater than rLo, and their sum is exact: there rLo joins the head, elsewhere the tail.
    template <class V> static V sumOf(V x, Terms<V> t) {
        const auto near = Tier::nearOne(x, t.tail);
        return ((t.correction + t.tail) + onlyIf(!near, t.rLo)) + (t.head + onlyIf(near, t.rLo));
    }

    template <class V> static V formula(V x) { return sumOf(x, termsOf(x, exponentFrom(Tier::low, x))); }

    // A tier's logOfScale is the logarithm of the factor by which x is normalised.
    static T ofSubnormal(T x) {
        const T scaled = normalised(x);
        const Terms<T> t = termsOf(scaled, exponentFrom(Tier::low, scaled));
        return (((t.correction + t.tail) + t.rLo) - Tier::logOfScale) + t.head;
    }

    static Element<T> special(T x) {
        if (isZero(x)) return {-infinity<T>, statusSingularity};
        if (unlessPositive(x) == statusDomain) return {defaultNan<T>, statusDomain};
        if (isFinite(x)) return {ofSubnormal(x)};
        discard(opaque(x) * T(1)); // a signalling NaN raises invalid, but stays signalling
        return {x};
    }
};

constexpr double shortLog10OfE = 111.0 / 256;

} // namespace

// ---- Ln ----

struct Ln_32f_A11 : PolynomialLog<Ln_32f_A11> {
    static constexpr float logOf2 = ln2<float>;
    static Extended x87LogOf2() { return Natural::x87LogOf2(); }
    static constexpr auto c =
        std::array{f32(0x3E3623C0), f32(0xBE8B912B), f32(0x3EAC4F2A), f32(0xBEFFACF8), f32(0x3F7FFD83)};
};

struct Ln_32f_A21 : PointLog<Ln_32f_A21, Natural, float> {
    static constexpr auto& table = lnTable65_32f_A21;
    static constexpr auto c = std::array{f32(0x3EAAAC04), f32(0xBF0000C0)};
};

struct Ln_32f_A24 : SplitLog<Ln_32f_A24, float> {
    static constexpr auto& table = lnTable65_32f_A24;
    static constexpr int headDigits = 10;
    static constexpr float unit = 1;
    static constexpr float low = 1;
    static constexpr HiLo<float> logOf2{f32(0x3F317000), f32(0x3805FDF4)};

    template <class V> static V correction(V r) { return (horner(r, -0.25F, f32(0x3EAAAAAB), -0.5F) * r) * r; }

    template <class V> static auto nearOne(V x, V) {
        return !outside(bits(x), bits(1 - 0x1p-7F) + 1, bits(1 + 0x1p-6F));
    }

    static Element<float> special(float x) {
        if (signBit(x) || !isSubnormal(x)) return x87Log(Natural::x87LogOf2(), x);
        const float scaled = normalised(x);
        return {sumOf(scaled, termsOf(scaled, exponentFrom(low, scaled) - 23))};
    }
};

struct Ln_64f_A50 : PointLog<Ln_64f_A50, Natural, double> {
    static constexpr auto& table = lnTable257_64f;
    static constexpr auto c =
        std::array{f64(0x3FC999A0159DA4B6), f64(0xBFD000035546C299), f64(0x3FD55555555512C8), f64(0xBFDFFFFFFFFFCAAE)};
};

struct Ln_64f_A26 : PointLog<Ln_64f_A26, Natural, double> {
    static constexpr auto& table = lnTable257_64f;
    static constexpr auto c = std::array{Ln_64f_A50::c[2], Ln_64f_A50::c[3]};
    static constexpr bool addsLowParts = false;
};

struct Ln_64f_A53 : SplitLog<Ln_64f_A53, double> {
    static constexpr auto& table = lnTable513_64f;
    static constexpr int headDigits = 21;
    static constexpr double unit = 1;
    static constexpr double low = f64(0x3FE7FC0000000000);
    static constexpr HiLo<double> logOf2{f64(0x3FE62E42FEFA3800), f64(0x3D2EF35793C76730)};
    static constexpr double logOfScale = f64(0x404205966F2B4F12);

    template <class V> static V correction(V r) {
        constexpr std::array c{f64(0x3FC9999B39037E04), f64(0xBFD00000D588D052), f64(0x3FD555555555512A),
                               f64(0xBFDFFFFFFFFFFCA9)};
        return (horner(r, c) * r) * r;
    }
};

// ---- Log10 ----

struct Log10_32f_A11 : PolynomialLog<Log10_32f_A11> {
    static constexpr float logOf2 = f32(0x3E9A209B);
    static Extended x87LogOf2() { return logOf2; } // the float constant, and not the x87's own
    static constexpr auto c =
        std::array{f32(0x3D9E345A), f32(0xBDF273ED), f32(0x3E15AA79), f32(0xBE5E13BA), f32(0x3EDE59AF)};
};

struct Log10_32f_A21 : PointLog<Log10_32f_A21, Decimal, float> {
    static constexpr auto& table = log10Table65_32f_A21;
    static constexpr auto c = std::array{f32(0x3E143E89), f32(0xBE5E5D26)};
};

struct Log10_32f_A24 : SplitLog<Log10_32f_A24, float> {
    static constexpr auto& table = log10Table129_32f_A24;
    static constexpr int headDigits = 9;
    static constexpr float unit = shortLog10OfE;
    static constexpr float low = f32(0x3F3F8000);
    static constexpr HiLo<float> logOf2{0.3125F, f32(0xBC3BECAF)};
    static constexpr float logOfScale = f32(0x40DD8EDE);

    template <class V> static V correction(V r) {
        return horner(r, f32(0xC04498E8), f32(0x3FE3509F), f32(0xBF93D797), f32(0x3AD3D366)) * r;
    }
};

struct Log10_64f_A50 : PointLog<Log10_64f_A50, Decimal, double> {
    static constexpr auto& table = log10Table257_64f;
    static constexpr auto c =
        std::array{f64(0x3FB63C6841B96ED4), f64(0xBFBBCB80DF8C56D7), f64(0x3FC287A7636F0131), f64(0xBFCBCB7B1526B6BB)};
};

struct Log10_64f_A26 : PointLog<Log10_64f_A26, Decimal, double> {
    static constexpr auto& table = log10Table257_64f;
    static constexpr auto c = std::array{Log10_64f_A50::c[2], Log10_64f_A50::c[3]};
    static constexpr bool addsLowParts = false;
};

struct Log10_64f_A53 : SplitLog<Log10_64f_A53, double> {
    static constexpr auto& table = log10Table513_64f;
    static constexpr int headDigits = 22;
    static constexpr double unit = shortLog10OfE;
    static constexpr double low = 1;
    static constexpr HiLo<double> logOf2{f64(0x3FD34413509F7800), f64(0x3D1FEF311F12B358)};
    static constexpr double logOfScale = f64(0x402F4E9F6303263E);

    template <class V> static V correction(V r) {
        constexpr std::array c{f64(0x4016ABA0F9751EC1), f64(0xC008930AAC7D7C50), f64(0x3FFC6A02DC962E0F),
                               f64(0xBFF27AF2DC77AF28), f64(0x3F5A7A6CBF2E4108)};
        return horner(r, c) * r;
    }
};

template struct Body<Ln_32f_A11>;
template struct Body<Ln_32f_A21>;
template struct Body<Ln_32f_A24>;
template struct Body<Ln_64f_A26>;
template struct Body<Ln_64f_A50>;
template struct Body<Ln_64f_A53>;
template struct Body<Log10_32f_A11>;
template struct Body<Log10_32f_A21>;
template struct Body<Log10_32f_A24>;
template struct Body<Log10_64f_A26>;
template struct Body<Log10_64f_A50>;
template struct Body<Log10_64f_A53>;

} // namespace nux
