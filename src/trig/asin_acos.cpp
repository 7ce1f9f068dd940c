// Asin and Acos. Both work on a = |x|, through asin v = v + v z P(z), with z = v^2 <= 1/4.
//
// A small lane has v = a. A large one, beyond 1/2, has v = sqrt((1 - a)/2), and asin a = pi/2 - 2 asin v. Every lane
// computes the root, and masks choose. The cheaper tiers round v; A24 and A53 carry it, and pi, in two parts.
#include "frame/member.h"
#include "methods/angle.h"
#include "methods/rsqrt.h"
#include "simd/extended.h"

namespace nux {
namespace {

using namespace inverse;

// ---- The ends of the domain, and beyond ----

// A member supplies formula(x) for |x| < 1, and atOne(x) for x = +-1.
template <class M, class T> struct UnitDomain : Unary<T> {
    static constexpr Modes modes = roundToNearest;
    using Loop = Blocks<32 / sizeof(T), SecondFormula, PaddedTail>;
    static constexpr int lanes = 8;
    static constexpr bool signalsOnX87 = true; // a domain error raises the invalid flag of both units

    template <class V> static auto refused(V x) { return magnitudeWord(x) >= magnitudeWord(T{1}); }

    template <class V> static V ofNan(V x) { return x; } // a signalling NaN stays signalling

    template <class V> static V secondFormula(V x) {
        const V outer = select(abs(x) == T{1}, M::atOne(x), defaultNan<T>);
        const V y = select(refused(x), outer, M::formula(onlyIf(!refused(x), x)));
        return select(isNan(x), M::ofNan(onlyIf(isNan(x), x)), y);
    }

    static NuxStatus warning(T x) {
        if (isNan(x) || abs(x) <= 1) return statusOk;
        if constexpr (M::signalsOnX87) discard(toExtended(std::numeric_limits<T>::signaling_NaN()));
        return statusDomain;
    }
};

template <class M, class T> struct Asin : UnitDomain<M, T> {
    template <class V> static V atOne(V x) { return orBits(signOf(x), halfPi<T>); }
};

template <class M, class T> struct Acos : UnitDomain<M, T> {
    template <class V> static V atOne(V x) { return onlyIf(signBit(x), V(pi<T>)); }
};

// ---- The reduction ----

// z of a large lane, where it is exact. In a small lane it is still positive, so its root raises no flag.
template <class V> V halfComplement(V a) { return (Lane<V>(1) - a) * Lane<V>(0.5); }

// z of either kind of lane: the two meet at a = 1/2.
template <class V> V reducedSquare(V a) { return min(a * a, halfComplement(a)); }

// -2 factor sqrt(u), from the estimate and one Newton step.
template <class V> V estimatedRoot(V u, float factor = -0.5F) {
    const V y = rsqrtEstimate(u);
    const V t = u * y;
    return (y * t - 3.0F) * (t * factor);
}

// acos x = factor asin v + base, for the four kinds of lane.
template <class Truth, class V> V acosFactor(Truth large, V x) {
    return xorBits(select(large, V(2), V(-1)), signOf(x));
}
template <class Truth, class V> V acosBase(Truth large, V x, Lane<V> quarterTurn = halfPi<V>) {
    return select(large, onlyIf(signBit(x), V(2 * quarterTurn)), quarterTurn);
}

// asin x from w = asin v.
template <class Truth, class V> V asinFrom(V w, Truth large, V x) {
    return orBits(w * select(large, V(-2), V(1)) + onlyIf(large, V(halfPi<V>)), signOf(x));
}

// asin v with the root correctly rounded.
template <class V, class C> V reducedAsin(V a, const C& p) {
    const V v = min(sqrt(halfComplement(a)), a);
    return seriesTail(reducedSquare(a), p) * v + v;
}

// ---- The coefficients that two members share ----

constexpr auto shortSeries = std::array{f32(0x3DC15217), f32(0x3E2900F6)};
constexpr auto singleSeries =
    std::array{f32(0x3D2D33ED), f32(0x3CC589DB), f32(0x3D3A4C23), f32(0x3D998079), f32(0x3E2AAAE6)};

// ---- Double precision, A26 and A50 ----

struct RoundedAsin : Asin<RoundedAsin, double> {
    template <class V> static V formula(V x) {
        constexpr std::array p{f64(0x3FA074CE2CBCC7DF), f64(0xBF90F34C39628E27), f64(0x3F94354494F57A70),
                               f64(0x3F7A6F70A989886B), f64(0x3F88F4FAF7A28C4A), f64(0x3F8C6E8C410E2125),
                               f64(0x3F91C6CEB88CA473), f64(0x3F96E89E3100FCF1), f64(0x3F9F1C72CEB416D5),
                               f64(0x3FA6DB6DB406320E), f64(0x3FB33333333719EB), f64(0x3FC5555555555376)};
        return asinFrom(reducedAsin(abs(x), p), abs(x) > 0.5, x);
    }
};

struct RoundedAcos : Acos<RoundedAcos, double> {
    template <class V> static V formula(V x) {
        constexpr std::array p{f64(0x3FA03E5B5E516DFB), f64(0xBF8884789EFB5918), f64(0x3F92D892CC96EFAF),
                               f64(0x3F831D56BA773964), f64(0x3F8D59EC6E98BFE2), f64(0x3F91BA7CBC3F3A91),
                               f64(0x3F96E9769038BE6D), f64(0x3F9F1C697859C3E2), f64(0x3FA6DB6DD20120F3),
                               f64(0x3FB33333330711A8), f64(0x3FC5555555556E3C)};
        const auto large = abs(x) >= 0.5;
        return reducedAsin(abs(x), p) * acosFactor(large, x) + acosBase(large, x);
    }
};

// ---- Double precision, A53 ----

constexpr double halfPiLo = f64(0x3C91A62633145C07);

// -sqrt(q) in two parts, without a division. The first is exact: both its factors have 21 bits.
template <class V> HiLo<V> negatedRoot(V q) {
    const V y = rsqrtSeed_64f(q);
    const auto [qHi, qLo] = split<21>(q);
    const V e = (qHi * (y * y) - 1.0) + qLo * (y * y);
    return {qHi * -y, (rsqrtSeries<5>(e) * -y) * q + qLo * -y};
}

// asin a in a small lane and -2 asin v in a large one, in two parts; `addend` joins the lower.
template <class Truth, class V> HiLo<V> splitAsin(V a, Truth large, V addend) {
    constexpr std::array p{f64(0x3FA0D60D1986AEC6), f64(0xBF95E9019191BE85), f64(0x3F96825C16316F03),
                           f64(0x3F6D768B20A865AC), f64(0x3F8622CB270118B0), f64(0x3F8755BDEFC292C9),
                           f64(0x3F8CA247EB6664E5), f64(0x3F91C49BD43E63F7), f64(0x3F96E8BE19F6199D),
                           f64(0x3F9F1C71A7CEDD43), f64(0x3FA6DB6DB724FE19), f64(0x3FB333333332DC42),
                           f64(0x3FC5555555555579)};
    const HiLo<V> root = negatedRoot((1.0 - a) * 2.0);
    const V hi = select(large, root.hi, a);
    const V lo = onlyIf(large, root.lo);
    return {hi, (addend + lo) + seriesTail(reducedSquare(a), p) * (hi + lo)};
}

} // namespace

struct Asin_32f_A11 : Asin<Asin_32f_A11, float> {
    template <class V> static V formula(V x) {
        const V a = abs(x);
        const auto large = a > 0.5F;
        const V z = reducedSquare(a);
        const V v = select(large, estimatedRoot(halfComplement(a)), a);
        return asinFrom((horner(z, shortSeries) * z) * v + v, large, x);
    }
};

struct Acos_32f_A11 : Acos<Acos_32f_A11, float> {
    template <class V> static V formula(V x) {
        constexpr float minusRootHalf = f32(0xBF3504F3);
        const V a = abs(x);
        const auto large = a >= 0.5F;
        const V z = reducedSquare(a);
        const V scaled = xorBits(select(large, estimatedRoot(1.0F - a, minusRootHalf), -a), signOf(x)); // factor v
        return acosBase(large, x) + ((horner(z, shortSeries) * z) * scaled + scaled);
    }
};

struct Asin_32f_A21 : Asin<Asin_32f_A21, float> {
    template <class V> static V formula(V x) { return asinFrom(reducedAsin(abs(x), singleSeries), abs(x) >= 0.5F, x); }
};

struct Acos_32f_A21 : Acos<Acos_32f_A21, float> {
    template <class V> static V formula(V x) {
        constexpr std::array p{f32(0x3D4D100E), f32(0x3D23CA80), f32(0x3D9A712E), f32(0x3E2AA7C4)};
        const auto large = abs(x) >= 0.5F;
        return reducedAsin(abs(x), p) * acosFactor(large, x) + acosBase(large, x);
    }
};

// A large lane takes its pi/2 in two halves, the first of them inside the doubling, where it cancels exactly.
struct Asin_32f_A24 : Asin<Asin_32f_A24, float> {
    template <class V> static V formula(V x) {
        constexpr HiLo<float> quarterPi{f32(0x3F490FDA), f32(0x33222168)};
        const V a = abs(x);
        const auto large = a >= 0.5F;
        const V square = halfComplement(a);
        const V root = estimatedRoot(square);
        const V rootHi = head<8>(root);
        const V rootLo = (square - rootHi * rootHi) / (root + rootHi);

        const V tail = seriesTail(reducedSquare(a), singleSeries) * select(large, root, a);
        const V w = (tail + onlyIf(large, rootLo - quarterPi.lo)) + select(large, rootHi - quarterPi.hi / 2, a);
        return orBits(select(large, w * -2.0F + quarterPi.hi, w), signOf(x));
    }
};

struct Acos_32f_A24 : Acos<Acos_32f_A24, float> {
    template <class V> static V formula(V x) {
        constexpr HiLo<float> quarterTurn{f32(0x3FC90FDA), f32(0x33A22168)};
        const V a = abs(x);
        const auto large = a >= 0.5F;
        const V square = halfComplement(a);
        const V root = sqrt(square);
        const V rootHi = head<8>(root);
        const V d = -rootHi - root;
        const V y = rcpEstimate(d);
        const V rootLo = ((rootHi * rootHi - square) * y) * (2.0F - d * y);

        // The base's low part, divided by -factor.
        const V baseLo = select(large, onlyIf(signBit(x), V(quarterTurn.lo)), orBits(signOf(x), quarterTurn.lo));
        const V tail = seriesTail(reducedSquare(a), singleSeries) * min(root, a);
        const V w = (tail + (onlyIf(large, rootLo) - baseLo)) + select(large, rootHi, a);
        return w * acosFactor(large, x) + acosBase(large, x, quarterTurn.hi);
    }
};

struct Asin_64f_A26 : RoundedAsin {};
struct Asin_64f_A50 : RoundedAsin {};
struct Acos_64f_A26 : RoundedAcos {};
struct Acos_64f_A50 : RoundedAcos {};

struct Asin_64f_A53 : Asin<Asin_64f_A53, double> {
    static constexpr bool signalsOnX87 = false;

