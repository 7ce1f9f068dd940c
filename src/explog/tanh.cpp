// Tanh: a polynomial for each cell of |x|, evaluated in double precision for both types.
//
// The cells are equal parts of a binade, so the leading bits of |x| number them. The first cell reaches down to 0, and
// the last, from 10 for floats and from 20 for doubles, holds the constant 1.
#include "tables/tanh.h"
#include "frame/member.h"

namespace nux {
namespace {

// The cell of a = |x|, where cell 1 starts at `first`. A NaN falls into the last cell, which starts at `last`.
template <int Log2PerBinade, class V> auto cellOf(V a, Lane<V> first, Lane<V> last) {
    constexpr int shift = Format<V>::fractionBits - Log2PerBinade;
    const Lane<V> inCellZero = fromBits(bits(first) - 1);
    return (bits(max(min(a, last), inCellZero)) >> shift) - (bits(inCellZero) >> shift);
}

// The polynomials are in |x| itself.
template <const auto& Table, int Log2PerBinade, float First> struct SingleTanh : Unary<float> {
    static constexpr Modes modes = roundToNearest;
    using Loop = Blocks<4>;
    static constexpr int lanes = 8;

    template <class V> static V formula(V x) {
        constexpr float saturation = 10;
        const auto c = lookup(Table, cellOf<Log2PerBinade>(abs(x), First, saturation));
        const V t = min(V(saturation), abs(x)); // in this order a NaN stays
        return orBits(toFloat(horner(toDouble(t), c)), signOf(x));
    }
};

// The polynomials are in t = scale |x| - shift, which is exact. A tier supplies inCell(k, |x|).
template <class Tier> struct DoubleTanh : Unary<double> {
    static constexpr Modes modes = roundToNearest;
    using Loop = Blocks<4, SecondFormula, PaddedTail>;
    static constexpr int lanes = 8;

    static constexpr double saturation = 20;

    template <class V> static auto refused(V x) { return !isFinite(x); }

    template <class V> static V formula(V x) {
        return orBits(Tier::inCell(cellOf<2>(abs(x), 0.125, saturation), abs(x)), signOf(x));
    }

    template <class V> static V secondFormula(V x) {
        const V y = formula(select(isFinite(x), x, copySign(saturation, x)));
        return select(isNan(x), x, y); // a signalling NaN stays signalling
    }
};

struct PlainTanh : DoubleTanh<PlainTanh> {
    template <class K, class V> static V inCell(K k, V a) {
        const auto row = rowsOf(tanhPoly13Table31_64f, k);
        const auto [scale, shift] = row.template columns<14, 2>();
        return horner(a * scale - shift, row.template columns<0, 14>());
    }
};

} // namespace

struct Tanh_32f_A11 : SingleTanh<tanhPoly1Table134_32f, 4, 0x1p-5F> {};
struct Tanh_32f_A21 : SingleTanh<tanhPoly3Table134_32f, 4, 0x1p-5F> {};
struct Tanh_32f_A24 : SingleTanh<tanhPoly6Table27_32f, 2, 0x1p-3F> {};

struct Tanh_64f_A26 : PlainTanh {};
struct Tanh_64f_A50 : PlainTanh {};

// c0 + t (c1 + t q), with the two outer steps in twice the precision.
struct Tanh_64f_A53 : DoubleTanh<Tanh_64f_A53> {

    template <class V> static HiLo<V> exactSum(V c, V u) {
        const V sum = c + u;
        return {sum, ((u - sum) + c) + (u - (sum - c))};
    }

    template <class K, class V> static V inCell(K k, V a) {
        const auto [scale, shift] = lookup(tanhScaleTable31_64f, k);
        const auto row = rowsOf(tanhPoly13DdTable31_64f, k);
        const V t = a * scale - shift;
        const V q = horner(t, row.template columns<0, 12>());

        const auto [c1Hi, c1Lo] = row.template columns<12, 2>();
        const HiLo<V> inner = exactSum(c1Hi, q * t);
        const auto [sHi, sRest] = split<26>(inner.hi);
        const V sLo = (inner.lo + c1Lo) + sRest;

        const auto [c0Hi, c0Lo] = row.template columns<14, 2>();
        const auto [tHi, tLo] = split<26>(t);
        const HiLo<V> outer = exactSum(c0Hi, sHi * tHi);
        return ((outer.lo + ((sLo * tLo + tLo * sHi) + tHi * sLo)) + c0Lo) + outer.hi;
    }
};

template struct Body<Tanh_32f_A11>;
template struct Body<Tanh_32f_A21>;
template struct Body<Tanh_32f_A24>;
template struct Body<Tanh_64f_A26>;
template struct Body<Tanh_64f_A50>;
template struct Body<Tanh_64f_A53>;

} // namespace nux
