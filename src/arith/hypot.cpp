// Hypot, and Abs of a complex number. The three tiers of a precision are one method.
//
// a^2 + b^2 = H + L, where H, the sum of the squares of short heads, is exact. The root of S = H + L comes from the
// inverse-root estimate and is corrected against H and L separately. A block is fast if every S is normal.
#include "frame/member.h"
#include "methods/rsqrt.h"
#include "simd/extended.h"

namespace nux {
namespace {

template <Reals V> HiLo<V> sumOfSquares(V a, V b) {
    constexpr int digits = Floats<V> ? 5 : 7;
    constexpr int32_t widestGap = Floats<V> ? 0x02000000 : 0x00600000; // in exponents, for H to stay exact
    const V big = max(abs(a), abs(b));
    const V small = min(abs(b), abs(a));
    const V bigHi = head<digits>(big);
    const V smallHi = onlyIf(!(asSigned(highWord(bits(big) - bits(small))) > widestGap), head<digits>(small));
    const V h = bigHi * bigHi + smallHi * smallHi;
    const V bigRest = (big - bigHi) * (big + bigHi);
    if constexpr (Floats<V>) return {h, bigRest + (small - smallHi) * (small + smallHi)};
    else return {h, (bigRest + (small - smallHi) * small) + (small - smallHi) * smallHi};
}

// One Newton step on the root y and on h = 1/2y, and then one more on the exact residual.
template <Floats V> V rootOf(HiLo<V> sum) {
    const V s = sum.lo + sum.hi;
    const V r = rsqrtEstimate(s);
    const V y = s * r;
    const V h = r * 0.5F;
    const V e = 0.5F - h * y;
    const V y1 = y + y * e;
    const auto [yHi, yLo] = split<11>(y1);
    const V t = yLo * y1 + (((yHi * yHi - sum.hi) + yHi * yLo) - sum.lo);
    return y1 - t * (h + h * e);
}

template <Doubles V> HiLo<V> rootParts(HiLo<V> sum) {
    const V s = sum.lo + sum.hi;
    const V y0 = rsqrtSeed_64f(s);
    const V q = y0 * y0;
    const V p = rsqrtSeries<5>((sum.hi * q - 1.0) + sum.lo * q);
    return {sum.hi * y0, (p * y0) * s + sum.lo * y0};
}

template <Doubles V> V rootOf(HiLo<V> sum) {
    const auto [hi, lo] = rootParts(sum);
    return lo + hi;
}

// Finite nonzero operands whose squares may leave the range: floats go to the x87, and doubles are scaled.
float farHypot(float a, float b) {
    const Extended x = toExtended(a);
    const Extended y = toExtended(b);
    return float(sqrt(x * x + y * y));
}

double farHypot(double a, double b) {
    const double larger = magnitudeWord(a) >= magnitudeWord(b) ? a : b;
    if (magnitudeWord(larger) >= magnitudeWord(0x1p1023)) {
        return rootOf(sumOfSquares(a * 0x1p-996, b * 0x1p-996)) * 0x1p996; // scaled alone, hi could overflow
    }
    const double scale = magnitudeWord(larger) < magnitudeWord(0x1p-1006) ? 0x1p-1022 : binade(larger);
    const double inverse = inverseBinade(scale);
    const auto [hi, lo] = rootParts(sumOfSquares(a * inverse, b * inverse));
    return lo * scale + hi * scale;
}

template <class T> T hypotScalar(T a, T b) {
    const auto far = [](T x) {
        return Floats<T> ? outside(magnitudeWord(x), 0x20800001, 0x5F000000)  // 2^-62 and 2^63
                         : outside(magnitudeWord(x), 0x20B00001, 0x5FE00000); // 2^-500 and 2^511
    };
    if (!far(a) && !far(b)) return rootOf(sumOfSquares(a, b));
    if (isInf(a) || isInf(b)) return infinity<T>;
    if (isNan(a) || isNan(b)) {
        const T nan = isNan(b) ? b + b : a + a;
        return Floats<T> ? abs(nan) : nan;
    }
    if (isZero(a) || isZero(b)) return abs(isZero(a) ? b : a);
    return farHypot(a, b);
}

template <class T, class Form> struct Magnitude : Form {
    static constexpr Modes modes = roundToNearest | readSubnormals;
    using Loop = Blocks<32 / sizeof(T), RedoBlock, SpecialTail>;
    static constexpr int lanes = Floats<T> ? 8 : 16;

    template <class V> static auto formula(V a, V b) {
        const HiLo<V> sum = sumOfSquares(a, b);
        return Attempt{rootOf(sum), notNormal(sum.lo + sum.hi)};
    }
    template <class V> static auto formula(Complex<V> z) { return formula(z.im, z.re); }

    static T special(T a, T b) { return hypotScalar(a, b); }
    static T special(Complex<T> z) { return hypotScalar(z.im, z.re); }
};

} // namespace

struct Hypot_32f_A11 : Magnitude<float, Binary<float>> {};
struct Hypot_32f_A21 : Magnitude<float, Binary<float>> {};
struct Hypot_32f_A24 : Magnitude<float, Binary<float>> {};
struct Hypot_64f_A26 : Magnitude<double, Binary<double>> {};
struct Hypot_64f_A50 : Magnitude<double, Binary<double>> {};
struct Hypot_64f_A53 : Magnitude<double, Binary<double>> {};
struct Abs_32fc_A11 : Magnitude<float, ToReal<Cplx32f>> {};
struct Abs_32fc_A21 : Magnitude<float, ToReal<Cplx32f>> {};
struct Abs_32fc_A24 : Magnitude<float, ToReal<Cplx32f>> {};
struct Abs_64fc_A26 : Magnitude<double, ToReal<Cplx64f>> {};
struct Abs_64fc_A50 : Magnitude<double, ToReal<Cplx64f>> {};
struct Abs_64fc_A53 : Magnitude<double, ToReal<Cplx64f>> {};

template struct Body<Hypot_32f_A11>;
template struct Body<Hypot_32f_A21>;
template struct Body<Hypot_32f_A24>;
template struct Body<Hypot_64f_A26>;
template struct Body<Hypot_64f_A50>;
template struct Body<Hypot_64f_A53>;
template struct Body<Abs_32fc_A11>;
template struct Body<Abs_32fc_A21>;
template struct Body<Abs_32fc_A24>;
template struct Body<Abs_64fc_A26>;
template struct Body<Abs_64fc_A50>;
template struct Body<Abs_64fc_A53>;

} // namespace nux
