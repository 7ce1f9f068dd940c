// Exp, single precision.
//
// A21 and A24:  e^x = 2^m * 2^(j/128) * e^r, with x = (128 m + j) ln2/128 + r and |r| <= ln2/256.
// A11:          e^x = 2^k * e^r, with x = k ln2 + r and |r| <= ln2/2, and no table.
// The fast range ends near |x| = 126 ln2, where the power of two stops being normal.
#include "frame/member.h"
#include "methods/exp_steps_32f.h"
#include "tables/exp2.h"

namespace nux {
namespace {

constexpr float overflowLimit = f32(0x42B17218); // just above 128 ln2

// e^x for a subnormal result, as 2^k * 2^f in double precision, so that it is rounded only once.
float subnormalExp(float x) {
    constexpr std::array odd{f64(0x3F55F456A8A729EC), f64(0x3FAC6AED4B951D00), f64(0x3FE62E430C7E922C)};
    constexpr std::array even{f64(0x3F241D33371366F6), f64(0x3F83B2DBBC0F45AE), f64(0x3FCEBFBDADCB0CA8)};
    constexpr double a0 = f64(0x3FF00000002614FF);

    const double p = toDouble(x) * invLn2<double>;
    const double t = p + shifter<double>;
    const double f = (shifter<double> - t) + p;
    const double f2 = f * f;
    const double q = horner(f2, even) * f2 + (horner(f2, odd) * f + a0);
    return toFloat(q * pow2(bits(t)));
}

// The reduction and the special cases of A21 and A24. A tier supplies rebuild(scale, j, r) = scale * 2^(j/128) * e^r.
template <class Tier> struct TableExp : Unary<float> {
    static constexpr Modes modes = roundToNearest;
    using Loop = Blocks<8, RedoLanes>;
    static constexpr int lanes = 8;

    template <class V> static auto refused(V x) { return magnitudeWord(x) >= magnitudeWord(normalExpLimit_32f); }

    template <class V> static V formula(V x) {
        const auto [m, j, r] = inExpSteps_32f(x);
        return Tier::rebuild(pow2(m), j, r);
    }

    static Element<float> special(float x) {
        constexpr float zeroLimit = f32(0xC2CE8ED1); // just below -149 ln2
        if (isNan(x)) return {x + x};
        if (isInf(x)) return {signBit(x) ? 0.0F : x};
        if (x >= overflowLimit) return {infinity<float>, statusOverflow};
        if (x <= zeroLimit) return {0.0F, statusUnderflow};
        if (x < 0.0F) return {subnormalExp(x), statusUnderflow};
        const auto [m, j, r] = inExpSteps_32f(x);
        return {Tier::rebuild(pow2(m - 1), j, r) * 2.0F}; // m may be 128
    }
};

} // namespace

struct Exp_32f_A24 : TableExp<Exp_32f_A24> {
    template <class V, class J> static V rebuild(V scale, J j, V r) {
        return timesExp_32f(lookup(exp2FracHiLo128_32f, j), r) * scale;
    }
};

struct Exp_32f_A21 : TableExp<Exp_32f_A21> {
    template <class V, class J> static V rebuild(V scale, J j, V r) {
        return horner(r, 0.5F, 1.0F, 1.0F) * orBits(scale, fromBits(lookup(exp2FracMant128_32f, j)));
    }
};

struct Exp_32f_A11 : Unary<float> {
    static constexpr Modes modes = roundToNearest;
    using Loop = Blocks<8, SecondFormula, PaddedTail>;
    static constexpr int lanes = 16;

    template <class V> static auto refused(V x) { return magnitudeWord(x) >= magnitudeWord(87.25F); }

    template <class V> static V formula(V x) {
        constexpr std::array c{f32(0x3E2AAA8D), f32(0x3F00F657), f32(0x3F80017A), 1.0F};
        const V t = x * invLn2<float> + shifter<V>;
        const V r = x - (t - shifter<V>)*ln2<float>;
        return horner(r, c) * pow2(bits(t));
    }

    // The same in double precision, good for |x| <= 160, where it overflows or underflows in the narrowing.
    template <class V> static V wideFormula(V x) {
        constexpr std::array d{f64(0x3F56AB8CDD691A9D), f64(0x3F8126DBD49CFE0B), f64(0x3FA55589D9BC30D4),
                               f64(0x3FC5554092D1E188), f64(0x3FDFFFFFAA729C2F), f64(0x3FF0000009CEF2EE),
                               f64(0x3FF00000002662E5)};
        const auto wide = toDouble(x);
        const auto t = wide * invLn2<float> + shifter<double>;
        const auto r = wide - (t - shifter<double>)*ln2<double>;
        return toFloat(horner(r, d) * pow2(bits(t)));
    }

    template <class V> static V secondFormula(V x) {
        const V y = select(refused(x), wideFormula(x), formula(x));
        const V saturated = select(x >= 160.0F, infinity<float>, onlyIf(x >= -160.0F, y));
        return select(isNan(x), x, saturated); // a signalling NaN stays signalling
    }

    static NuxStatus warning(float x) {
        if (!isFinite(x)) return statusOk;
        if (x >= overflowLimit) return statusOverflow;
        return x <= -normalExpLimit_32f ? statusUnderflow : statusOk;
    }
};

template struct Body<Exp_32f_A11>;
template struct Body<Exp_32f_A21>;
template struct Body<Exp_32f_A24>;

} // namespace nux
