// Tan.
//
// x = n pi/2 + r, with |r| <= pi/4, and tan r = P/Q for an odd polynomial P and an even one Q; so tan x is P/Q for an
// even n and -Q/P for an odd one. A24 and A53 finish in the next wider format. The fast range ends at |x| = 10000 in
// single precision and near 128000 in double.
#include "simd/extended.h"
#include "trig/kernels.h"

namespace nux {
namespace {

using namespace circle;

template <class V, class K> V quotient(K k, V p, V q) {
    const auto [numerator, denominator] = swappedIfOdd(k, p, q);
    return numerator / denominator;
}

// In single precision P = r + a1 r^3, and Q is a polynomial in r^2. A24 has the same coefficients as doubles.
constexpr float a1 = f32(0xBDC433B8);
constexpr auto qFloat = std::array{f32(0x3C1F3375), f32(0xBEDBB7AF), 1.0F};

struct FloatTan : OneResultMember<tanScalar_64f, float, FastUpTo<10000.0F>> {
    using Loop = Blocks<4, RedoBlock>;
};

// Blocks of four, but only in pairs: the tail has up to seven elements.
struct PairedBlocks {
    template <class M, class C> static void run(const C& call, Status& status) {
        const size_t inBlocks = call.len - call.len % 8;
        Blocks<4, RedoBlock>::run<M>(C{call.args, inBlocks}, status);
        ScalarTail::run<M, 4, RedoBlock>(call, inBlocks, status);
    }
};

template <class Range> struct DoubleTan : OneResultMember<tanScalar_64f, double, Range> {
    using Loop = Blocks<2, RedoBlock>;
    static constexpr int lanes = 16;
};

// P/r and Q as polynomials in r^2.
constexpr auto pA26 = std::array{f64(0x3F545C936ED9193A), f64(0xBFC079FF5BF6A4DF), f64(0x3FF27E949512AA02)};
constexpr auto qA26 = std::array{f64(0x3F92E825CC67D220), f64(0xBFE072E2E400EC37), f64(0x3FF27E949510E8DE)};
constexpr auto pFull = std::array{f64(0xBEDF637DEA7C0B2C), f64(0x3F66FC6FE2982A7B), f64(0xBFC06B97BF03648A), 1.0};
constexpr auto qFull = std::array{f64(0xBF2B525B10D0A168), f64(0x3F97E7B68D9A55F3), f64(0xBFDD8B2134D70767), 1.0};

template <auto HalfPi, auto P, auto Q> struct PlainDoubleTan : DoubleTan<FastBelow<128000.0625>> {
    template <class V> static V formula(V x) {
        const auto [n, k] = nearestCount(x * twoOverPi<V>);
        const V r = remainder(x, n, HalfPi);
        const V z = r * r;
        return negatedIfOdd(k, quotient(k, horner(z, P) * r, horner(z, Q)));
    }
};

// What double precision contributes to A53, for each of N lanes.
template <int N> struct Prepared {
    std::array<uint64_t, N> k;
    std::array<double, N> rHi, rLo;     // with the sign of the result
    std::array<double, N> pRest, qRest; // the terms that follow the coefficient of z
};

template <class V> Prepared<laneCount<V>> prepare(V x) {
    const V a = abs(x);
    const auto [n, k] = nearestCount(a * twoOverPi<V>);
    const auto [partial, error] = fastTwoDifference(a - n * f64(0x3FF921FB54400000), n * f64(0x3DD0B4611A600000));
    const auto [rHi, rLo] = fastTwoDifference(partial, n * f64(0x3BA3198A2E037073) - error);
    const V z = (rHi + rLo) * (rHi + rLo);
    const V sign = negatedIfOdd(k, signOf(x));

    Prepared<laneCount<V>> lanes;
    store(lanes.k.data(), k);
    store(lanes.rHi.data(), xorBits(rHi, sign));
    store(lanes.rLo.data(), xorBits(rLo, sign));
    store(lanes.pRest.data(), (pFull[0] * z + pFull[1]) * z);
    store(lanes.qRest.data(), (qFull[0] * z + qFull[1]) * z);
    return lanes;
}

struct Fraction {
    Extended numerator, denominator;
};

template <int N> Fraction fractionOf(const Prepared<N>& lanes, int i) {
    const Extended r = Extended(lanes.rHi[i]) + Extended(lanes.rLo[i]);
    const Extended z = r * r;
    const Extended p = r * (1 + z * (Extended(lanes.pRest[i]) + Extended(pFull[2])));
    const Extended q = 1 + z * (Extended(lanes.qRest[i]) + Extended(qFull[2]));
    const bool odd = lanes.k[i] % 2 != 0;
    return {odd ? q : p, odd ? p : q};
}

} // namespace

struct Tan_32f_A11 : FloatTan {
    using Loop = PairedBlocks;

