// Sinh and Cosh, double precision. Both work on a = |x|.
//
// With a = (N m + j) ln2/N + r as in Exp, the table's entries j and N - j give up = e^(a-r)/2 and down = e^-(a-r)/2,
// whose difference and sum are sinh and cosh of a - r; the addition theorems bring in r. A26 and A50 are one method,
// with N = 128; A53 has N = 64 and a table in two parts. The fast range ends near 1022 ln2, where the exponent of
// down runs out. Near 0, where up - down cancels, Sinh turns to its series.
#include "frame/member.h"
#include "methods/exp_steps_64f.h"
#include "simd/extended.h"
#include "tables/exp2.h"
#include "tables/hyperbolic.h"

namespace nux {
namespace {

constexpr double overflowLimit = f64(0x408633CE8FB9F87E); // just above 1025 ln2

// The other half of the reduction: -(N m + j) = N m' + (N - j), or N m' when j = 0, where entry N of a table is 1.
template <class Steps, class V> struct Mirrored {
    Like<uint64_t, V> j;
    V scale; // 2^(m'-1)

    explicit Mirrored(const InExpSteps<V>& at)
        : j((1U << Steps::log2N) - at.j), scale(pow2((j >> Steps::log2N) - at.m - 2)) {}
};

// ---- A26 and A50 ----

template <class V> struct Halves {
    V r, up, down;
};

template <class V> Halves<V> halvesOf(V a) {
    const auto at = inExpSteps<ExpSteps128>(a);
    const Mirrored<ExpSteps128, V> mirror(at);
    return {at.r, lookup(exp2Table128_64f, at.j) * pow2(at.m - 1), lookup(exp2Table128_64f, mirror.j) * mirror.scale};
}

// Beyond the fast range: an eighth of up, which is finite even for m = 1025, and no down.
template <class V> Halves<V> eighthsOf(V a) {
    const auto [m, j, r] = inExpSteps<ExpSteps128>(a);
    return {r, lookup(exp2Table128_64f, j) * pow2(m - 4), 0.0};
}

struct RoundedTable : Unary<double> {
    static constexpr Modes modes = roundToNearest;

    template <class V> static auto refused(V x) { return magnitudeWord(x) >= 0x40862331; }
};

struct RoundedTableSinh : RoundedTable {
    using Loop = Blocks<2, RedoLanes>;

    // Taylor's coefficients.
    static constexpr double s3 = f64(0x3FC5555555555555);
    static constexpr double s5 = f64(0x3F81111111111111);
    static constexpr double s7 = f64(0x3F2A01A01A01A01A);
    static constexpr double e4 = f64(0x3FA5555555555555);
    static constexpr double e6 = f64(0x3F56C16C16C16C17);

    template <class V> static V sinhOf(V r) { return (horner(r * r, s5, s3) * (r * r)) * r + r; }
    template <class V> static V coshLessOne(V r) { return horner(r * r, e4, 0.5) * (r * r); }

    // Below 1/8: a = j/32 + r with 0 <= r < 1/32, and a table of cosh and sinh themselves.
    template <class V> static V sinhSmallArg_64f(V a) {
        const auto j = truncateToInt(a * 32.0);
        const auto [cosh, sinh] = lookup(coshSinhTable32_64f, j);
        const V r = a - toDouble(j) * 0x1p-5;
        const V r2 = r * r;
        return horner(r2, e6, e4, 0.5, 1.0) * sinh + (horner(r2, s7, s5, s3) * (r2 * r) + r) * cosh;
    }

    template <class V> static V formula(V x) {
        const V a = abs(x);
        const auto [r, up, down] = halvesOf(a);
        V y = ((up + down) * sinhOf(r) + (up - down) * coshLessOne(r)) + (up - down);
        if (const auto small = a < 0.125; any(small)) y = select(small, sinhSmallArg_64f(onlyIf(small, a)), y);
        return orBits(y, signOf(x));
    }

    static Element<double> special(double x) {
        if (!isFinite(x)) return {x}; // a signalling NaN stays signalling
        if (abs(x) >= overflowLimit) return {copySign(infinity<double>, x), statusOverflow};
        const auto [r, up, down] = eighthsOf(abs(x));
        return {copySign(((up * coshLessOne(r) + up * sinhOf(r)) + up) * 8.0, x)};
    }
};

struct RoundedTableCosh : RoundedTable {
    using Loop = Blocks<2, SecondFormula>;
    static constexpr int lanes = 8;

    template <class V> static V rebuild(const Halves<V>& halves) {
        using S = ExpSteps128;
        const auto [r, up, down] = halves;
        const V r2 = r * r;
        const V linear = r * (up - down);
        return ((up + down) * (horner(r2, S::c4, S::c2) * r2) + (up + down)) + ((S::c3 * r2) * linear + linear);
    }

    template <class V> static V formula(V x) { return rebuild(halvesOf(abs(x))); }

    // Each method sees only its own lanes, and zeros elsewhere, so that it raises no false flag.
    template <class V> static V secondFormula(V x) {
        const V a = abs(x);
        const auto finite = select(isNan(x), overflowLimit, a) < overflowLimit;
        const V large = rebuild(eighthsOf(onlyIf(refused(x) && finite, a))) * 8.0;
        return select(finite, select(refused(x), large, formula(onlyIf(!refused(x), a))), a + infinity<double>);
    }

