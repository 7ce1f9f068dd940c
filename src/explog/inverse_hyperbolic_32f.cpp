// Asinh, Acosh and Atanh, single precision.
//
//   asinh a = ln(a + sqrt(a^2 + 1))     acosh x = ln(x + sqrt(x^2 - 1))     atanh a = ln((1 + a)/(1 - a)) / 2
//
// with a = |x|. Near the zero of each function, where that would cancel, a polynomial takes over; Asinh and Acosh of
// A24 go to double precision instead, for a whole block if any a <= 4. Where a^2 would overflow the result is ln 2a.
#include "frame/member.h"
#include "methods/domains.h"
#include "tables/inverse_hyperbolic.h"

namespace nux {
namespace {

// ln(1 + f)/f on [0, 1), for A21.
constexpr auto lnQuotient = std::array{f32(0xBC09035D), f32(0x3D323945), f32(0xBDDB04BE), f32(0x3E353C09),
                                       f32(0xBE7AAE38), f32(0x3EAA5BDF), f32(0xBEFFFC6F), f32(0x3F7FFFFD)};

// The exponent of t is ignored here, so the caller has to add its share. The factor f makes the
// result exactly 0 for a power of two.
template <class V, size_t K> V lnOfMantissa(V t, const std::array<float, K>& quotient) {
    const V f = mantissa(t) - 1.0F;
    return horner(f, quotient) * f;
}

template <class V> struct Centred {
    V e, f;
};

// t = 2^e (1 + f), where 1 + f stays below the significand `limit`, which is near sqrt(2).
template <class V> Centred<V> centred(V t, float limit) {
    // Taking off the bits of limit/2 moves the start of each binade there, and the arithmetic
    // shift gives a negative e below it. With a limit near sqrt(2), t = 3 gives e = 2 and the
    // significand 0.75, so f = -0.25.
    const auto moved = bits(t) - bits(limit / 2);
    return {toFloat(asSigned(moved) >> 23), fromBits((moved & Format<V>::fractionMask) + bits(limit / 2)) - 1.0F};
}

// a + a^3 P(a^2): the small term is added to a last, and where a^2 underflows the result is a
// itself.
template <class V, size_t K> V oddSeries(V a, const std::array<float, K>& c) {
    return (horner(a * a, c) * (a * a)) * a + a;
}

// By the bits, so that a quiet NaN raises no flag.
template <class V> auto below(V a, float limit) { return magnitudeWord(a) < magnitudeWord(limit); }
// The word of a NaN exceeds that of a finite limit, so a NaN counts as above it.
template <class V> auto above(V a, float limit) { return magnitudeWord(a) > magnitudeWord(limit); }

// One refused lane sends its whole block to secondFormula, which must therefore also be right for
// the lanes that refused accepts.
struct Family : Unary<float> {
    static constexpr Modes modes = roundToNearest;
    using Loop = Blocks<8, SecondFormula, PaddedTail>;
    static constexpr int lanes = 16;
};

// ---- Asinh and Acosh of A11 and A21. A tier supplies ln(t, n) = ln(2^n t). ----

template <class Tier> struct Asinh : Family {
    // The square of 2^64 is 2^128, just past the float range. Infinities and NaNs have larger
    // words and are refused too.
    template <class V> static auto refused(V x) { return magnitudeWord(x) >= magnitudeWord(0x1p64F); }

    template <class V> static V secondFormula(V x) {
        // The factor 2 goes into the exponent as n = 1, because doubling the operand itself could
        // overflow. For 2^64 this gives 65 ln2, about 45.05. The logarithm is positive here, so
        // its sign bit is free for that of x.
        const V large = orBits(Tier::ln(abs(x), 1), signOf(x));
        return select(isFinite(x), select(refused(x), large, Tier::formula(x)), x);
    }
};

// Below 1.5, acosh(1 + d) = sqrt(d) G(d). Outside the domain the root of d < 0 supplies the NaN.
template <class Tier> struct Acosh : Family {
    // Exactly 1 is refused as well, since a root formed from a reciprocal estimate would be 0
    // times infinity there. Negative operands fail through their sign bit.
    template <class V> static auto refused(V x) { return outside(bits(x), bits(1.0F) + 1, bits(0x1p64F)); }

    template <class V> static V formula(V x) {
        // The comparison is signed, so negative operands count as near and reach the root with d <
        // 0.
        const auto near = asSigned(bits(x)) < magnitudeWord(1.5F);
        // One root serves both branches: of x - 1 near 1, of x^2 - 1 elsewhere. For x = 1.25, d =
        // 0.25 and q = 0.5; for x = 2, d = 3 and the result is ln(1.732 + 2), about 1.317.
        const V d = select(near, x, x * x) - 1.0F;
        const V q = Tier::root(d);
        return select(near, horner(d, Tier::nearOne) * q, Tier::ln(q + x, 0));
    }

    template <class V> static V secondFormula(V x) {
        const auto word = asSigned(bits(x));
        // An operand of 1 is masked to +0. Negative ones, with a negative word, stay with formula,
        // which turns them into NaN.
        const V y = select(word >= magnitudeWord(0x1p64F), Tier::ln(x, 1), onlyIf(bits(x) != bits(1.0F), formula(x)));
        return select(word >= magnitudeWord(infinity<float>), x, y);
    }

    static NuxStatus warning(float x) { return unlessAtLeastOne(x); }
};

template <class V> V withExponent(V ofMantissa, V t, int n) {
    return ofMantissa + toFloat(exponentOf(t) + n) * ln2<float>;
}

// ---- Asinh and Acosh of A24: ln(a + sqrt(a^2 + Unit)) ----

// ln(1 + f) = f - s (f - P(s^2)) with s = f/(2 + f).
template <int Unit, class V> V areaAboveFour(V a) {
    // Here a^2 would approach overflow and Unit no longer counts, so the logarithm is taken of a
    // alone and ln2 is added at the end.
    const auto huge = a > f32(0x5F0AC723); // 1e19
    const auto [e, f] = centred(select(huge, a, sqrt(a * a + float(Unit)) + a), f32(0x3FB504F0));
    const V d = f + 2.0F;
    const V estimate = rcpEstimate(d);
    // The quotient f/d with one Newton step folded in: a relative error u of the estimate shrinks
    // to about u^2.
    const V s = (estimate * f) * (2.0F - d * estimate);
    const V z = s * s;
    const V w = z * z;
    const V p = z * (f32(0x3E98F06F) * w + f32(0x3F2AAABD)) + w * f32(0x3ECCAF68);
    // ln2 is split so that e times its 8-bit head is exact. The tail's product joins the small
    // terms, and the large one is added after them.
    return (e * f32(0x3F310000) + (f + (s * (p - f) + e * f32(0x3AE42FF0)))) + onlyIf(huge, ln2<float>);
}

template <int Unit, class V> V wideArea(V narrow) {
    constexpr double ln2Hi = 0xB17217F7p-32; // 64 bits of ln2, in halves whose products with e are exact
    constexpr double ln2Lo = 0xD1CF79ACp-64;
    const auto a = toDouble(narrow);
    const auto t = sqrt(a * a + double(Unit)) + a;
    const auto e = toDouble(exponentOf(t));
    // The index is the top 8 bits of the fraction, so a significand of 1.5 picks entry 128, whose
    // cubic gives the logarithm of the significand.
    return toFloat(horner(mantissa(t), lookup(lnCubicTable256, highWord(t) >> 12 & 255U)) + (e * ln2Hi + e * ln2Lo));
}

// The sign bit is kept in the comparison, so negative operands are refused along with infinities,
// NaNs and 4 itself.
template <class V> auto notAboveFour(V a) { return outside(bits(a), bits(4.0F) + 1, bits(infinity<float>)); }

// ---- Atanh. A tier supplies magnitude(a). ----

template <class Tier> struct Atanh : Family {
    static constexpr NuxStatus reportedLast = statusSingularity;

    template <class V> static auto refused(V x) { return magnitudeWord(x) >= magnitudeWord(1.0F); }

    template <class V> static V formula(V x) { return orBits(Tier::magnitude(abs(x)), signOf(x)); }

    // The poles give an infinity with the sign of x, a NaN passes through, and other operands
    // beyond the poles give the default NaN.
    template <class V> static V secondFormula(V x) {
        const auto atPole = magnitudeWord(x) == magnitudeWord(1.0F);
        const V beyond = select(atPole, copySign(infinity<float>, x), select(isNan(x), x, defaultNan<float>));
        return select(refused(x), beyond, formula(x));
    }

    static NuxStatus warning(float x) { return unlessBetweenPoles(x); }
};

} // namespace

struct Asinh_32f_A11 : Asinh<Asinh_32f_A11> {
    template <class V> static V ln(V t, int n) {
        // A quartic in the significand itself, without a factor that vanishes at 1. It suits this
        // tier's formula, which calls it only above a = 1.2, where the result exceeds 1.
        constexpr std::array c{f32(0xBD984132), f32(0x3F0D2861), f32(0xBFD8E6F1), f32(0x40420A5E), f32(0xBFE83DE8)};
        return withExponent(horner(mantissa(t), c), t, n);
    }

