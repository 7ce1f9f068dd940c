// Mul, MulByConj and Div of A50 and A53, which are one method.
//
// Each part is a sum of two products, formed together with their rounding errors: good to about 2^-76 of the larger
// product. Pairs of elements whose parts all lie between 2^-484 and 2^511 stay in double precision, under the caller's
// MXCSR. The elements of any other pair end in the 80-bit format, where nothing overflows before the last rounding.
#include "frame/member.h"
#include "simd/extended.h"

namespace nux {
namespace {

using Number = Complex<double>;

// ---- x1 y1 + x2 y2 in double precision ----

// Any product of two such pieces is exact.
template <class V> std::array<V, 3> splitTrunc3_64f(V x) {
    const auto [hi, rest] = split<26>(x);
    const auto [mid, lo] = split<26>(rest);
    return {hi, mid, lo};
}

template <class V> V productError_64f(V x, V y, V product) {
    const auto [xh, xm, xl] = splitTrunc3_64f(x);
    const auto [yh, ym, yl] = splitTrunc3_64f(y);
    return (((((xh * yh - product) + (xh * ym + xm * yh)) + (xh * yl + xm * ym)) + xl * yh) + (xm * yl + xl * ym)) +
           xl * yl;
}

template <class V> HiLo<V> sumOfProducts_64f(V x1, V y1, V x2, V y2) {
    const V p = x1 * y1;
    const V q = x2 * y2;
    const V pError = productError_64f(x1, y1, p);
    const V qError = productError_64f(x2, y2, q);
    const auto pIsBig = abs(q) <= abs(p);
    const V sum = p + q;
    const V sumError = select(pIsBig, q, p) - (sum - select(pIsBig, p, q));
    return {sum, (sumError + select(pIsBig, pError, qError)) + select(pIsBig, qError, pError)};
}

// ---- The same in the 80-bit format, for finite nonzero factors of any size ----

HiLo<Extended> productExt(double x, double y) {
    const auto [xh, xl] = splitByVeltkamp<33>(toExtended(x));
    const auto [yh, yl] = splitByVeltkamp<33>(toExtended(y));
    const auto [hi, error] = fastTwoSum(xh * yh, yh * xl + xh * yl);
    return {hi, xl * yl + error};
}

Extended sumOfProductsExt_64f(double x1, double y1, double x2, double y2) {
    const HiLo<Extended> p = productExt(x1, y1);
    const HiLo<Extended> q = productExt(x2, y2);
    const HiLo<Extended> high = twoSum(p.hi, q.hi);
    const HiLo<Extended> low = twoSum(p.lo, q.lo);
    return ((high.hi + low.hi) + high.lo) + low.lo;
}

Extended total(HiLo<double> x) { return toExtended(x.hi) + toExtended(x.lo); }

// ---- The two products, given a way to sum ----

struct Product {
    template <class V, class Sum> static auto of(Complex<V> a, Complex<V> b, Sum sum) {
        return Complex<decltype(sum(a.re, a.re, a.re, a.re))>{sum(a.re, b.re, -a.im, b.im),
                                                              sum(a.re, b.im, a.im, b.re)};
    }

    static Complex<Extended> textbook(Complex<Extended> a, Complex<Extended> b) {
        return {a.re * b.re - a.im * b.im, a.re * b.im + b.re * a.im};
    }
};

struct ProductByConjugate {
    template <class V, class Sum> static auto of(Complex<V> a, Complex<V> b, Sum sum) {
        return Complex<decltype(sum(a.re, a.re, a.re, a.re))>{sum(a.re, b.re, a.im, b.im),
                                                              sum(-a.re, b.im, a.im, b.re)};
    }

