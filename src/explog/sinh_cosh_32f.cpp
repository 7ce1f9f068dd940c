// Sinh and Cosh, single precision. Both work on a = |x|.
//
// With a = (64 m + j) ln2/64 + r and |r| <= ln2/128, a table gives up = e^(a-r)/2 and down = e^-(a-r)/2, whose
// difference and sum are sinh and cosh of a - r; the addition theorems bring in r. The fast range ends where 2^(m-1)
// stops being finite. Sinh A24 has no table: it works in double precision.
#include "frame/member.h"
#include "tables/hyperbolic.h"

namespace nux {
namespace {

enum class Parity { odd, even };

// A member supplies ordinary(a) up to its fastLimit, and nearOverflow(a) from there to the last finite result.
template <class M, Parity P> struct Hyperbolic : Unary<float> {
    static constexpr Modes modes = roundToNearest;
    using Loop = Blocks<8, SecondFormula, PaddedTail>;
    static constexpr int lanes = 8;

    static constexpr float finiteLimit = f32(0x42B2D4FC); // just below 129 ln2

    template <class V> static V withParity(V y, V x) { return P == Parity::odd ? orBits(y, signOf(x)) : y; }

    template <class V> static auto overflows(V x) { return magnitudeWord(x) > magnitudeWord(finiteLimit); }
    template <class V> static auto refused(V x) { return magnitudeWord(x) > magnitudeWord(M::fastLimit); }

    template <class V> static V formula(V x) { return withParity(M::ordinary(abs(x)), x); }

    // Each method sees only its own lanes, and zeros elsewhere, so that it raises no false flag.
    template <class V> static V secondFormula(V x) {
        const V a = abs(x);
        const V large = M::nearOverflow(onlyIf(refused(x) && !overflows(x), a));
        const V finite = select(refused(x), large, M::ordinary(onlyIf(!refused(x), a)));
        return withParity(select(overflows(x), a + infinity<float>, finite), x);
    }

    static NuxStatus warning(float x) { return isFinite(x) && overflows(x) ? statusOverflow : statusOk; }
};

template <class V> struct Reduced {
    Like<uint32_t, V> m, j; // m in its low 9 bits
    V r;
    V upScale, downScale; // 2^(m-1) and 2^(-m-1)
};

// ln2/64 is taken in one part or in two.
template <int Parts, class V> Reduced<V> reduce(V a) {
    constexpr float invStep = f32(0x42B8AA3B); // 64/ln2
    constexpr float step = f32(0x3C317218);
    constexpr float stepHi = f32(0x3C316000); // 11 bits, so that k * stepHi is exact
    constexpr float stepLo = f32(0x3690BFBF);
    const V t = a * invStep + shifter<V>;
    const V k = t - shifter<V>;
    const V r = Parts == 1 ? a - k * step : (a - k * stepHi) - k * stepLo;
    const auto m = bits(t) >> 6;
    const V upScale = pow2(m - 1);
    const V downScale = fromBits(0x7E000000U - bits(upScale));
    // From 16 on e^-a no longer counts, and left in, it would underflow.
    return {m, bits(t) & 63U, r, upScale, onlyIf(magnitudeWord(a) < magnitudeWord(16.0F), downScale)};
}

// A11 and A21: f(a) = f(a - r) cosh r + f'(a - r) sinh r, to the first or the second degree in r.
template <class M, Parity P, int Degree> struct PairTable : Hyperbolic<M, P> {
    static constexpr float fastLimit = f32(0x42B2D235); // m reaches 129 just above

    template <class V> static V rebuild(const Reduced<V>& at, V upScale) {
        constexpr float c2 = f32(0x3F000015);
        const auto [power, inverse] = lookup(exp2PairTable64_32f, at.j);
        const V up = power * upScale;
        const V down = inverse * at.downScale;
        const V value = P == Parity::odd ? up - down : up + down;
        const V slope = P == Parity::odd ? up + down : up - down;
        if constexpr (Degree == 1) return at.r * slope + value;
        else return at.r * slope + (value + (c2 * (at.r * at.r)) * value);
    }

    template <class V> static V ordinary(V a) {
        const auto at = reduce<Degree>(a);
        return rebuild(at, at.upScale);
    }

    // The true result is finite, even where a tier's own error would carry it over.
    template <class V> static V nearOverflow(V a) {
        const auto at = reduce<Degree>(a);
        return min(rebuild(at, pow2(at.m - 5)), largest<float> / 16) * 16.0F;
    }
};

} // namespace

struct Sinh_32f_A11 : PairTable<Sinh_32f_A11, Parity::odd, 1> {};
struct Cosh_32f_A11 : PairTable<Cosh_32f_A11, Parity::even, 1> {};
struct Cosh_32f_A21 : PairTable<Cosh_32f_A21, Parity::even, 2> {};

struct Sinh_32f_A21 : PairTable<Sinh_32f_A21, Parity::odd, 2> {
    template <class V> static V ordinary(V a) {
        constexpr float seriesLimit = f32(0x3E5D2F1B); // 0.216: below it, up - down cancels too much
        constexpr std::array c{f32(0x3C088889), f32(0x3E2AAAAB)};
        const V a2 = a * a;
        return select(a < seriesLimit, horner(a2, c) * (a2 * a) + a, PairTable::ordinary(a));
    }
};

// With a/ln2 = k + f and 2^f = even + odd: sinh a = even (2^(k-1) - 2^(-k-1)) + odd (2^(k-1) + 2^(-k-1)).
struct Sinh_32f_A24 : Hyperbolic<Sinh_32f_A24, Parity::odd> {
    static constexpr float fastLimit = finiteLimit;

