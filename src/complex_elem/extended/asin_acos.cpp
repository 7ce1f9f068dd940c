// asin x and acos x in the 80-bit format. Below 1/2, the series of asin x, and acos x = pi/2 - asin x. From there on
// the same series in w = sqrt((1 - |x|)/2), since acos |x| = 2 asin w.
#include "complex_elem/extended/atan2.h"
#include "complex_elem/extended/inverses.h"
#include "complex_elem/extended/series.h"
#include "complex_elem/extended/sqrt.h"

namespace nux {
namespace {

// The low 32 bits of halfPiHi are clear, which leaves room to subtract a short head from it
// without rounding; halfPiLo carries pi/2 on past the 64 bits of the format.
constexpr Extended halfPiHi = f80(0x3FFF, 0xC90FDAA200000000);
constexpr Extended halfPiLo = f80(0x3FDD, 0x85A308D313198A2E);

constexpr series::OddNearZero nearZero{{f80(0x3FF9, 0xF8EAD3BC1D5C897E), f80(0x3FFA, 0xB6DB6DA9D2265CFF),
                                        f80(0x3FFB, 0x9999999999A35123), f80(0x3FFC, 0xAAAAAAAAAAAAAAA8)},
                                       {f80(0x3FFB, 0x99999A24E2BE9F00), f80(0x3FFC, 0xAAAAAAAAAAAA8F9B)},
                                       {f80(0x3FFC, 0xAAAAAAAAAF8AAAAB)}};

// asin(u)/u - 1, for |u| <= 1/2 with an 11-bit head.
HiLo<Extended> excess(Extended u, HiLo<Extended> parts) {
    // 1/6 cut to 11 bits, about 0.166626. The last entry of both lists below is the rest, about
    // 0.0000407, so the head and those entries can only change together.
    constexpr Extended sixthHead = f80(0x3FFC, 0xAAA0000000000000);
    constexpr std::array belowQuarter{
        f80(0x3FF8, 0x9910A6D3C4A1C288), f80(0x3FF7, 0xDD5A2BEBE7917F3C), f80(0x3FF8, 0x8A750B5F4DEFA97B),
        f80(0x3FF8, 0x9FDDAB5A1ED5D6F2), f80(0x3FF8, 0xBD4492FCC966A166), f80(0x3FF8, 0xE4CCC63D185BB5E8),
        f80(0x3FF9, 0x8E276288523D9B65), f80(0x3FF9, 0xB745D17419B769C6), f80(0x3FF9, 0xF8E38E38E42EB98D),
        f80(0x3FFA, 0xB6DB6DB6DB6D44C2), f80(0x3FFB, 0x99999999999999C4), f80(0x3FF0, 0xAAAAAAAAAAAAAA45)};
    constexpr series::Split<18> belowHalf{
        sixthHead,
        f80(0x3FFB, 0x99A0000000000000),
        {f80(0x3FFA, 0xA709ABAB5C15445B), f80(0xBFFA, 0xDA62FBBB5A2C344A), f80(0x3FFA, 0xCAD73E22F028F11F),
         f80(0xBFF9, 0x95C394CB1B7E3A64), f80(0x3FF8, 0xD9B7D893A2485751), f80(0x3FF6, 0xEDA04D0965EB32D5),
         f80(0x3FF7, 0xE0CBAF278FE185AB), f80(0x3FF7, 0xED9A644B9976EBF2), f80(0x3FF8, 0x8994F84CB3D7C8E9),
         f80(0x3FF8, 0x9FEC9B2505D12803), f80(0x3FF8, 0xBD43EEC0A130D62C), f80(0x3FF8, 0xE4CCCAB15F6C53FB),
         f80(0x3FF9, 0x8E27627FC31E0C15), f80(0x3FF9, 0xB745D1741FB15458), f80(0x3FF9, 0xF8E38E38E4928D22),
         f80(0x3FFA, 0xB6DB6DB6DB6C665E), f80(0xBFEE, 0xCCCCCCCCCCB010DD), f80(0x3FF0, 0xAAAAAAAAAAAAA6C3)}};

    const series::Powers p = series::powersOfSquare(u, parts);
    // From 1/4 on the longer list is needed, and there 3/40 is split into a head and a rest as
    // well.
    if (exponentOf(u) >= -2) return belowHalf.aligned(p);
    return {sixthHead * p.zh, p.zl * sixthHead + series::paired(p.z, p.w, belowQuarter)};
}

// asin u = head + cubic + tail
struct Arc {
    Extended head, cubic, tail;

