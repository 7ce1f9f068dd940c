// Mul, MulByConj and Div by the textbook formulas, with no scaling and no special cases.
//
// A11 and A26 work in the elements' own precision. A21 and A24 work in double precision, where the products of floats
// are exact, under the caller's modes. Which NaN comes out is fixed by the order of the operands, as written here.
#include "frame/member.h"

namespace nux {
namespace {

template <class V> V sumOfProducts(V x1, V y1, V x2, V y2) {
    return orderedAdd(orderedMul(x1, y1), orderedMul(x2, y2));
}

template <class V> V differenceOfProducts(V x1, V y1, V x2, V y2) {
    return orderedSub(orderedMul(x1, y1), orderedMul(x2, y2));
}

template <class V> V inverseNorm(Complex<V> b) { return Lane<V>(1) / sumOfProducts(b.re, b.re, b.im, b.im); }

template <class V> Complex<V> times(Complex<V> z, V factor) {
    return {orderedMul(z.re, factor), orderedMul(z.im, factor)};
}

// a conj(b), given -a.re: a sum where the plain form has a difference.
template <class V> Complex<V> byConjugate(Complex<V> a, V minusRe, Complex<V> b) {
    return {sumOfProducts(a.re, b.re, a.im, b.im), sumOfProducts(minusRe, b.im, a.im, b.re)};
}

template <class V> V negated(V x) { return xorBits(x, -0.0); }

// ---- In the elements' own precision ----

template <class T> struct Plain : Binary<T> {
    static constexpr Modes modes = roundToNearest;
    using Loop = Blocks<64 / sizeof(T)>;
    static constexpr int lanes = 32 / sizeof(T);
};

template <class T> struct Mul : Plain<T> {
    template <class V> static Complex<V> formula(Complex<V> a, Complex<V> b) {
        return {differenceOfProducts(a.re, b.re, a.im, b.im), sumOfProducts(b.re, a.im, a.re, b.im)};
    }
};

template <class T> struct MulByConj : Plain<T> {
    template <class V> static Complex<V> formula(Complex<V> a, Complex<V> b) {
        return {sumOfProducts(a.re, b.re, a.im, b.im), differenceOfProducts(a.im, b.re, a.re, b.im)};
    }
};

// ---- Floats in double precision ----

template <class Operation> struct Widened : Binary<Cplx32f> {
    static constexpr Modes modes = callersModes;
    using Loop = Blocks<4>;

    template <class V> static Complex<V> formula(Complex<V> a, Complex<V> b) {
        using Wide = Complex<Like<double, V>>;
        const Wide z = Operation::of(Wide{toDouble(a.re), toDouble(a.im)}, Wide{toDouble(b.re), toDouble(b.im)});
        return {toFloat(z.re), toFloat(z.im)};
    }
};

struct WideMul {
    template <class V> static Complex<V> of(Complex<V> a, Complex<V> b) {
        return {sumOfProducts(a.re, b.re, negated(a.im), b.im), sumOfProducts(a.re, b.im, a.im, b.re)};
    }
};

struct WideMulByConj {
    template <class V> static Complex<V> of(Complex<V> a, Complex<V> b) { return byConjugate(a, negated(a.re), b); }
};

struct WideDiv {
    template <class V> static Complex<V> of(Complex<V> a, Complex<V> b) {
        return times(WideMulByConj::of(a, b), inverseNorm(b));
    }
};

} // namespace

struct Div_32fc_A11 : Plain<Cplx32f> {
    template <class V> static Complex<V> formula(Complex<V> a, Complex<V> b) {
        const Complex<V> n = MulByConj<Cplx32f>::formula(a, b);
        const V d = inverseNorm(b);
        return {orderedMul(n.re, d), orderedMul(d, n.im)};
    }
};

struct Div_64fc_A26 : Plain<Cplx64f> {
    template <class V> static Complex<V> formula(Complex<V> a, Complex<V> b) {
        return times(byConjugate(a, orderedSub(V(0.0), a.re), b), inverseNorm(b));
    }
};

struct Mul_32fc_A11 : Mul<Cplx32f> {};
struct Mul_32fc_A21 : Widened<WideMul> {};
struct Mul_32fc_A24 : Widened<WideMul> {};
struct Mul_64fc_A26 : Mul<Cplx64f> {};
struct MulByConj_32fc_A11 : MulByConj<Cplx32f> {};
struct MulByConj_32fc_A21 : Widened<WideMulByConj> {};
struct MulByConj_32fc_A24 : Widened<WideMulByConj> {};
struct MulByConj_64fc_A26 : MulByConj<Cplx64f> {};
struct Div_32fc_A21 : Widened<WideDiv> {};
struct Div_32fc_A24 : Widened<WideDiv> {};

template struct Body<Mul_32fc_A11>;
template struct Body<Mul_32fc_A21>;
template struct Body<Mul_32fc_A24>;
template struct Body<Mul_64fc_A26>;
template struct Body<MulByConj_32fc_A11>;
template struct Body<MulByConj_32fc_A21>;
template struct Body<MulByConj_32fc_A24>;
template struct Body<MulByConj_64fc_A26>;
template struct Body<Div_32fc_A11>;
template struct Body<Div_32fc_A21>;
template struct Body<Div_32fc_A24>;
template struct Body<Div_64fc_A26>;

} // namespace nux