    template <class V> static V formula(V x) {
        constexpr std::array c{f32(0xBC43529D), f32(0x3D66E497), f32(0xBE26F09F)};
        const V a = abs(x);
        const V s = a * a + 1.0F;
        // s times the estimate of 1/sqrt(s) stands for the root, with no refining step.
        return orBits(select(a > f32(0x3F99999A), ln(s * rsqrtEstimate(s) + a, 0), oddSeries(a, c)), signOf(x));
    }
};

struct Asinh_32f_A21 : Asinh<Asinh_32f_A21> {
    // The Acosh and Atanh of A21 use this logarithm too, so a change here reaches all three
    // functions.
    template <class V> static V ln(V t, int n) { return withExponent(lnOfMantissa(t, lnQuotient), t, n); }

    template <class V> static V formula(V x) {
        constexpr std::array c{f32(0x3B073C0B), f32(0xBC249944), f32(0x3CC55BF8),
                               f32(0xBD2F6A55), f32(0x3D9913EF), f32(0xBE2AA775)};
        const V a = abs(x);
        return orBits(select(above(a, 1.0F), ln(sqrt(1.0F + a * a) + a, 0), oddSeries(a, c)), signOf(x));
    }
};

struct Asinh_32f_A24 : Family {
    using Loop = Blocks<8, SecondFormula>;

