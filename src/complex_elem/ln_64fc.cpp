// Complex Ln, double precision, by the plan of ln.h.
//
// The near form serves |S - 1| <= 1/16, with S - 1 summed in two parts from exact products of pieces of the operand.
// The fast range is [2^-500, 2^500) for both parts, where S and the quotient of the parts are normal.
#include "complex_elem/ln.h"
#include "tables/atan.h"
#include "tables/complex_ln.h"
#include "tables/log_recip.h"

namespace nux {
namespace {

using namespace inverse;

// x^2 = top + middle + bottom, each about 26 bits below the one before; only the bottom is rounded.
template <class V> struct LayeredSquare {
    V top, middle, bottom;

    explicit LayeredSquare(V x) {
        const auto [a, rest] = split<26>(x);
        const auto [b, c] = split<26>(rest);
        const auto [sum, error] = fastTwoSum((a * b) * 2.0, (a * c) * 2.0 + b * b);
        top = a * a;
        middle = sum;
        bottom = error + ((b * c) * 2.0 + c * c);
    }
};

// major^2 + minor^2 - 1, near the unit circle.
template <class V> HiLo<V> normMinusOne(V major, V minor) {
    const LayeredSquare<V> large(major);
    const LayeredSquare<V> small(minor);
    const auto tops = fastTwoSum(large.top, small.top);
    const auto first = twoSum(tops.hi - 1.0, tops.lo);
    const auto second = twoSum(first.hi, large.middle);
    const auto third = twoSum(second.hi, small.middle);
    return {third.hi, (((first.lo + second.lo) + third.lo) + large.bottom) + small.bottom};
}

// A tier supplies nearSeries, the Q of ln(1 + d) = d + d^2 Q(d); lnFar(major, minor) = ln S; and angle(y, x).
template <class Tier> struct DoubleLn : ComplexLn<Cplx64f> {
    using Loop = Blocks<8, RedoLanes>;
    static constexpr int lanes = 8;

    template <class V> static auto isNearCircle(V major, V minor) {
        constexpr double low = f64(0x3FE5E8ADD236A58F);  // sqrt(15/32)
        constexpr double high = f64(0x3FF07E0F66AFED07); // sqrt(17/16)
        return major > low && major <= high && abs((major * major - 1.0) + minor * minor) <= 0.0625;
    }

    template <class V> static V lnNear(V major, V minor) {
        const auto [d, dLo] = normMinusOne(major, minor);
        return d + (dLo + horner(d, Tier::nearSeries) * (d * d));
    }

    template <class V> static Attempt<Complex<V>, bool> formula(Complex<V> z) {
        const auto extreme = [](V part) { return outside(magnitudeWord(part), highWord(0x1p-500), highWord(0x1p500)); };
        if (any(extreme(z.re) || extreme(z.im))) return {z, true};

        const V major = max(abs(z.re), abs(z.im));
        const V minor = min(abs(z.re), abs(z.im));
        const auto isNear = isNearCircle(major, minor);
        bool cancelled = false;
        const auto nearForm = [&] {
            const V ln = lnNear(onlyIf(isNear, major), onlyIf(isNear, minor));
            cancelled = any(major < 1.0 && abs(ln) < 0x1p-63); // too little is left beside the error of the low part
            return ln;
        };
        const V ln = nearOrFar(isNear, nearForm, [&] { return Tier::lnFar(major, minor); });
        return {{0.5 * ln, Tier::angle(z.im, z.re)}, cancelled};
    }
};

// A50 and A53: S in two parts, as 2^n (1 + u)/r with an 11-bit r from the table. A tier supplies farSeries, the P of
// ln(1 + u) = u + u^2 P(u).
template <class Tier> struct FullLn : DoubleLn<Tier> {
    // At the bottom of the fast range, the low part of S is subnormal.
    static constexpr Modes modes = DoubleLn<Tier>::modes | readSubnormals;

    template <class V> static HiLo<V> norm(V major, V minor) {
        const auto large = split<26>(major);
        const auto small = split<26>(minor);
        const auto first = fastTwoSum(large.hi * large.hi, small.hi * small.hi);
        const auto second = fastTwoSum(first.hi, large.hi * large.lo + large.lo * major);
        const auto third = fastTwoSum(second.hi, small.hi * small.lo + small.lo * minor);
        return {third.hi, first.lo + (second.lo + third.lo)};
    }

    template <class V> static V lnFar(V major, V minor) {
        constexpr double ln2Hi = f64(0x3FE62E42FEFA3800); // a multiple of 2^-42 like lnHi, so their sum is exact
        constexpr double ln2Lo = f64(0x3D2EF35793C76730);
        const auto [s, sLo] = norm(major, minor);
        const V n = toDouble(exponentOf(s));
        const V scale = inverseBinade(s); // 2^-n
        const V m = mantissa(s);
        const auto [r, lnHi, lnLo] = lookup(lnRecipTable_64fc_A50, bits(m + (0x1p46 - 1)) & 127U);
        const V mHi = (m + 0x1p21) - 0x1p21; // 32 bits, so that its product with r is exact
        const V uHi = mHi * r - 1.0;
        const V uLo = r * (sLo * scale + (m - mHi));
        const V u = uHi + uLo;
        return ((n * ln2Hi + lnHi) + uHi) + (((n * ln2Lo + lnLo) + uLo) + horner(u, Tier::farSeries) * (u * u));
    }
};

} // namespace

struct Ln_64fc_A26 : DoubleLn<Ln_64fc_A26> {
    static constexpr auto nearSeries =
        std::array{f64(0xBFC570ED54C3DECE), f64(0x3FC9B52E67C4D001), f64(0xBFCFFFF296D2991F), f64(0x3FD5555025388A5E),
                   f64(0xBFE000000065CC63)};

