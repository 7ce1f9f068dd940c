// Expm1, in double precision for both types.
//
// e^x = 2^m * 2^(j/128) * e^r, with x = (128 m + j) ln2/128 + r, -64 <= j < 64 and |r| <= ln2/256. Both factors have
// a head so short that the product of the heads is exact, and so the 1 can be taken from it without loss. Below
// |x| = 2^-8 the series of e^r - 1 serves alone.
#include "explog/banded.h"
#include "tables/exp2.h"

namespace nux {
namespace {

// e^r - 1 - r
template <class V> V seriesTail(V r) {
    constexpr double a3 = f64(0x3FC5555555555405);
    constexpr double a4 = f64(0x3FA555555555541D);
    constexpr double a5 = f64(0x3F8111116887CD7C);
    constexpr double a6 = f64(0x3F56C16C87372663);
    const V s = r * r;
    return (horner(s, a6, a4) * s + horner(s, a5, a3) * r) * s + s * 0.5;
}

// e^x = 2^m (t.hi + t.lo) (e.hi + e.lo)
template <class V> struct Factors {
    Like<uint64_t, V> m; // in its low bits
    HiLo<V> t, e;

    HiLo<V> product() const { return {t.hi * e.hi, t.hi * e.lo + (e.lo + e.hi) * t.lo}; }

    // The small term t.lo e.lo is only roughly right in this one.
    HiLo<V> quickProduct() const {
        const V cross = t.hi * e.lo;
        return {t.hi * e.hi, cross + t.lo * (e.hi + cross)};
    }
};

template <class V> Factors<V> factorsOf(V x) {
    constexpr double invStep = 128 * invLn2<double>;
    constexpr double stepHi = f64(0x3F762E4200000000); // ln2/128 in 21 bits, so that k * stepHi is exact
    constexpr double stepLo = f64(0x3E2FDF473DE6AF28);
    constexpr double centredShifter = shifter<double> + 64; // leaves 128 m + (j + 64) in the low bits

    const V t = x * invStep + centredShifter;
    const V k = t - centredShifter;
    const V a = x - k * stepHi;
    const V b = k * stepLo;
    const V r = a - b;
    const V rLo = (a - r) - b;

    const V eHi = (r + (0x1p32 + 1)) - 0x1p32; // 1 + r to a multiple of 2^-20
    const V eLo = (rLo + (r - (eHi - 1.0))) + seriesTail(r + rLo);
    const auto [tHi, tLo] = lookup(exp2CentredTable128_64f, bits(t) & 127U);
    return {bits(t) >> 7, {tHi, tLo}, {eHi, eLo}};
}

// 2^m p - 1, with the rounding error of the subtraction made good.
template <class V, class M> V lessOne(HiLo<V> p, M m) {
    const V a = p.hi * pow2(m);
    const V d = a - 1.0;
    return d + (p.lo * pow2(m) - ((1.0 + d) - a));
}

// 2^m y, with 2^m the double whose exponent field is m + 1023, so +0 for m = -1023. For m = 1024 or -1024, which have
// no such double, y is scaled by 2^512 or 2^-512 twice.
template <class V, class M> V scaled(V y, M m) {
    const auto outOfRange = (lowWord(m) & 0x7FFU) == 0x400U; // only 1024 and -1024 leave these bits
    const M half = onlyIf(outOfRange, m >> 1);
    return (y * pow2(half)) * pow2(m - half);
}

struct Expm1Method {
    // From |x| = 36.44 on, e^x and 1 are too far apart for their difference to be made good as lessOne does it.
    template <class V> static auto isRare(V x) {
        return outside(magnitudeWord(x), highWord(banded::identityLimit), 0x4042388E);
    }

    template <class V> static V inCommonBands(V x) {
        const auto small = magnitudeWord(x) < magnitudeWord(0x1p-8);
        if (all(small)) return seriesTail(x) + x;
        const Factors<V> f = factorsOf(x);
        const V y = lessOne(f.product(), f.m);
        return any(small) ? select(small, seriesTail(x) + x, y) : y;
    }

    static Element<double> ofRare(double x) {
        constexpr double greatest = f64(0x40862E42FEFA39EF); // just below 1024 ln2
        constexpr double huge = 0x1p1000;
        if (isZero(x)) return {x};
        if (isNan(x)) return {x + x};
        if (isInf(x)) return {signBit(x) ? -1.0 : x};
        if (abs(x) < banded::identityLimit) return {x + opaque(banded::tiny) * banded::tiny};
        if (x > greatest) return {opaque(huge) * huge, statusOverflow};
        if (x <= -86.64337158203125) return {opaque(banded::tiny) - 1.0};

        const Factors<double> f = factorsOf(x);
        const HiLo<double> p = f.product();
        if (x >= 40.202545166015625) return {scaled(p.lo + p.hi, f.m)}; // the 1 no longer counts
        if (x <= -43.05426025390625) return {lessOne(p, f.m)};
        return {p.hi * pow2(f.m) + (p.lo * pow2(f.m) - 1.0)};
    }
};

struct QuickSingleExpm1 : banded::Quick<Expm1Method, float> {
    template <class V> static auto refused(V x) {
        constexpr float overflowLimit = f32(0x42B17218); // just above 128 ln2
        return outside(magnitudeWord(x), bits(0x1p-8F), bits(overflowLimit));
    }

    template <class V> static V formula(V x) {
        const auto f = factorsOf(toDouble(x));
        return toFloat(lessOne(f.quickProduct(), f.m));
    }
};

struct QuickDoubleExpm1 : banded::Quick<Expm1Method, double> {
    // It serves 0.3 <= |x| < 709.782.
    template <class V> static auto refused(V x) { return outside(magnitudeWord(x), 0x3FD33333, 0x40862E42); }

    template <class V> static V formula(V x) {
        const Factors<V> f = factorsOf(x);
        const HiLo<V> p = f.quickProduct();
        return (scaled(p.lo, f.m) - 1.0) + scaled(p.hi, f.m);
    }
};

} // namespace

struct Expm1_32f_A11 : QuickSingleExpm1 {};
struct Expm1_32f_A21 : QuickSingleExpm1 {};
struct Expm1_32f_A24 : QuickSingleExpm1 {};

struct Expm1_64f_A26 : QuickDoubleExpm1 {};
struct Expm1_64f_A50 : QuickDoubleExpm1 {};

struct Expm1_64f_A53 : banded::General<Expm1Method, double> {
    using Loop = Blocks<4, RedoBlock>;
};

template struct Body<Expm1_32f_A11>;
template struct Body<Expm1_32f_A21>;
template struct Body<Expm1_32f_A24>;
template struct Body<Expm1_64f_A26>;
template struct Body<Expm1_64f_A50>;
template struct Body<Expm1_64f_A53>;

} // namespace nux