    // A negation and a sum, not a difference: a NaN from a.re b.im changes its sign.
    static Complex<Extended> textbook(Complex<Extended> a, Complex<Extended> b) {
        return {a.re * b.re + a.im * b.im, opaque(-opaque(a.re * b.im)) + a.im * b.re};
    }
};

constexpr auto inDouble = [](auto... factors) { return sumOfProducts_64f(factors...); };

Complex<Extended> widened(Number z) { return {toExtended(z.re), toExtended(z.im)}; }
Number rounded(Complex<Extended> z) { return {double(z.re), double(z.im)}; }

bool finiteAndNonzero(Number z) { return isFinite(z.re) && isFinite(z.im) && !isZero(z.re) && !isZero(z.im); }

// ---- The members ----

constexpr uint32_t bandEnd = highWord(0x1p511);

template <class V> auto outsideBand(Complex<V> z, uint32_t end) {
    constexpr uint32_t start = highWord(0x1p-484);
    return outside(magnitudeWord(z.re), start, end) || outside(magnitudeWord(z.im), start, end);
}

// Elements are accepted and refused two by two.
struct RedoPairs {
    template <class M, int Width, class C> static void redo(const C& call, size_t i, Status& status) {
        for (const size_t end = blockEnd<Width>(call, i); i < end; i += 2) {
            if (!tryBlock<M, 2>(call, i)) RedoBlock::redo<M, 2>(call, i, status);
        }
    }
};

struct InPairs : Binary<Cplx64f> {
    static constexpr Modes modes = x87Extended;
    using Loop = Blocks<4, RedoPairs, PaddedTail>;
    static constexpr int lanes = 2;
};

template <class Kind> struct Multiplication : InPairs {
    template <class V> static auto refused(Complex<V> a, Complex<V> b) {
        return outsideBand(a, bandEnd + 1) || outsideBand(b, bandEnd + 1);
    }

    template <class V> static Complex<V> formula(Complex<V> a, Complex<V> b) {
        const auto [re, im] = Kind::of(a, b, inDouble);
        return {re.hi + re.lo, im.hi + im.lo};
    }

    static Number special(Number a, Number b) {
        if (!outsideBand(a, bandEnd) && !outsideBand(b, bandEnd)) {
            const auto [re, im] = Kind::of(a, b, inDouble);
            return rounded({total(re), total(im)});
        }
        if (finiteAndNonzero(a) && finiteAndNonzero(b)) return rounded(Kind::of(a, b, sumOfProductsExt_64f));
        return rounded(Kind::textbook(widened(a), widened(b)));
    }
};

// a conj(b) / |b|^2.
struct Division : InPairs {
    // Beyond 2^480 the low part of 1/|b|^2 would be subnormal, and lost to the caller's flush modes.
    template <class V> static auto refused(Complex<V> a, Complex<V> b) {
        return outsideBand(a, bandEnd + 1) || outsideBand(b, highWord(0x1p480));
    }

    template <class V> static HiLo<V> normSqDd_64f(Complex<V> b) {
        const V big = max(abs(b.re), abs(b.im));
        const V small = min(abs(b.re), abs(b.im));
        const V bigHi = head<26>(big);
        const V smallHi = head<26>(small);
        const V hi = bigHi * bigHi + smallHi * smallHi;
        const V lo = (big - bigHi) * (big + bigHi) + (small - smallHi) * (small + smallHi);
        return {hi, (smallHi * smallHi - (hi - bigHi * bigHi)) + lo};
    }

    template <class V> static HiLo<V> recipDd_64f(HiLo<V> d) {
        const V hi = head<26>(1.0 / d.hi);
        const V e = (1.0 - d.hi * hi) - d.lo * hi;
        return {hi, ((1.0 + e) * e) * hi};
    }

    template <class V> static V mulRecipDd_64f(HiLo<V> n, HiLo<V> r) {
        const V sum = n.hi + n.lo;
        const V hi = head<26>(sum);
        const V lo = (sum - hi) + (n.lo - (sum - n.hi));
        return r.hi * hi + (r.hi * lo + (hi * r.lo + lo * r.lo));
    }

    template <class V> static Complex<V> formula(Complex<V> a, Complex<V> b) {
        const HiLo<V> r = recipDd_64f(normSqDd_64f(b));
        const auto [re, im] = ProductByConjugate::of(a, b, inDouble);
        return {mulRecipDd_64f(re, r), mulRecipDd_64f(im, r)};
    }

    static Number special(Number a, Number b) {
        if (!refused(a, b)) {
            const Extended r = total(recipDd_64f(normSqDd_64f(b)));
            const auto [re, im] = ProductByConjugate::of(a, b, inDouble);
            return rounded({total(re) * r, total(im) * r});
        }
        const auto [ar, ai] = widened(a);
        const auto [br, bi] = widened(b);
        const Extended d = 1 / (br * br + bi * bi);
        const auto [re, im] = finiteAndNonzero(a) && finiteAndNonzero(b)
                                  ? ProductByConjugate::of(a, b, sumOfProductsExt_64f)
                                  : Complex<Extended>{br * ar + ai * bi, br * ai - bi * ar};
        return rounded({re * d, im * d});
    }
};

} // namespace

struct Mul_64fc_A50 : Multiplication<Product> {};
struct Mul_64fc_A53 : Multiplication<Product> {};
struct MulByConj_64fc_A50 : Multiplication<ProductByConjugate> {};
struct MulByConj_64fc_A53 : Multiplication<ProductByConjugate> {};
struct Div_64fc_A50 : Division {};
struct Div_64fc_A53 : Division {};

template struct Body<Mul_64fc_A50>;
template struct Body<Mul_64fc_A53>;
template struct Body<MulByConj_64fc_A50>;
template struct Body<MulByConj_64fc_A53>;
template struct Body<Div_64fc_A50>;
template struct Body<Div_64fc_A53>;

} // namespace nux
