// Atan, the angle of the point (1, a) for a = |x|, by the bands of methods/angle.h.
//
// A11 and A21 have only two, below and from 1, and estimate the reciprocal. The others have four or five, and divide.
#include "trig/atan.h"

#include "tables/atan.h"

namespace nux {
namespace {

using namespace inverse;

// A tier supplies the coefficients p and negatedReciprocal(a), for a >= 1.
template <class Tier> struct TwoBandAtan : Unary<float> {
    static constexpr Modes modes = roundToNearest;
    static constexpr int lanes = 8;

    // A steep lane rests on atan a = pi/2 + atan(-1/a), so t stays within [-1, 1] for the
    // polynomial. For a = 2, t = -0.5 and the angle is 1.5708 - 0.4636 = 1.1071.
    template <class V> static V formula(V x) {
        const V a = abs(x);
        const auto steep = a >= 1.0F;
        const V t = select(steep, Tier::negatedReciprocal(a), a);
        // The sign can be or-ed in because the sum is not negative: a steep lane has t >= -1 and
        // so keeps at least about pi/4. An x of -0 comes back as -0.
        return orBits(oddPolynomial(t, Tier::p) + onlyIf(steep, V(halfPi<V>)), signOf(x));
    }
};

// A tier supplies angle(t, hi, lo) = hi + lo + atan t.
template <class Tier> struct FiveBandAtan : Unary<double> {
    static constexpr Modes modes = roundToNearest;
    using Loop = Blocks<4>;
    static constexpr int lanes = 16;

    template <class V> static V formula(V x) {
        const V a = abs(x);
        const auto passed = tabulate<4>([&](int k) { return magnitudeWord(x) > magnitudeWord(bandEdges_64f[k]); });
        // The row is the number of edges passed, so the edges must stand in the order of the
        // table's rows.
        const auto [w, hi, lo] = lookup(atan2BandTable_64f, bandNumber<Like<uint32_t, V>>(passed));
        const auto sloping = !passed.back();
        // In the vertical band both masks give 0 and w is 1, which leaves t = -1/a. An infinity
        // thus yields pi/2 and never meets inf/inf.
        const V t = (onlyIf(sloping, a) - w) / (w * a + onlyIf(sloping, V(1)));
        return orBits(Tier::angle(t, hi, lo), signOf(x));
    }
};

struct FullAtan : FiveBandAtan<FullAtan> {
    template <class V> static V angle(V t, V hi, V lo) {
        constexpr std::array p{f64(0xBF90A0140B247B6E), f64(0x3FA2AD8F0C29B3CB), f64(0xBFA9785816AC714D),
                               f64(0x3FADDD7216B6A1B8), f64(0xBFB10D58403897A0), f64(0x3FB3B0F1459B9FD4),
                               f64(0xBFB745CDAE905490), f64(0x3FBC71C6FD40E520), f64(0xBFC2492491FDFC9C),
                               f64(0x3FC999999998E492), f64(0xBFD5555555555509)};
        // The small terms are summed first and hi joins last, so that their rounding errors stay
        // small beside the result.
        return ((t * seriesTail(t * t, p) + lo) + t) + hi;
    }
};

} // namespace

struct Atan_32f_A11 : TwoBandAtan<Atan_32f_A11> {
    using Loop = Blocks<8>;

    // The highest power comes first. The factor of t itself is about 3.2e-5 below 1, so even a
    // tiny x is not returned unchanged.
    static constexpr auto p =
        std::array{f32(0x3CBEDCD4), f32(0xBDBA3A94), f32(0x3E3D1CD1), f32(0xBEA9C8F7), f32(0x3F7FFDE4)};

    template <class V> static V negatedReciprocal(V a) { return -rcpEstimate(a); }
};

struct Atan_32f_A21 : TwoBandAtan<Atan_32f_A21> {
    using Loop = Blocks<8, RedoBlock>;

    static constexpr auto p = std::array{f32(0x3B3AC537), f32(0xBC83A25C), f32(0x3D2EDD4E),
                                         f32(0xBD99B01E), f32(0x3DD9ED24), f32(0xBE117200),
                                         f32(0x3E4CB974), f32(0xBEAAAA53), 1.0F};

    // The reciprocal estimate of an infinity is 0, and the Newton step would then multiply 0 by
    // infinity, so such lanes go to special.
    template <class V> static auto refused(V x) { return isInf(x); }

    template <class V> static V negatedReciprocal(V a) {
        const V y = rcpEstimate(max(a, 1.0F)); // or a zero would raise the invalid flag
        // One Newton step, already negated: for a = 2 and y = 0.49 it gives (0.98 - 2) * 0.49 =
        // -0.4998.
        return (y * a - 2.0F) * y;
    }

    static float special(float x) { return x87Angle(x, 1.0F); }
};

struct Atan_32f_A24 : Unary<float> {
    static constexpr Modes modes = roundToNearest;
    using Loop = Blocks<8>;
    static constexpr int lanes = 8;

    template <class V> static V formula(V x) {
        constexpr std::array edges{0.4375F, f32(0x3F3851EC), f32(0x40128F5C)}; // 0.72, 2.29
        constexpr std::array slopes{0.0F, 0.53125F, 1.0F, 1.0F};
        // Each angle is split into a head of few bits and a remainder, as in 0.75 + 0.0354 = atan
        // 1. The last pair makes pi/2.
        constexpr std::array anglesHi{0.0F, 0.484375F, 0.75F, 1.5625F};
        constexpr std::array anglesLo{0.0F, f32(0x3B81BA17), f32(0x3D10FDAA), f32(0x3C07ED51)};
        constexpr std::array p{f32(0xBD6E4E11), f32(0x3DD6D79A), f32(0xBE11B5D2), f32(0x3E4CC6DC), f32(0xBEAAAAA1)};

        const V a = abs(x);
        const auto passed = tabulate<3>([&](int k) { return magnitudeWord(x) > magnitudeWord(edges[k]); });
        const auto sloping = !passed.back();
        const V w = ofBand<V>(passed, slopes);
        // For a = 1.2 two edges are passed and w = 1, so t = 0.2 / 2.2 = 0.0909, and 0.7854 +
        // 0.0907 gives 0.8761.
        const V t = (onlyIf(sloping, a) - w) / (w * a + onlyIf(sloping, V(1)));
        const V z = t * t;
        const V rest = (t * (horner(z, p) * z) + ofBand<V>(passed, anglesLo)) + t;
        return orBits(rest + ofBand<V>(passed, anglesHi), signOf(x));
    }
};

struct Atan_64f_A26 : FiveBandAtan<Atan_64f_A26> {
    // This tier drops the low part of the band's angle.
    template <class V> static V angle(V t, V hi, V) { return (t * seriesTail(t * t, atanSeries_64f_A26) + t) + hi; }
};

struct Atan_64f_A50 : FullAtan {};
struct Atan_64f_A53 : FullAtan {};

template struct Body<Atan_32f_A11>;
template struct Body<Atan_32f_A21>;
template struct Body<Atan_32f_A24>;
template struct Body<Atan_64f_A26>;
template struct Body<Atan_64f_A50>;
template struct Body<Atan_64f_A53>;

} // namespace nux
