// What Atan, Atan2 and Arg share, besides the bands of methods/angle.h.
#pragma once

#include "frame/member.h"
#include "methods/angle.h"
#include "simd/extended.h"

namespace nux::inverse {

// atan t = t + t z P(z) to 26 bits, for |t| <= 0.44.
inline constexpr auto atanSeries_64f_A26 =
    std::array{f64(0xBFADBCA6813CEB52), f64(0x3FBAD831BD486D98), f64(0xBFC23687C538BDA2), f64(0x3FC998D8BCC8FE69),
               f64(0xBFD555540DA51CB9)};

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
