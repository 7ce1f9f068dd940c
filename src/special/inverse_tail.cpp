// With y = -ln z and t = 1/sqrt(y), the inverse of erfc at z is -sqrt(y) V(t) for a V close to -1, which has one
// polynomial for each 1/128 of t. The normal quantile at z/2 differs by the factor -sqrt 2, which is in its table.
#include "special/inverse_tail.h"

#include "simd/arithmetic.h"
#include "tables/erf_inv.h"
#include "tables/log_recip.h"

namespace nux::erfs {
namespace {

// A head of 17 bits, so that a product of three heads is exact.
double shortHead(double v) {
    constexpr double splitter = 0x1.8p36;
    return v * (splitter + 1) - v * splitter;
}

// -ln(2^exponent x) with a short head, as ln(2^n m) = n ln2 - ln c + ln(1 + r), for c near 1/m and r = c m - 1.
HiLo<double> minusLn(double x, int exponent) {
    constexpr double ln2Hi = f64(0x3FE62E42FEE00000); // 32 bits
    constexpr double ln2Lo = f64(0x3DEA39EF35793C76);
    constexpr std::array upper{f64(0xBFC5555F7BD1FCD4), f64(0x3FC999A24CDB6ABC), f64(0xBFCFFFFFFFFE169D)};
    constexpr std::array lower{f64(0x3FD555555554D0DF), -0.5};

    if (isSubnormal(x)) {
        x = orBits(x, 1.0) - 1.0; // 2^1022 x, even under denormals-are-zero
        exponent -= 1022;
    }
    const double n = exponentOf(x) + exponent;
    const double m = mantissa(x);
    const uint32_t j = highWord(x) >> 12 & 0xFF;
    const double c = logRecipTable[j];
    const auto [tableHi, tableLo] = logRecipLnTableB[j];

    const double mh = shortHead(m);
    const double rh = mh * c - 1.0;
    const double rl = (m - mh) * c;
    const double r = rh + rl;
    const double r2 = r * r;
    const double hi = (tableHi + n * ln2Hi) + rh;
    const double lo = (tableLo + n * ln2Lo) + (rl + (horner(r, upper) * r2 + horner(r, lower)) * r2);
    const double top = shortHead(hi);
    return {-top, -((hi - top) + lo)};
}

// 1/sqrt(y) with a short head, refined by one step of Newton's method.
HiLo<double> inverseRoot(HiLo<double> y) {
    const double rounded = y.hi + y.lo;
    const double t = 1.0 / sqrt(rounded);
    const double th = shortHead(t);
    const double tl = t - th;
    const double square = th * th;
    const double residual = (1.0 - square * y.hi) - (square * y.lo + (th * tl + tl * t) * rounded);
    return {th, tl + (residual * t) * 0.5};
}

// A split row of degree 12 at w, with a short head. Estrin's scheme keeps the chain of dependent operations short.
HiLo<double> polynomial(const double (&c)[15], HiLo<double> parts) {
    const double w = parts.hi + parts.lo;
    const double w2 = w * w;
    const double w4 = w2 * w2;
    const auto cubic = [&](int k) { return (c[k + 3] * w + c[k + 2]) * w2 + (c[k + 1] * w + c[k]); };
    const double higher = (cubic(9) * (w4 * w4) + (cubic(5) * w4 + cubic(1))) * w;

    const double c0Hi = c[13];
    const double c1Hi = c[14];
    const double linear = c1Hi * parts.hi;
    const double rest = c1Hi * parts.lo + c[0];
    const double hi = shortHead(c0Hi + (linear + rest));
    return {hi, (((c0Hi - hi) + linear) + rest) + higher};
}

double inverseTail(const double (&table)[28][15], HiLo<double> y) {
    constexpr int firstRow = 4; // that of the least subnormal
    const auto [th, tl] = inverseRoot(y);
    const int k = truncateToInt(128.0 * th);
    const auto [vh, vl] = polynomial(table[k - firstRow], {th + k * -0x1p-7, tl});
    const double sh = -(th * y.hi); // -sqrt(y) = sh + sl
    const double sl = -(th * y.lo + tl * (y.hi + y.lo));
    return vh * sh + (vh * sl + vl * (sh + sl));
}

} // namespace

double erfcInvTail_64f(double x) { return inverseTail(erfcInvTailCoeffs, minusLn(x, 0)); }
double cdfNormInvTail_64f(double p) { return inverseTail(cdfNormInvTailCoeffs, minusLn(p, 1)); }

} // namespace nux::erfs