    template <class V> static V formula(V x) {
        const auto [n, k] = nearestCount(x * twoOverPi<V>);
        const V r = negatedIfOdd(k, remainder(x, n, halfPiIn3Floats));
        const V z = r * r;
        const auto [numerator, denominator] = swappedIfOdd(k, (a1 * z + 1.0F) * r, horner(z, qFloat));
        return numerator * rcpEstimate(denominator);
    }
};

struct Tan_32f_A21 : FloatTan {
    template <class V> static V formula(V x) {
        const auto [n, k] = nearestCount(x * twoOverPi<V>);
        const V r = negatedIfOdd(k, remainder(x, n, halfPiIn4Floats));
        const V z = r * r;
        return quotient(k, (a1 * z) * r + r, horner(z, qFloat));
    }
};

struct Tan_32f_A24 : FloatTan {
    template <class V> static V formula(V x) {
        constexpr double a1Wide = f64(0xBFB8867706ED6612);
        constexpr std::array qWide{f64(0x3F83E66EA6AA37F2), f64(0xBFDB76F5E7F08C11), 1.0};
        const auto n = roundToInt(x * twoOverPi<V>);
        const auto r = remainder(toDouble(x), toDouble(n), halfPiIn2Doubles);
        const auto z = r * r;
        return negatedIfOdd(n, toFloat(quotient(n, (a1Wide * r) * z + r, horner(z, qWide))));
    }
};

struct Tan_64f_A26 : PlainDoubleTan<halfPiIn3Doubles, pA26, qA26> {};
struct Tan_64f_A50 : PlainDoubleTan<halfPiIn4Doubles, pFull, qFull> {};

struct Tan_64f_A53 : DoubleTan<FastBelow<128000.0>> {
    static constexpr Modes modes = roundToNearest | x87Extended;
    static constexpr int lanes = 8;

    // One reciprocal serves the two quotients of a pair. A scalar is its own partner.
    template <class V> static V formula(V x) {
        constexpr int count = laneCount<V>;
        const auto prepared = prepare(x);
        std::array<double, count> y;
        unrolled<(count + 1) / 2>([&](auto pair) {
            constexpr int i = 2 * pair;
            constexpr int j = Scalar<V> ? i : i + 1;
            const Fraction first = fractionOf(prepared, i);
            const Fraction second = fractionOf(prepared, j);
            const Extended reciprocal = 1 / (first.denominator * second.denominator);
            y[i] = toDouble((first.numerator * second.denominator) * reciprocal);
            y[j] = toDouble((second.numerator * first.denominator) * reciprocal);
        });
        return load<count>(y.data());
    }
};

template struct Body<Tan_32f_A11>;
template struct Body<Tan_32f_A21>;
template struct Body<Tan_32f_A24>;
template struct Body<Tan_64f_A26>;
template struct Body<Tan_64f_A50>;
template struct Body<Tan_64f_A53>;

} // namespace nux
