// What Atan, Atan2 and Arg share.
//
// The angle of a point (ax, ay) in the first quadrant is atan w + atan t, with t = (ay - w ax)/(ax + w ay), for any
// slope w; from the vertical it is pi/2 + atan(-ax/ay). The slopes are cut into bands, and each band has a w that
// keeps t small.
#pragma once

#include "frame/member.h"
#include "simd/extended.h"
#include "trig/inverse.h"

namespace nux::inverse {

// The slopes at which the bands of atan2BandTable_64f meet.
inline constexpr std::array bandEdges_64f{0.4375, 0.6875, 1.1875, 2.4375};

// atan t = t + t z P(z) to 26 bits, for |t| <= 0.44.
inline constexpr std::array atanSeries_64f_A26{f64(0xBFADBCA6813CEB52), f64(0x3FBAD831BD486D98),
                                               f64(0xBFC23687C538BDA2), f64(0x3FC998D8BCC8FE69),
                                               f64(0xBFD555540DA51CB9)};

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

// The x87 knows every special operand. Its own rounding mode decides the last bit.
template <Scalar T> T x87Angle(T y, T x) { return T(arcTangent(toExtended(y), toExtended(x))); }

// The argument of z by a method of Atan2.
template <class Atan2, class Element> struct ArgBy : ToReal<Element> {
    static constexpr Modes modes = Atan2::modes;
    using Loop = typename Atan2::Loop;
    static constexpr int lanes = Atan2::lanes;

    template <class V> static auto refused(Complex<V> z) { return Atan2::refused(z.im, z.re); }
    template <class V> static V formula(Complex<V> z) { return Atan2::formula(z.im, z.re); }
    template <class T> static T special(Complex<T> z) { return x87Angle(z.im, z.re); }
};

} // namespace nux::inverse
