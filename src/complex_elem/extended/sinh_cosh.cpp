// sinh x and cosh x in the 80-bit format: Taylor-like series below 1/2, then e^|x|/2 -+ e^-|x|/2 from one reduction and
// two table entries, and from 26.17 on e^|x|/2 alone.
//
// A function computed alone sums its series in two chains. Computed together, each is one chain and the two overlap,
// so the results may differ in the last bit.
#include "complex_elem/extended/exp_reduction.h"
#include "complex_elem/extended/exponential.h"
#include "complex_elem/extended/series.h"

namespace nux {
namespace {

// ---- Below 1/32 ----

constexpr auto sinhDegree9 = std::array{f80(0x3FEC, 0xB8F02A2A23C7C93B), f80(0x3FF2, 0xD00D00CF21A11946),
                                        f80(0x3FF8, 0x888888888888DC98), f80(0x3FFC, 0xAAAAAAAAAAAAAAAB)};
constexpr auto sinhDegree5 = std::array{f80(0x3FF8, 0x888888EA0EA1072E), f80(0x3FFC, 0xAAAAAAAAAAAA7333)};
constexpr auto sinhDegree3 = std::array{f80(0x3FFC, 0xAAAAAAAAAD555555)};

constexpr auto coshDegree8 = std::array{f80(0x3FEF, 0xD00ECF278BD8E035), f80(0x3FF5, 0xB60B60B3E37461B8),
                                        f80(0x3FFA, 0xAAAAAAAAAAAD1B8E), f80(0x3FFD, 0xFFFFFFFFFFFFFFFB)};
constexpr auto coshDegree4 = std::array{f80(0x3FFA, 0xAAAAAAD55555596E), f80(0x3FFD, 0xFFFFFFFFFFFFF3DE)};
constexpr auto coshDegree2 = std::array{f80(0x3FFE, 0x8000000000D55555)};

// The limits lie where the next term stops mattering: sinhDegree5 leaves out about x^7/5040, which
// below 2^-10 is less than 2^-72 of x.
Extended sinhNearZero(Extended x) {
    const int e = exponentOf(x);
    if (e >= -10) return series::odd(x, sinhDegree9);
    if (e >= -17) return series::odd(x, sinhDegree5);
    return e >= series::negligibleExponent ? series::odd(x, sinhDegree3) : nearlyItself(x);
}

Extended coshNearZero(Extended x) {
    const int e = exponentOf(x);
    if (e >= -11) {
        const Extended z = x * x;
        const Extended w = z * z;
        const auto [even, odd] = hornerChains(w, coshDegree8);
        // The terms are those of series::paired, but the part in x^4 and x^8 joins the 1 first,
        // and the largest correction, about x^2/2, comes last.
        return (1 + odd * w) + even * z;
    }
    if (e >= -18) return 1 + series::inSquare(x, coshDegree4);
    // Below 2^-75 the square is not formed, since for the smallest x it would underflow. Adding
    // |x| instead still leaves the sum inexact for x other than zero, and gives exactly 1 for
    // zero.
    return 1 + (e >= series::negligibleExponent ? series::inSquare(x, coshDegree2) : abs(x));
}

// Both functions share one square and one set of limits, those of coshNearZero. The sine alone
// would change to shorter series one binade earlier, so here it sometimes gets more terms than it
// needs.
SinhCosh bothNearZero(Extended x) {
    const auto both = [x](const auto& ofSinh, const auto& ofCosh) {
        const Extended z = x * x;
        return SinhCosh{x + series::chained(z, ofSinh) * x, 1 + series::chained(z, ofCosh)};
    };
    const int e = exponentOf(x);
    if (e >= -11) return both(sinhDegree9, coshDegree8);
    if (e >= -18) return both(sinhDegree5, coshDegree4);
    if (e >= series::negligibleExponent) return both(sinhDegree3, coshDegree2);
    return {nearlyItself(x), 1 + abs(x)};
}

// ---- From 1/32 to 1/2 ----

// 1/6 and 1/24 have 16-bit heads, and the last coefficient of each series is what its head leaves over. x has a head of
// 14 bits, so the leading terms are exact.
constexpr Extended sixthHead = f80(0x3FFC, 0xAAAA000000000000);
constexpr Extended twentyFourthHead = f80(0x3FFA, 0xAAAA000000000000);
constexpr auto sinhDegree17 =
    std::array{f80(0x3FCE, 0xCB834B6DA4A406B9), f80(0x3FD6, 0xD73EFE3CA397915D), f80(0x3FDE, 0xB09230DB5A5128AC),
               f80(0x3FE5, 0xD7322B3F8C663D3E), f80(0x3FEC, 0xB8EF1D2AB642AE79), f80(0x3FF2, 0xD00D00D00D00CC9E),
               f80(0x3FF8, 0x8888888888888889), f80(0x3FEC, 0xAAAAAAAAAAAAAA64)};
constexpr auto coshDegree16 =
    std::array{f80(0x3FD2, 0xD8269151B0870AD8), f80(0x3FDA, 0xC9CB26C901C2C2BA), f80(0x3FE2, 0x8F76C7A664AF780D),
               f80(0x3FE9, 0x93F27DBBB69FD6A6), f80(0x3FEF, 0xD00D00D00D07750D), f80(0x3FF5, 0xB60B60B60B60B42D),
               f80(0x3FEA, 0xAAAAAAAAAAAB3FAE)};

// With rest = the series coshDegree16 in x^2.
Extended coshBelowHalf(Extended x, Extended rest) {
    // With T = twentyFourthHead, the result is 1 + x^2/2 + T x^4 + rest x^2, where x^2 = zh + zl.
    // The products of zl with T are shared out: zh zl in the return statement, and x^2 zl in
    // small.
    const auto [xh, xl] = splitByShifting<48>(x);
    const Extended zh = xh * xh;
    const Extended zl = (x + xh) * xl;
    const Extended q = twentyFourthHead * zh;
    const Extended quadratic = 0.5L * zh;
    const Extended quartic = zh * q;
    // The bulk is cut short so that adding 1 to it loses nothing. What the cut drops comes back in
    // small as (quadratic - bulk) + quartic.
    const Extended bulk = splitByShifting<48>(quartic + quadratic).hi;
    const Extended small = (zl * twentyFourthHead + rest) * (x * x) + ((quadratic - bulk) + quartic);
    return (q + 0.5L) * zl + (small + (bulk + 1));
}

// The sum of the three is sinh x. head and cubic are exact, and small holds everything else, so
// the callers may add them in either order they use.
struct SinhTerms {
    Extended head, cubic, small;
};

// With rest = the series sinhDegree17 in x^2.
SinhTerms sinhBelowHalf(Extended x, Extended rest) {
    const auto [xh, xl] = splitByShifting<48>(x);
    const Extended g = sixthHead * (xh * xh);
    // The cubic term has at most 14 + 14 + 16 + 14 = 58 bits and so fits in 64. The rest of
    // sixthHead x^3 is split between (x + xh) xl x and g xl.
    return {xh, xh * g, xl + ((rest + sixthHead * ((x + xh) * xl)) * x + g * xl)};
}

// ---- From 1/2 on ----

struct Halves {
    HiLo<Extended> rising, falling; // e^a/2 and e^-a/2
};

// One reduction serves both signs: if e^a = 2^m power(j) e^r, then e^-a = 2^-m power(-j) e^-r.
// With whole = r + rl, e^r = 1 + r + (even + odd) and e^-r = 1 - r + (even - odd), so the
// curvature is computed once. Here a is at least 1/2 and below 26.17.
[[gnu::always_inline]] inline Halves halfExponentials(Extended a) {
    const auto [m, j, n] = exp256::nearestStep(a);
    const auto [r, rl] = exp256::remainder(a, n);
    const Extended whole = rl + r;
    const Extended square = whole * whole;
    const auto curve = exp256::curvature(square);
    const Extended even = curve.even * square;
    const Extended odd = (square * curve.odd) * whole + rl;

    const auto [th, tl] = exp256::power(j);
    const Extended up = th + th * r;
    // (th - up) + th r is the rounding error of up. The other terms are the table's low part and
    // the curvature, and downLo is built the same way with the signs turned.
    const Extended upLo = ((tl + (th - up)) + (r * tl + (th + tl) * (even + odd))) + th * r;

    const auto [uh, ul] = exp256::power(-j);
    const Extended down = uh - uh * r;
    const Extended downLo = (((uh - down) + ul) + ((even - odd) * (uh + ul) - ul * r)) - uh * r;

    // The -1 in both exponents does the halving.
    const Extended upScale = toExtended(pow2(m - 1));
    const Extended downScale = toExtended(pow2(-m - 1));
    return {{up * upScale, upLo * upScale}, {down * downScale, downLo * downScale}};
}

// a must be the larger of the two, as fastTwoSum requires. The callers pass the rising half first:
// at a = 1/2 the halves are 0.8244 and 0.3033, which give 1.1276 for cosh and 0.5211 for sinh.
Extended sum(HiLo<Extended> a, HiLo<Extended> b) {
    const auto [hi, error] = fastTwoSum(a.hi, b.hi);
    return hi + (error + (a.lo + b.lo));
}

// From 26.166015625 on, e^-|x| is below the last bit. Infinities and NaNs count as far too.
bool isFar(Extended x) { return (extTopWord(x) & 0x7FFFFFFF) >= 0x4003D154; }

SinhCosh farOut(Extended x) {
    constexpr Extended greatestSafe = f80(0x400C, 0xB174DDC031AEC0E9); // just below 16385 ln2
    // x + x keeps the sign of an infinity for sinh, while x * x makes it positive for cosh. A NaN
    // passes through both.
    if (!isFinite(x)) return {x + x, x * x};

    const Extended a = abs(x);
    // e^-a/2 is at most about 2^-75 of e^a/2 here, so sinh and cosh have the same magnitude.
    const auto withSinh = [x](Extended cosh) { return SinhCosh{negatedIf(signBit(x), cosh), cosh}; };
    if (a > greatestSafe) return withSinh(exp256::overflowed());
    const auto [m, j, n] = exp256::nearestStep(a);
    // The factor 2^(m - 1) is applied in two steps. For m = 16385 it would be 2^16384, beyond the
    // format, although the product may still be finite, whereas 2^16352 fits.
    return withSinh((exp256::rebuild(j, exp256::remainder(a, n)) * 0x1p32L) * pow2Ext(m - 33));
}

} // namespace

Extended sinhExt(Extended x) {
    // This test has to come first, because it also takes out the infinities and NaNs that the
    // later branches do not expect.
    if (isFar(x)) return farOut(x).sinh;
    if (exponentOf(x) < -5) return sinhNearZero(x);
    if (exponentOf(x) < -1) {
        const auto [head, cubic, small] = sinhBelowHalf(x, series::inSquare(x, sinhDegree17));
        return small + (head + cubic);
    }
    const auto [rising, falling] = halfExponentials(abs(x));
    return negatedIf(signBit(x), sum(rising, {-falling.hi, -falling.lo}));
}

Extended coshExt(Extended x) {
    if (isFar(x)) return farOut(x).cosh;
    if (exponentOf(x) < -5) return coshNearZero(x);
    if (exponentOf(x) < -1) return coshBelowHalf(x, series::inSquare(x, coshDegree16));
    const auto [rising, falling] = halfExponentials(abs(x));
    return sum(rising, falling);
}

SinhCosh sinhCoshExt(Extended x) {
    if (isFar(x)) return farOut(x);
    if (exponentOf(x) < -5) return bothNearZero(x);
    if (exponentOf(x) < -1) {
        const Extended z = x * x;
        const auto [head, cubic, small] = sinhBelowHalf(x, series::chained(z, sinhDegree17));
        return {(small + cubic) + head, coshBelowHalf(x, series::chained(z, coshDegree16))};
    }
    const auto [rising, falling] = halfExponentials(abs(x));
    const Extended hi = rising.hi - falling.hi;
    // The brackets recover the rounding error of hi and take in the low parts on the way, so that
    // falling.hi is subtracted last.
    const Extended sinh = hi + ((((rising.hi - hi) + rising.lo) - falling.lo) - falling.hi);
    return {negatedIf(signBit(x), sinh), sum(rising, falling)};
}

} // namespace nux