    // S = 2^n c (1 + u), with c the multiple of 1/256 nearest to the mantissa.
    template <class V> static V lnFar(V major, V minor) {
        constexpr double shift = 0x1p44 - 1; // leaves 256 (c - 1) in the last bits of a sum
        constexpr std::array p{f64(0x3FD5555856DF3D52), f64(0xBFE0000180C4E9AD), f64(0x3FEFFFFFFFFFF65D)};
        const V s = minor * minor + major * major;
        const V m = mantissa(s);
        const V shifted = orBits(m, f64(1)) + shift; // the last bit sends a tie upward
        const auto [lnC, invC] = lookup(lnRecipTable257, bits(shifted) & 511U);
        const V u = (m - (shifted - shift)) * invC;
        return horner(u, p) * u + (lnC + toDouble(exponentOf(s)) * ln2<double>);
    }

    template <class V> static V angle(V y, V x) {
        constexpr std::array p{f64(0xBF5C95B5AB286A02), f64(0x3F85E36A8CED7474), f64(0xBF9F791909CB44C4),
                               f64(0x3FAD6EE2DACE07AF), f64(0xBFB56FCD7489159A), f64(0x3FBC0236E7018BA7),
                               f64(0xBFC2414862594647), f64(0x3FC999069C08617C), f64(0xBFD55553391CE4C9),
                               f64(0x3FEFFFFFFEB5A845)};
        const auto [num, den, base] = Octant(abs(y), abs(x), abs(x) < abs(y));
        const V seed = reciprocalSeed(den);
        const V e = den * seed - 1.0;
        return inQuadrant(oddPolynomial(num * (seed + ((e - 1.0) * e) * seed), p) + base, y, x);
    }
};

struct Ln_64fc_A50 : FullLn<Ln_64fc_A50> {
    static constexpr auto nearSeries =
        std::array{f64(0xBFB9D43EE94FE2FC), f64(0x3FBCAC65688071E1), f64(0xBFBFFFC5BB8BC335),
                   f64(0x3FC2490AD3E330CB), f64(0xBFC5555561F1E3E6), f64(0x3FC99999A2D22D18),
                   f64(0xBFCFFFFFFFFDC885), f64(0x3FD555555554C16C), f64(0xBFE0000000000007)};
    static constexpr auto farSeries =
        std::array{f64(0x3FC1C14B148DC8DC), f64(0xBFC5538CCE361AE5), f64(0x3FC99996A49ACEC3),
                   f64(0xBFCFFFFFFD84A062), f64(0x3FD555555554DAAB), f64(0xBFDFFFFFFFFFFFF0)};

    template <class V> static V angle(V y, V x) {
        const auto [num, den, base] = Octant(abs(y), abs(x), abs(x) < abs(y));
        const V seed = reciprocalSeed(den);
        const auto [denHi, denLo] = split<21>(den);
        const V e = (denHi * seed - 1.0) + denLo * seed;
        const V reciprocal = seed + (horner(e, e - 1.0, 1.0, -1.0) * e) * seed; // seed/(1 + e), to e^4
        return inQuadrant(oddPolynomial(num * reciprocal, octantAtan_64f_A50) + base, y, x);
    }
};

struct Ln_64fc_A53 : FullLn<Ln_64fc_A53> {
    static constexpr auto nearSeries =
        std::array{f64(0x3FB7820E9766E2B0), f64(0xBFB9D5CF64C0CD03), f64(0x3FBC71826BA0DDF7), f64(0xBFBFFFC27495CE53),
                   f64(0x3FC24924A446D630), f64(0xBFC555556314A98E), f64(0x3FC9999999955B1D), f64(0xBFCFFFFFFFFD7E87),
                   f64(0x3FD5555555555584), f64(0xBFE0000000000008)};
    static constexpr auto farSeries =
        std::array{f64(0xBFC000B405A2836D), f64(0x3FC249C02481059D), f64(0xBFC555555228B38F), f64(0x3FC9999997B36C81),
                   f64(0xBFD0000000000262), f64(0x3FD5555555555613), f64(0xBFE0000000000000)};

    template <class V> static V angle(V y, V x) { return angle_64f_A53(y, x, atan2BandTable_64f); }
};

template struct Body<Ln_64fc_A26>;
template struct Body<Ln_64fc_A50>;
template struct Body<Ln_64fc_A53>;

} // namespace nux
