// Complex Exp: e^(x + iy) = e^x (cos y + i sin y).
//
// A11 and A21 stay in single precision, with a table for e^x and polynomials over a quarter turn of y, up to
// |x| = 126 ln2 and |y| = 10000. The others work in double precision, with steps of ln2/64 in x and of pi/32 in y,
// while both are below 512. The double members also carry the factors as heads and tails, so each part is rounded only
// once.
#include "complex_elem/exp_kernel.h"
#include "methods/circle.h"
#include "methods/exp_steps_32f.h"
#include "tables/exp2.h"
#include "tables/sin_cos.h"

namespace nux {
namespace {

using namespace circle;

template <class C> struct ComplexExp : Unary<C> {
    // Under directed rounding the step count would be off by one next to a zero of the sine or the cosine.
    static constexpr Modes modes = onlyRoundToNearest | x87Extended;

    template <class T> static Complex<T> special(Complex<T> z) { return throughKernel<cplxExp_64f>(z); }
};

struct SingleExp : ComplexExp<Cplx32f> {
    using Loop = Blocks<4, PatchLanes, PaddedTail>;
    static constexpr int lanes = 8;

    template <class V> static auto refused(Complex<V> z) {
        return magnitudeWord(z.re) > magnitudeWord(normalExpLimit_32f) || magnitudeWord(z.im) > magnitudeWord(10000.0F);
    }

    template <class V> static Complex<V> formula(Complex<V> z) {
        const auto [m, j, s] = inExpSteps_32f(z.re);
        const V modulus = timesExp_32f(lookup(exp2FracHiLo128_32f, j), s) * pow2(m);

        const auto [p1, p2, p3, p4] = halfPiIn4Floats;
        const auto [n, k] = nearestCount(z.im * twoOverPi<V>);
        const V r = remainder(z.im, n, std::array{p1, p2, p3}); // the last part cannot matter to the square
        const V r2 = r * r;
        const auto [sin, cos] = turned(k, horner(r2, sinOverR_32f) * (r - n * p4), horner(r2, cosOfR_32f));
        return {cos * modulus, sin * modulus};
    }
};

template <class C> struct TableExp : ComplexExp<C> {
    using Loop = Blocks<4, RedoLanes>;

    template <class V> static auto refused(Complex<V> z) {
        constexpr auto limit = magnitudeWord(Lane<V>(512));
        return magnitudeWord(z.re) >= limit || magnitudeWord(z.im) >= limit;
    }
};

// e^x = (hi + lo) scale.
template <class V> struct Modulus {
    V hi, lo, scale;
};

// With e^r - 1 = r + r^2 P(r).
template <class V, size_t K> Modulus<V> modulusOf(V x, const std::array<double, K>& p) {
    constexpr double invStep = 64 * invLn2<double>;
    constexpr std::array step{f64(0x3F862E42FEFA0000), f64(0x3D1CF79ABC9E3B3A)};
    const auto [n, k] = nearestCount(x * invStep);
    const V r = remainder(x, n, step);
    const auto [hi, lo] = lookup(exp2FracHiLo64_64f, k & 63U);
    return {hi, (((horner(r, p) * r) * r + r) + lo) * hi, pow2(k >> 6)};
}

// The sine and the cosine, each as a head and a tail.
template <int Terms, class V> SinCos<HiLo<V>> directionOf(V y) {
    const auto [n, k] = nearestCount(y * stepsPerRadian);
    const auto small = smallAngle<Terms>(preciseRemainder(y, n, stepIn3Doubles));
    const auto sin = sineTerms(lookup(sinCosPi32Table, sineRow(k)), small);
    const auto cos = sineTerms(lookup(sinCosPi32Table, cosineRow(k)), small);
    const V sinTail = -(0.0 - sin.tail()); // a zero becomes -0, and so leaves the sign of a zero head alone
    return {{sin.head, sinTail}, {cos.head, cos.tail()}};
}

// The same sum with 26 bits in its head, so that the product of two heads is exact.
template <class V> HiLo<V> renormalised(V hi, V lo) {
    const V sum = hi + lo;
    const V top = head<26>(sum);
    return {top, (lo - (sum - hi)) - (top - sum)};
}

template <class V> V crossTerms(HiLo<V> a, HiLo<V> b) { return a.hi * b.lo + (b.hi * a.lo + a.lo * b.lo); }

struct DoubleExp : TableExp<Cplx64f> {
    template <class V> static Complex<V> formula(Complex<V> z) {
        constexpr std::array p{f64(0x3F56C16A1C2A3FFD), f64(0x3F8111123AAF20D3), f64(0x3FA5555555558FCC),
                               f64(0x3FC55555555548F8), 0.5};
        const auto [hi, lo, scale] = modulusOf(z.re, p);
        const auto [sin, cos] = directionOf<4>(z.im);
        const HiLo<V> e = renormalised(hi, lo);
        const HiLo<V> c = renormalised(cos.hi, cos.lo);

        // The sine may be subnormal, so it is scaled up; and so may the product, which is scaled down in two pieces.
        const HiLo<V> s = renormalised(sin.hi * 0x1p100, sin.lo * 0x1p100);
        const V down = scale * 0x1p-100;
        const V product = e.hi * s.hi;
        const V top = head<21>(product);
        return {(e.hi * c.hi + crossTerms(e, c)) * scale, top * down + (crossTerms(e, s) - (top - product)) * down};
    }
};

} // namespace

struct Exp_32fc_A11 : SingleExp {};
struct Exp_32fc_A21 : SingleExp {};

struct Exp_32fc_A24 : TableExp<Cplx32f> {
    template <class V> static Complex<V> formula(Complex<V> z) {
        const auto [hi, lo, scale] = modulusOf(toDouble(z.re), std::array{f64(0x3FC5555555555555), 0.5});
        const auto [sin, cos] = directionOf<3>(toDouble(z.im));
        const auto modulus = (hi + lo) * scale;
        return {toFloat((cos.hi + cos.lo) * modulus), toFloat((sin.hi + sin.lo) * modulus)};
    }
};

struct Exp_64fc_A26 : DoubleExp {};
struct Exp_64fc_A50 : DoubleExp {};
struct Exp_64fc_A53 : DoubleExp {};

template struct Body<Exp_32fc_A11>;
template struct Body<Exp_32fc_A21>;
template struct Body<Exp_32fc_A24>;
template struct Body<Exp_64fc_A26>;
template struct Body<Exp_64fc_A50>;
template struct Body<Exp_64fc_A53>;

} // namespace nux
