// Angles in lanes: what the inverse trigonometric functions share with each other and with the complex logarithm.
//
// The angle of a point (ax, ay) in the first quadrant is atan w + atan t, with t = (ay - w ax)/(ax + w ay), for any
// slope w; from the vertical it is pi/2 + atan(-ax/ay). The slopes are cut into bands, and each band has a w that
// keeps t small.
#pragma once

#include "simd/arithmetic.h"
#include "simd/memory.h"

namespace nux::inverse {

template <Reals V> constexpr Lane<V> pi = Floats<V> ? Lane<V>(f32(0x40490FDB)) : Lane<V>(f64(0x400921FB54442D18));
template <Reals V> constexpr Lane<V> halfPi = pi<V> / 2;

// An odd function as t + t z P(z), with z = t^2: this is z P(z).
template <class V, class C> V seriesTail(V z, const C& p) {
    const V z2 = z * z;
    const auto [even, odd] = hornerChains(z2, p);
    return even * z + odd * z2;
}

// An odd function as t P(t^2).
template <class V, class C> V oddPolynomial(V t, const C& p) {
    const V z = t * t;
    const auto [even, odd] = hornerChains(z * z, p);
    return t * (even + odd * z);
}

// ---- Bands and quadrants ----

// The band of each lane. passed[k] holds where the slope lies beyond edge k, and the edges ascend.
template <class U, class Truth, size_t Edges> U bandNumber(const std::array<Truth, Edges>& passed) {
    U band = 0;
    unrolled<Edges>([&](auto k) { band = band - onlyIf(passed[k], U(~0U)); }); // a mask is -1 as it stands
    return band;
}

// values[band] for each lane, from the same masks and without a lookup.
template <Floats V, class Truth, size_t Edges>
V ofBand(const std::array<Truth, Edges>& passed, const std::array<float, Edges + 1>& values) {
    V value = values[0];
    unrolled<Edges>([&](auto k) { value = xorBits(value, onlyIf(passed[k], V(xorBits(values[k], values[k + 1])))); });
    return value;
}

// Two bands, on either side of the diagonal: the angle is base + atan(num/den), and the quotient lies in [-1, 1].
template <class V> struct Octant {
    V num, den, base;

    template <class Truth>
    Octant(V ay, V ax, Truth steep)
        : num(xorBits(min(ay, ax), onlyIf(steep, V(-Lane<V>(0))))), den(max(ay, ax)),
          base(onlyIf(steep, V(halfPi<V>))) {}
};

// From the angle of (|x|, |y|) to that of (x, y).
template <class V> V inQuadrant(V angle, V y, V x, Lane<V> halfTurn = pi<V>) {
    return orBits(orBits(angle, signOf(x)) + onlyIf(signBit(x), V(halfTurn)), signOf(y));
}

// ---- The angle of (x, y) in single precision, for magnitudes in [2^-125, 2^123) ----

// In both, `steep` says on which side of the diagonal the point counts.
template <class V, class Truth> V angle_32f_A11(V y, V x, Truth steep) {
    constexpr std::array p{f32(0xBD324820), f32(0x3E1E481B), f32(0xBEA6A8A3), f32(0x3F7FF145)};
    const auto [num, den, base] = Octant(abs(y), abs(x), steep);
    const V estimate = rcpEstimate(den);
    return inQuadrant(oddPolynomial(num * (estimate * (2.0F - den * estimate)), p) + base, y, x);
}

template <class V, class Truth> V angle_32f_A21(V y, V x, Truth steep) {
    constexpr std::array p{f32(0x3B322CC0), f32(0xBC7F2631), f32(0x3D2BC384),
                           f32(0xBD987629), f32(0x3DD96474), f32(0xBE1161F8),
                           f32(0x3E4CB79F), f32(0xBEAAAA49), 1.0F};
    const auto [num, den, base] = Octant(abs(y), abs(x), steep);
    return inQuadrant(oddPolynomial(num / den, p) + base, y, x);
}

// num/den to about 48 bits: the estimate times 1 + d + d^2 + d^3, where d is what its product with den lacks of 1.
template <class V> HiLo<V> wideQuotient(Like<double, V> num, V den) {
    const auto estimate = toDouble(rcpEstimate(den));
    const auto e = estimate * toDouble(den);
    const auto g = 2.0 - e;
    const auto [hi, lo] = split<24>((((e * e + (g - e)) * g) * estimate) * num);
    return {toFloat(hi), toFloat(lo)};
}

template <class V> V angle_32f_A24(V y, V x) {
    constexpr std::array slopes{0.0F, 0.5F, 1.0F, 2.0F, 1.0F};
    constexpr std::array anglesHi{0.0F, f32(0x3EED6338), f32(0x3F490FD8), f32(0x3F8DB710), f32(0x3FC90FD8)};
    constexpr std::array anglesLo{0.0F, f32(0x31AC3768), f32(0x34288858), f32(0xB4DA2880), f32(0x34A88858)};
    constexpr HiLo<float> halfTurn{f32(0x40490FE0), f32(0xB5ABBBD3)};
    constexpr std::array p{f32(0x3DAE1329), f32(0xBE0F4E4E), f32(0x3E4CAA3B), f32(0xBEAAAA6C)};

    const V ay = abs(y);
    const V ax = abs(x);
    const std::array passed{ay >= 0.375F * ax, ay >= f32(0x3F3851EC) * ax, ay >= 1.75F * ax, ay > 2.6875F * ax};
    const auto sloping = !passed.back();
    const V w = ofBand<V>(passed, slopes);
    const auto num = toDouble(onlyIf(sloping, ay)) - toDouble(w * ax); // as a float it could be subnormal
    const auto [t, tLo] = wideQuotient(num, onlyIf(sloping, ax) + w * ay);
    const V lo = onlyIf(signBit(x), V(-halfTurn.lo)) + (tLo + ofBand<V>(passed, anglesLo));
    const V angle = ((t * seriesTail(t * t, p) + lo) + t) + ofBand<V>(passed, anglesHi);
    return inQuadrant(angle, y, x, halfTurn.hi);
}

// ---- The same in double precision ----

// atan t = t P(t^2) to 50 bits, for |t| <= 1.
inline constexpr auto octantAtan_64f_A50 = std::array{f64(0xBEDFBF0A01116E8E), f64(0x3F18472E14E48A9C),
                                                      f64(0xBF41A6D1C4A099AD), f64(0x3F604EFB91FB5959),
                                                      f64(0xBF75A415D6F36C3B), f64(0x3F862BA3681DFBBD),
                                                      f64(0xBF927D6A3E012D8A), f64(0x3F9A477637B489E4),
                                                      f64(0xBFA09D5CE4441758), f64(0x3FA3789339B37893),
                                                      f64(0xBFA5E82C323DAC77), f64(0x3FA847E55255F2A8),
                                                      f64(0xBFAAECC3D206C0FE), f64(0x3FAE1D1B2D92FE4D),
                                                      f64(0xBFB110FFB64DF596), f64(0x3FB3B1395A5F2E27),
                                                      f64(0xBFB745D1552C494F), f64(0x3FBC71C71AF6E0EA),
                                                      f64(0xBFC2492492439D20), f64(0x3FC99999999983A5),
                                                      f64(0xBFD5555555555544), 1.0};

// The slopes at which the bands of atan2BandTable_64f meet.
inline constexpr auto bandEdges_64f = std::array{0.4375, 0.6875, 1.1875, 2.4375};

// The angle of (|x|, |y|) is base + atan(num/den).
template <class V> struct BandReduction {
    HiLo<V> num, den, base;
};

// `bands` is atan2BandTable_64f, here and below.
template <class V> BandReduction<V> inFiveBands(V y, V x, const double (&bands)[5][3]) {
    const auto passed =
        tabulate<4>([&](int k) { return magnitudeWord(y) > asSigned(highWord(bandEdges_64f[k] * abs(x))); });
    const auto [w, hi, lo] = lookup(bands, bandNumber<Like<uint32_t, V>>(passed));
    const auto sloping = !passed.back();

    // In halves, so that the products with w are exact.
    const HiLo<V> ay = split<26>(abs(y));
    const HiLo<V> ax = split<26>(abs(x));
    const HiLo<V> num{onlyIf(sloping, ay.hi) - w * ax.hi, onlyIf(sloping, ay.lo) - w * ax.lo};
    const HiLo<V> den{onlyIf(sloping, ax.hi) + w * ay.hi, onlyIf(sloping, ax.lo) + w * ay.lo};
    return {num, den, {hi, lo}};
}

// The same sum with a head of 26 bits.
template <class V> HiLo<V> renormalised(HiLo<V> value) {
    const auto [sum, error] = fastTwoSum(value.hi, value.lo);
    const auto [hi, rest] = split<26>(sum);
    return {hi, error + rest};
}

// About 1/d, in at most 24 bits. The estimate sees only the significand, since d may lie beyond the floats.
template <class V> V reciprocalSeed(V d) {
    const auto significand = fromBits((lowWord(bits(d) >> 29) & Format<float>::fractionMask) | bits(1.0F));
    const V scale = inverseBinade(d);
    return toDouble(rcpEstimate(significand)) * scale;
}

// In two parts, and without a division.
template <class V> HiLo<V> quotient(HiLo<V> num, HiLo<V> den) {
    const V seed = reciprocalSeed(den.hi);
    const V e = (den.hi * seed - 1.0) + den.lo * seed;
    const V correction = (horner(e, e - 1.0, 1.0, -1.0, 1.0, -1.0) * e) * seed; // 1/(1 + e) - 1, to e^6
    return {seed * num.hi, (correction * num.hi + correction * num.lo) + seed * num.lo};
}

template <class V> V angle_64f_A53(V y, V x, const double (&bands)[5][3]) {
    constexpr double piLo = f64(0x3CA1A64000000000);
    constexpr std::array p{f64(0x3F8BE4FBE6733718), f64(0xBFA04CD71F92185E), f64(0x3FA6AD5558FE19C9),
                           f64(0xBFAA9E755CA13D23), f64(0x3FAE12F1EDF7C393), f64(0xBFB1108D326C68ED),
                           f64(0x3FB3B132B731E73A), f64(0xBFB745D119677A4F), f64(0x3FBC71C719F99F96),
                           f64(0xBFC2492492441A21), f64(0x3FC9999999998F43), f64(0xBFD5555555555552)};
    const auto [num, den, base] = inFiveBands(y, x, bands);
    const auto [tHi, tLo] = quotient(renormalised(num), renormalised(den));
    const V t = tLo + tHi;
    const V lo = (tLo + base.lo) + onlyIf(signBit(x), V(-piLo));
    return inQuadrant(((lo + seriesTail(t * t, p) * t) + tHi) + base.hi, y, x);
}

} // namespace nux::inverse
