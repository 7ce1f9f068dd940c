// What Erfc and CdfNorm share. The tail of either is e^t R(|x|), with t = -x^2 or -x^2/2 and a smooth ratio R from a
// table of polynomials. e^t = 2^m * 2^(j/128) * e^r, with t = (128 m + j) ln2/128 + r.
#pragma once

#include "special/rows.h"
#include "tables/exp2.h"

namespace nux::erfs {

constexpr double invStep = 128 * invLn2<double>;

// +-e^t with the sign of `sign`, which is +0 or -0, to some 40 bits. 2^m must be normal.
template <class V> V signedExp(V t, V sign) {
    constexpr double step = f64(0x3F762E42FEFA39EF);
    constexpr std::array taylor{f64(0x3FA5555555555555), f64(0x3FC5555555555555), 0.5, 1.0, 1.0};
    const V shifted = t * invStep + shifter<V>;
    const V r = t - (shifted - shifter<V>)*step;
    return (horner(r, taylor) * lookup(exp2Table128_64f, bits(shifted) & 127U)) *
           orBits(pow2(bits(shifted) >> 7), sign);
}

// +-e^t = scale * 2^(j/128) * (1 + p). The scale is exact even where it is subnormal.
template <class V> struct Gaussian {
    V scale, p;
    Like<uint64_t, V> j;
};

// For t = -a^2/Divisor, which is formed in two parts because e^t magnifies its error by |t|.
template <int Divisor, class V> Gaussian<V> gaussianOf(V a, V sign) {
    constexpr double stepHi = f64(0x3F762E4300000000); // ln2/128 in 21 bits, so that k * stepHi is exact
    constexpr double stepLo = f64(0xBDB05C610CA86C39);
    constexpr std::array taylor{f64(0x3F81111111111111), f64(0x3FA5555555555555), f64(0x3FC5555555555555), 0.5, 1.0};
    const auto divided = [](V v) { return Divisor == 1 ? v : v * (1.0 / Divisor); };

    const auto [ah, al] = split<26>(a);
    const V cross = -ah * al;
    const auto [th, tl] = shortened<V>({-ah * ah, (cross + cross) - al * al});
    const V shifted = divided(th) * invStep + shifter<V>;
    const V k = shifted - shifter<V>;
    const V r = ((divided(th) - k * stepHi) - k * stepLo) + divided(tl);
    return {orBits(pow2((bits(shifted) >> 7) + 154), sign) * 0x1p-154, horner(r, taylor) * r, bits(shifted) & 127U};
}

// e^t R without the scale, to 50 bits.
template <class V> V unscaledProduct(const Gaussian<V>& e, V ratio) {
    const V power = lookup(exp2Table128_64f, e.j);
    return (e.p * power + power) * ratio;
}

// The same in two parts.
template <class V> HiLo<V> unscaledProduct(const Gaussian<V>& e, HiLo<V> ratio) {
    const auto [powerHi, powerLo] = lookup(exp2HiLoTable128_64f, e.j);
    const V rest = e.p * (powerHi + powerLo) + powerLo;
    const auto [rh, rl] = shortened(ratio);
    return {rh * powerHi, (rl * rest + rh * rest) + rl * powerHi};
}

// The NaNs of x made quiet, and y in the other lanes.
template <class V> V withQuietNans(V x, V y) {
    const V nan = onlyIf(isNan(x), x);
    return select(isNan(x), nan + nan, y);
}

} // namespace nux::erfs
