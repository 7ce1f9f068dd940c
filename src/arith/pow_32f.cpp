// Pow and Powx, single precision. The tiers are one method.
//
// x^y = e^t with t = y ln x in double precision: ln x = e ln2 + ln c + ln(1 + r) for the nearest c = 1 + j/256, and
// e^t = 2^m * 2^(j/128) * e^r. Blocks finish in single precision, for positive normal x and |t| < 87.33; the special
// routine finishes in double.
#include "arith/pow.h"
#include "tables/exp2.h"
#include "tables/log_recip.h"

namespace nux {
namespace {

template <class D> struct LnTerms {
    D series, ofExponent, ofCell;
};

// For a positive normal x of either precision.
template <class V> LnTerms<Like<double, V>> lnTerms(V x) {
    const auto j = nearestCell<8>(x);
    const auto [lnCell, reciprocal] = lookup(lnRecipTable257, j);
    const auto cell = fromBits((j << 15) + bits(1.0F));
    Like<double, V> offset;
    if constexpr (Floats<V>) offset = toDouble(mantissa(x) - cell);
    else offset = mantissa(x) - toDouble(cell);
    const auto r = offset * reciprocal;
    return {(horner(r, f64(0x3FD55555555512C8), f64(0xBFDFFFFFFFFFCAAE)) * r) * r + r,
            toDouble(exponentOf(x)) * ln2<double>, lnCell};
}

template <class D> struct Reduced {
    Like<uint32_t, D> n; // 128 m + j
    D r;
};

template <class D> Reduced<D> reduce(D t) {
    const D u = t * (128 * invLn2<double>)+shifter<D>;
    return {lowWord(u), t - (u - shifter<D>)*(ln2<double> / 128)};
}

float powElem_32f(float x, float y) {
    constexpr double e23 = f64(0x420226AF33B1FDC1); // e^23: a scale whose logarithm comes off exactly
    const bool scaled = isSubnormal(x);
    const auto [series, ofExponent, ofCell] = lnTerms(scaled ? toDouble(x) * e23 : toDouble(x));
    const double t = toDouble(y) * (((series - (scaled ? 23.0 : 0.0)) + ofExponent) + ofCell);
    if (magnitudeWord(t) > 0x4086232B) return signBit(t) ? 0.0F : toFloat(opaque(largest<double>));

    const auto [n, r] = reduce(t);
    const double s = orBits(pow2(uint64_t{n >> 7}), fromBits(exp2FracMant128_64f[n & 127]));
    return toFloat(s + ((horner(r, f64(0x3FC5555555555555), 0.5) * r) * r + r) * s);
}

struct Method {
    static constexpr Modes modes = roundToNearest | readSubnormals;
    using Loop = Blocks<8, RedoBlock>;
    static constexpr int lanes = 8;

    template <class V> static auto formula(V x, V y) {
        const auto [series, ofExponent, ofCell] = lnTerms(x);
        const auto t = toDouble(y) * (series + (ofExponent + ofCell));
        const auto [n, wideR] = reduce(t);
        const auto [hi, lo] = lookup(exp2FracHiLo128_32f, n & 127U);
        const V r = toFloat(wideR);
        const V v = (r * r) * 0.5F + (lo + r);
        return Attempt{(v * hi + hi) * pow2(n >> 7), notPositiveNormal(x) || magnitudeWord(t) > 0x4055D55C};
    }

    static Element<float> special(float x, float y) { return power::anyPower(x, y, powElem_32f); }
};

} // namespace

struct Pow_32f_A11 : power::Pow<float, Method> {};
struct Pow_32f_A21 : power::Pow<float, Method> {};
struct Pow_32f_A24 : power::Pow<float, Method> {};
struct Powx_32f_A11 : power::Powx<float, Method, 4> {};
struct Powx_32f_A21 : power::Powx<float, Method, 4> {};
struct Powx_32f_A24 : power::Powx<float, Method, 2> {};

template struct Body<Pow_32f_A11>;
template struct Body<Pow_32f_A21>;
template struct Body<Pow_32f_A24>;
template struct Body<Powx_32f_A11>;
template struct Body<Powx_32f_A21>;
template struct Body<Powx_32f_A24>;

} // namespace nux