    template <class V> static auto refused(V x) { return notAboveFour(abs(x)); }

    template <class V> static V formula(V x) { return orBits(areaAboveFour<1>(abs(x)), signOf(x)); }

    template <class V> static V secondFormula(V x) {
        // Below 2^-27 the cubic term is far under half a unit in the last place, so x is the
        // result. Taking it directly also avoids forming 1 + a, which would lose the low bits of
        // a.
        const V y = select(magnitudeWord(x) < magnitudeWord(0x1p-27F), x, orBits(wideArea<1>(abs(x)), signOf(x)));
        return select(isFinite(x), y, quieted(x));
    }
};

struct Acosh_32f_A11 : Acosh<Acosh_32f_A11> {
    static constexpr auto nearOne = std::array{f32(0x3CB0D29D), f32(0xBDEF95EC), f32(0x3FB50431)};

    template <class V> static V root(V d) {
        const V r = rsqrtEstimate(d);
        const V u = d * r;
        // A Newton step for the root: u (3 - r u)/2. With d = 4 and r = 0.49, u = 1.96 and the
        // result is 1.9988.
        return ((r * u - 3.0F) * u) * -0.5F;
    }

    template <class V> static V ln(V t, int n) {
        constexpr std::array c{f32(0xBD96D14A), f32(0x3E819B22), f32(0xBEF8E7C0), f32(0x3F7FE57C)};
        return withExponent(lnOfMantissa(t, c), t, n);
    }
};

struct Acosh_32f_A21 : Acosh<Acosh_32f_A21> {
    static constexpr auto nearOne =
        std::array{f32(0x3AE6775B), f32(0xBBF69D71), f32(0x3CD8B74A), f32(0xBDF159F9), f32(0x3FB504F3)};

    template <class V> static V root(V d) { return sqrt(d); }
    template <class V> static V ln(V t, int n) { return Asinh_32f_A21::ln(t, n); }
};

struct Acosh_32f_A24 : Family {
    using Loop = Blocks<8, SecondFormula>;

    template <class V> static auto refused(V x) { return notAboveFour(x); }

    template <class V> static V formula(V x) { return areaAboveFour<-1>(x); }