    Extended bulk() const { return cubic + head; }
};

Arc arcOf(HiLo<Extended> parts) {
    // This is u (1 + hi + lo) multiplied out with u = parts.hi + parts.lo. The two large terms
    // stay apart, and the small ones go into the tail.
    const Extended u = parts.hi + parts.lo;
    const auto [hi, lo] = excess(u, parts);
    return {parts.hi, hi * parts.hi, parts.lo + (u * lo + parts.lo * hi)};
}

// acos(|x|)/2, for 1/2 <= |x| < 1.
Arc halfArcCosine(Extended x) {
    // 1 - |x| is exact for |x| >= 1/2. The second part passed on equals (root + z/root)/2 - hi, a
    // Newton step for the root taken relative to its head. |x| = 1 must not come here, as root
    // would be 0.
    const Extended z = (1 - abs(x)) * 0.5L;
    const Extended root = sqrtExt(z);
    const auto [hi, lo] = splitByScaling<52>(root);
    return arcOf({hi, (lo + (z - root * hi) / root) * 0.5L});
}

// pi/2 - arc
Extended complement(Arc arc) {
    // The inner difference recovers what rounding took from halfPiHi - bulk and brings in
    // halfPiLo. The order of the operations matters: regrouped, they would lose that error.
    const Extended hi = halfPiHi - arc.bulk();
    return (((halfPiLo - arc.bulk()) - (hi - halfPiHi)) - arc.tail) + hi;
}

Extended acosNearZero(Extended x) {
    const int e = exponentOf(x);
    if (e < series::negligibleExponent) return halfPiHi + (halfPiLo - x);
    if (e < -12) return halfPiHi + (halfPiLo - nearZero(x));
    // hi is short enough for halfPiHi - hi to be exact; lo and the part of asin x beyond x are
    // joined to halfPiLo first.
    const auto [hi, lo] = splitByScaling<32>(x);
    return (halfPiHi - hi) + (halfPiLo - (series::inSquare(x, nearZero.degree9) * x + lo));
}

} // namespace

Extended asinExt(Extended x) {
    const int e = exponentOf(x);
    if (e < -7) return nearZero(x);
    if (e < -1) {
        const auto parts = splitByScaling<52>(x);
        const auto [hi, lo] = excess(x, parts);
        return hi * x + ((parts.lo + x * lo) + parts.hi);
    }
    if (e < 0) {
        // asin |x| = pi/2 - acos |x|, with the sign put back afterwards. For x = -1/2, z is 1/4
        // and root 1/2, so half is pi/6, the complement of pi/3 is pi/6, and the result is -pi/6.
        const Arc half = halfArcCosine(x);
        return negatedIf(signBit(x), complement({2 * half.head, 2 * half.cubic, 2 * half.tail}));
    }
    if (isNan(x)) return x + x;
    return abs(x) == 1 ? negatedIf(signBit(x), inexactly(piExt / 2)) : invalidExt();
}

Extended acosExt(Extended x) {
    const int e = exponentOf(x);
    if (e < -7) return acosNearZero(x);
    if (e < -1) return complement(arcOf(splitByScaling<52>(x)));
    if (e < 0) {
        const Arc half = halfArcCosine(x);
        // pi - acos |x|, written as 2 (pi/2 - acos(|x|)/2): x = -1/2 gives 2 (pi/2 - pi/6) = 2
        // pi/3.
        if (signBit(x)) return 2 * complement(half);
        // No pi/2 enters here. Subtracting bulk - head from the cubic term gives back the rounding
        // error of bulk.
        return 2 * (half.bulk() + ((half.tail + half.cubic) - (half.bulk() - half.head)));
    }
    if (isNan(x)) return x + x;
    if (abs(x) != 1) return invalidExt();
    return signBit(x) ? inexactly(piExt) : 0;
}

} // namespace nux
