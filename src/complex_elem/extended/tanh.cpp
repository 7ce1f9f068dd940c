// tanh x in the 80-bit format: a series below 1/2, then 1 - 2/(e^2|x| + 1), and from 32 on 1.
#include "complex_elem/extended/exp_reduction.h"
#include "complex_elem/extended/exponential.h"
#include "complex_elem/extended/series.h"

namespace nux {
namespace {

constexpr series::OddNearZero nearZero{{f80(0x3FF9, 0xB32418B434548180), f80(0xBFFA, 0xDD0DD0D497125D40),
                                        f80(0x3FFC, 0x888888888883BDF3), f80(0xBFFD, 0xAAAAAAAAAAAAAAA8)},
                                       {f80(0x3FFC, 0x88888820EA0ED956), f80(0xBFFD, 0xAAAAAAAAAAAA8D33)},
                                       {f80(0xBFFD, 0xAAAAAAAAA5555555)}};

// The coefficients of x^3 and x^5 have short heads, and the series ends with what they leave over.
Extended belowHalf(Extended x) {
    // tanh x = x + x (bulk + small), where bulk + small is a series in x^2 with -1/3 and 2/15 as
    // its first coefficients.
    constexpr Extended cubicHead = f80(0xBFFD, 0xAAA0000000000000);
    constexpr Extended quinticHead = f80(0x3FFC, 0x8880000000000000);
    constexpr std::array rest{
        f80(0x3FE8, 0xAF03544ED6A66560), f80(0xBFEA, 0xD863BAF96DDF1719), f80(0x3FEC, 0xA493946060059919),
        f80(0xBFED, 0xD5FDCFF2D4B661A4), f80(0x3FEF, 0x855375E938080BFF), f80(0xBFF0, 0xA4B7C8EC7E0EB97D),
        f80(0x3FF1, 0xCB3E598441CC0BD7), f80(0xBFF2, 0xFABEADB1084039C2), f80(0x3FF4, 0x9AAC11D40B828030),
        f80(0xBFF5, 0xBED1B22444291754), f80(0x3FF6, 0xEB69E8707CC9B389), f80(0xBFF8, 0x91371AAF356DC816),
        f80(0x3FF9, 0xB327A4416084919A), f80(0xBFFA, 0xDD0DD0DD0DD0D1D3), f80(0x3FF0, 0x888888888887CA38),
        f80(0xBFF1, 0xAAAAAAAAAAAAA9F1)};

    const auto [xh, xl] = splitByScaling<52>(x);
    const Extended zh = xh * xh;
    const Extended zl = (x + xh) * xl;
    // For the polynomial C(z) = (quinticHead z + cubicHead) z, C(x^2) - C(zh) is exactly slope zl,
    // since x^2 = zh + zl.
    const Extended slope = quinticHead * (zh + x * x) + cubicHead;
    const auto [bulk, leftOver] = splitByShifting<48>((quinticHead * zh + cubicHead) * zh);
    const Extended small = (series::inSquare(x, rest) + leftOver) + slope * zl;
    return ((xl + small * x) + xh) + bulk * x;
}

// 1/(e^y + 1), for 1 <= y < 64.
Extended logisticTail(Extended y) {
    // e^y = 2^m (th + tl)(1 + r.hi + q). Multiplied out without the scale, this is th + th r.hi +
    // tl + small.
    const auto [m, j, n] = exp256::nearestStep(y);
    const auto r = exp256::remainder(y, n);
    const Extended q = exp256::beyondHead(r);
    const auto [th, tl] = exp256::power(j);
    const Extended small = (r.hi + q) * tl + th * q;
    const Extended scale = toExtended(pow2(m));
    // From 9.4 on the quotient is so small beside 1 that its rounding does not show.
    if (extTopWord(y) >= 0x40029666) return 1 / ((((th + tl) + small) + th * r.hi) * scale + 1);

    const Extended bulk = th + th * r.hi;
    // Adding and subtracting 2^32 rounds bulk to a multiple of 2^-31. This leaves head short
    // enough for dh to be exact, and bulk - head goes into dl.
    const Extended head = (bulk + 0x1p32L) - 0x1p32L;
    const Extended dh = head * scale + 1;
    const Extended dl = ((tl + small) + (bulk - head)) * scale;
    const Extended quotient = 1 / (dh + dl);
    const auto [qh, ql] = splitByShifting<32>(quotient);
    // One correction step: with D = dh + dl, the quotient loses (D quotient - 1) quotient.
    return (ql - (dh * quotient + (dl * quotient - 1)) * quotient) + qh;
}

} // namespace

Extended tanhExt(Extended x) {
    const int e = exponentOf(x);
    if (e < -7) return nearZero(x);
    if (e < -1) return belowHalf(x);
    // Here 2|x| lies in [1, 64), as logisticTail needs. For x = 1/2, 1/(e + 1) = 0.26894 and the
    // result is 0.46212. For much smaller x the subtraction from 1 would cancel leading bits,
    // which is why belowHalf takes over.
    if (e < 5) return negatedIf(signBit(x), 1 - 2 * logisticTail(2 * abs(x)));
    if (isNan(x)) return x + x;
    // From 32 on, tanh |x| is within 2^-91 of 1. Only at infinity is 1 the exact value, so finite
    // x goes through inexactly.
    return negatedIf(signBit(x), isFinite(x) ? inexactly(1) : 1);
}

} // namespace nux