    template <class V> static V secondFormula(V x) {
        const V y = select(isFinite(x), wideArea<-1>(x), x);
        // NaNs are sorted out first, because the signed comparison would also catch those with the
        // sign bit set. It sends every other operand below 1, negative ones included, to a quiet
        // NaN.
        return select(isNan(x), quieted(x), select(asSigned(bits(x)) < magnitudeWord(1.0F), f32(0x7FFFFFFF), y));
    }

    static NuxStatus warning(float x) { return unlessAtLeastOne(x); }
};

struct Atanh_32f_A11 : Atanh<Atanh_32f_A11> {
    template <class V> static V magnitude(V a) {
        constexpr std::array series{f32(0x3E87228D), f32(0x3EA7E935)};
        // The factor 1/2 is already in these coefficients, so the exponent is multiplied by ln2/2.
        // For a = 0.5, q is about 3 and the sum is 0.203 + 0.347.
        constexpr std::array halfLn{f32(0x3CA74991), f32(0xBDA04A53), f32(0x3E1C93FD), f32(0xBE7E6923),
                                    f32(0x3EFFFC25)};
        const V q = (a + 1.0F) * rcpEstimate(1.0F - a);
        return select(below(a, 0.5F), oddSeries(a, series),
                      lnOfMantissa(q, halfLn) + toFloat(exponentOf(q)) * (ln2<float> / 2));
    }
};

struct Atanh_32f_A21 : Atanh<Atanh_32f_A21> {
    template <class V> static V magnitude(V a) {
        constexpr std::array series{f32(0x3E3AAE01), f32(0x3DA831EB), f32(0x3E16458A), f32(0x3E4C9296),
                                    f32(0x3EAAAB33)};
        return select(below(a, 0.5F), oddSeries(a, series), Asinh_32f_A21::ln((a + 1.0F) / (1.0F - a), 0) * 0.5F);
    }
};

struct Atanh_32f_A24 : Atanh<Atanh_32f_A24> {
    // Below 0.75: atanh a = atanh g + atanh u, with g = 0.6875 above 0.6 and g = 0 up to there.
    template <class V> static V bySeries(V a) {
        constexpr std::array r{f32(0x3E962D3E), f32(0xBDBE62C3), f32(0x3E189A6D), f32(0x3DCE3ED3),
                               f32(0x3E13480A), f32(0x3E4CC1AA), f32(0x3EAAAAC0)};
        const auto shifted = above(a, f32(0x3F19999A));
        const V g = onlyIf(shifted, 0.6875F);
        // This is (a - g)/(1 - a g), which is a itself for g = 0. For a = 0.7 it is about 0.0241,
        // and above 0.6 it stays below 0.15 in magnitude.
        const V u = (g - a) / (a * g - 1.0F);
        // atanh g is added as a tail and then a head. Where g = 0 the added +0 still matters: a =
        // 0 makes u = -0, which must become +0 before the sign of x is merged in.
        return (oddSeries(u, r) + onlyIf(shifted, f32(0xB27CD082))) + onlyIf(shifted, f32(0x3F57DBEC));
    }

    template <class V> static V byLogarithm(V a) {
        constexpr std::array q{f32(0xBD1E93F2), f32(0x3D861D15), f32(0xBD8815F8), f32(0x3D90F40B), f32(0xBDA9FDAC),
                               f32(0x3DCCD4BE), f32(0xBE00028C), f32(0x3E2AAAA4), f32(0xBE7FFFFB), 0.5F};
        // The argument equals (1 + a)/(1 - a). For a = 0.75 it is 7, so e = 3 and f = -0.125.
        const auto [e, f] = centred((a + a) / (1.0F - a) + 1.0F, f32(0x3FB504F3));
        // The halving is built into q and into both parts of ln2/2, whose short head makes its
        // product with e exact.
        return (horner(f, q) * f + e * f32(0x353FBE8E)) + e * f32(0x3EB17200);
    }

    template <class V> static V magnitude(V a) { return select(below(a, 0.75F), bySeries(a), byLogarithm(a)); }
};

template struct Body<Asinh_32f_A11>;
template struct Body<Asinh_32f_A21>;
template struct Body<Asinh_32f_A24>;
template struct Body<Acosh_32f_A11>;
template struct Body<Acosh_32f_A21>;
template struct Body<Acosh_32f_A24>;
template struct Body<Atanh_32f_A11>;
template struct Body<Atanh_32f_A21>;
template struct Body<Atanh_32f_A24>;

} // namespace nux