    template <class V> static V ordinary(V a) {
        constexpr std::array c{f64(0x3EEFE1783307976F), f64(0x3F2446A1FDA04945), f64(0x3F55D8A7088EC31B),
                               f64(0x3F83B29DC40D78FB), f64(0x3FAC6B08AAF2E43B), f64(0x3FCEBFBE0A4BE800),
                               f64(0x3FE62E42FF11628F), f64(0x3FEFFFFFFFFABBCE)};
        const auto y = toDouble(a) * invLn2<double>;
        const auto t = y + shifter<double>;
        const auto f = y - (t - shifter<double>);
        const auto up = pow2(bits(t) - 1);
        const auto down = pow2(~bits(t));
        const auto [even, odd] = hornerChains(f * f, c);
        return toFloat(even * (up - down) + (odd * f) * (up + down));
    }

    template <class V> static V nearOverflow(V a) { return ordinary(a); }
};

// up e^r + down e^-r, with both powers in two parts and their heads added last.
struct Cosh_32f_A24 : Hyperbolic<Cosh_32f_A24, Parity::even> {
    static constexpr float fastLimit = f32(0x42B00C6D); // m reaches 127 just above
    static constexpr float c2 = f32(0x3F00000A);
    static constexpr float c3 = f32(0x3E2AAABB);

    template <class V> static V ordinary(V a) {
        const auto [m, j, r, upScale, downScale] = reduce<2>(a);
        const auto [powerHi, powerLo, inverseHi, inverseLo] = lookup(exp2PairHiLoTable64_32f, j);
        const HiLo<V> up{powerHi * upScale, powerLo * upScale};
        const HiLo<V> down{inverseHi * downScale, inverseLo * downScale};
        const V even = c2 * (r * r);
        const V odd = (c3 * r) * (r * r) + r;
        const V rest = (up.hi + up.lo) * (even + odd) + ((up.lo + down.lo) + (down.hi + down.lo) * (even - odd));
        return (rest + down.hi) + up.hi;
    }

    template <class V> static V nearOverflow(V a) {
        const auto at = reduce<2>(a);
        const auto [hi, lo] = rowsOf(exp2PairHiLoTable64_32f, at.j).template columns<0, 2>();
        const V p = (horner(at.r, c3, c2) * at.r) * at.r + at.r;
        return (((p * (hi + lo) + lo) + hi) * pow2(at.m - 5)) * 16.0F;
    }
};

template struct Body<Sinh_32f_A11>;
template struct Body<Sinh_32f_A21>;
template struct Body<Sinh_32f_A24>;
template struct Body<Cosh_32f_A11>;
template struct Body<Cosh_32f_A21>;
template struct Body<Cosh_32f_A24>;

} // namespace nux