    static NuxStatus warning(double x) { return isFinite(x) && abs(x) >= overflowLimit ? statusOverflow : statusOk; }
};

// ---- A53 ----

template <class V> struct SplitHalves {
    V r;
    HiLo<V> up, down;
    V cosh, sinh; // of a - r
    V even, odd;  // cosh r - 1 and sinh r - r
};

template <class V> SplitHalves<V> splitHalvesOf(V a) {
    using S = ExpSteps64;
    const auto at = inExpSteps<S>(a);
    const Mirrored<S, V> mirror(at);
    const auto scaled = [](auto j, V scale) {
        const auto [hi, lo] = lookup(exp2HiLoTable64_64f, j);
        return HiLo<V>{hi * scale, lo * scale};
    };
    const HiLo<V> up = scaled(at.j, pow2(at.m - 1));
    const HiLo<V> down = scaled(mirror.j, mirror.scale);
    const V r2 = at.r * at.r;
    return {.r = at.r,
            .up = up,
            .down = down,
            .cosh = (up.hi + up.lo) + (down.hi + down.lo),
            .sinh = (up.hi + up.lo) - (down.hi + down.lo),
            .even = horner(r2, S::c4, S::c2) * r2,
            .odd = (horner(r2, S::c5, S::c3) * r2) * at.r};
}

// What the two members share: the end of the fast range, and what lies beyond it.
template <class M> struct SplitTable : Unary<double> {
    static constexpr int32_t fastLimitWord = 0x40862336;

    static Element<double> beyondFastLimit(double x, double sign) {
        constexpr double mirrorLimit = f64(0x40862336F49C3C50); // from here on the exponent of down would be negative
        if (isNan(x)) return {f64(0xFFFFFFFFFFFFFFFF)};
        const double a = abs(x);
        if (a >= overflowLimit) return {copySign(infinity<double>, sign), isInf(x) ? statusOk : statusOverflow};
        if (a < mirrorLimit) return {M::formula(x)};
        const auto [m, j, r] = inExpSteps<ExpSteps64>(a);
        const auto [hi, lo] = lookup(exp2HiLoTable64_64f, j);
        const double y = (ExpSteps64::expm1(r) * (hi + lo) + lo) + hi;
        return {copySign((y * pow2(m - 2)) * 2.0, sign)}; // m may be 1025
    }
};

} // namespace

struct Sinh_64f_A26 : RoundedTableSinh {};
struct Sinh_64f_A50 : RoundedTableSinh {};
struct Cosh_64f_A26 : RoundedTableCosh {};
struct Cosh_64f_A50 : RoundedTableCosh {};

struct Sinh_64f_A53 : SplitTable<Sinh_64f_A53> {
    static constexpr Modes modes = roundToNearest | x87Extended;
    using Loop = Blocks<4, RedoLanes>;
    static constexpr int lanes = 8;

    static constexpr int32_t seriesLimitWord = 0x3FA1EB85; // 0.035

    template <class V> static auto refused(V x) { return outside(magnitudeWord(x), seriesLimitWord, fastLimitWord); }

    template <class V> static V formula(V x) {
        const auto [r, up, down, cosh, sinh, even, odd] = splitHalvesOf(abs(x));
        const V rest = (((sinh * even + cosh * odd) + cosh * r) - down.lo) + up.lo;
        const auto cancels = magnitudeWord(x) < 0x3FCFACFC; // sinh a < 1/4: rest - down.hi would round too coarsely
        return orBits(select(cancels, rest + (up.hi - down.hi), (rest - down.hi) + up.hi), signOf(x));
    }

    static double sinhSmallPoly_64f_A53(double x) {
        constexpr std::array taylor{f80(0x3FF2, 0xD00D00D00D00D00D), f80(0x3FF8, 0x8888888888888889),
                                    f80(0x3FFC, 0xAAAAAAAAAAAAAAAB)};
        const Extended v = toExtended(x);
        const Extended z = v * v;
        return double(v + (horner(z, taylor) * z) * v);
    }

    static Element<double> special(double x) {
        if (magnitudeWord(x) < seriesLimitWord) return {sinhSmallPoly_64f_A53(x)};
        return beyondFastLimit(x, x);
    }
};

struct Cosh_64f_A53 : SplitTable<Cosh_64f_A53> {
    static constexpr Modes modes = roundToNearest;
    using Loop = Blocks<4, RedoLanes>;

    template <class V> static auto refused(V x) { return magnitudeWord(x) >= fastLimitWord; }

    template <class V> static V formula(V x) {
        const auto [r, up, down, cosh, sinh, even, odd] = splitHalvesOf(abs(x));
        const V rest = (((cosh * even + sinh * odd) + sinh * r) + down.lo) + up.lo;
        return (rest + down.hi) + up.hi;
    }

    static Element<double> special(double x) { return beyondFastLimit(x, 1); }
};

template struct Body<Sinh_64f_A26>;
template struct Body<Sinh_64f_A50>;
template struct Body<Sinh_64f_A53>;
template struct Body<Cosh_64f_A26>;
template struct Body<Cosh_64f_A50>;
template struct Body<Cosh_64f_A53>;

} // namespace nux