    template <class V> static V formula(V x) {
        const auto large = abs(x) > 0.5;
        const auto [hi, lo] = splitAsin(abs(x), large, onlyIf(large, V(halfPiLo)));
        const V quarterPi = onlyIf(large, V(pi<V> / 4));
        return orBits((lo + (hi + quarterPi)) + quarterPi, signOf(x));
    }

    template <class V> static V ofNan(V x) { return x + x; }
};

struct Acos_64f_A53 : Acos<Acos_64f_A53, double> {
    static constexpr bool signalsOnX87 = false;

    template <class V> static V formula(V x) {
        const auto large = abs(x) > 0.5;
        const V minusSign = signOf(-x);
        const V baseLo = select(large, onlyIf(signBit(x), V(2 * halfPiLo)), orBits(minusSign, halfPiLo));
        const auto [hi, lo] = splitAsin(abs(x), large, baseLo);
        return xorBits(lo + hi, minusSign) + acosBase(large, x);
    }

    template <class V> static V ofNan(V x) { return xorBits(x + x, -0.0); }
};

template struct Body<Asin_32f_A11>;
template struct Body<Asin_32f_A21>;
template struct Body<Asin_32f_A24>;
template struct Body<Asin_64f_A26>;
template struct Body<Asin_64f_A50>;
template struct Body<Asin_64f_A53>;
template struct Body<Acos_32f_A11>;
template struct Body<Acos_32f_A21>;
template struct Body<Acos_32f_A24>;
template struct Body<Acos_64f_A26>;
template struct Body<Acos_64f_A50>;
template struct Body<Acos_64f_A53>;

} // namespace nux
