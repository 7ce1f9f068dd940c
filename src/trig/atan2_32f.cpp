// Atan2 and Arg, single precision, by the bands of atan.h: two for A11 and A21, five for A24.
//
// A block with a zero, an infinity, a NaN or an operand of extreme size goes to the x87 as a whole.
#include "trig/atan.h"

namespace nux {
namespace {

using namespace inverse;

struct SingleAtan2 : Binary<float> {
    static constexpr Modes modes = roundToNearest;
    using Loop = Blocks<8, RedoBlock>;
    static constexpr int lanes = 4;

    // Between these, a denominator and its reciprocal are normal.
    static constexpr uint32_t lowLimit = bits(0x1p-125F);
    static constexpr uint32_t highLimit = bits(0x1p123F);

    template <class V> static auto eitherOutside(V y, V x, uint32_t low, uint32_t high) {
        return outside(magnitudeWord(y), low, high) || outside(magnitudeWord(x), low, high);
    }

    static float special(float y, float x) { return x87Angle(y, x); }
};

} // namespace

struct Atan2_32f_A11 : SingleAtan2 {
    template <class V> static auto refused(V y, V x) { return eitherOutside(y, x, lowLimit + 1, highLimit); }

    template <class V> static V formula(V y, V x) {
        constexpr std::array p{f32(0xBD324820), f32(0x3E1E481B), f32(0xBEA6A8A3), f32(0x3F7FF145)};
        const auto [num, den, base] = Octant(abs(y), abs(x), abs(x) <= abs(y));
        const V estimate = rcpEstimate(den);
        return inQuadrant(oddPolynomial(num * (estimate * (2.0F - den * estimate)), p) + base, y, x);
    }
};

struct Atan2_32f_A21 : SingleAtan2 {
    // The operands of four elements, or a lone element's four times over, are multiplied in the range of the x87.
    static Extended product(Vec<float, 4> y, Vec<float, 4> x) {
        Extended all = 1;
        for (const Vec<float, 4>& factors : {x, y}) unrolled<4>([&](int k) { all *= toExtended(factors[k]); });
        return all;
    }
    static Extended product(float y, float x) {
        const Extended both = toExtended(x) * toExtended(y);
        return (both * both) * (both * both);
    }

    // Refused where that product is no finite, nonzero float, and where an operand might be read as zero.
    template <class V> static bool refused(V y, V x) {
        if (!any(eitherOutside(y, x, bits(0x1p-18F), bits(0x1p15F)))) [[likely]]
            return false; // no need to multiply
        const auto narrowed = float(product(y, x));
        return isZero(narrowed) || !isFinite(narrowed) || any(isSubnormal(y) || isSubnormal(x));
    }

    template <class V> static V formula(V y, V x) {
        constexpr std::array p{f32(0x3B322CC0), f32(0xBC7F2631), f32(0x3D2BC384),
                               f32(0xBD987629), f32(0x3DD96474), f32(0xBE1161F8),
                               f32(0x3E4CB79F), f32(0xBEAAAA49), 1.0F};
        const auto [num, den, base] = Octant(abs(y), abs(x), abs(x) <= abs(y));
        return inQuadrant(oddPolynomial(num / den, p) + base, y, x);
    }
};

struct Atan2_32f_A24 : SingleAtan2 {
    // The numerator is a difference, which can be subnormal where the operands are not.
    static constexpr Modes modes = roundToNearest | readSubnormals;
    static constexpr int lanes = 16;

    // A lone element may stand at the lower limit itself.
    template <class V> static auto refused(V y, V x) {
        return eitherOutside(y, x, Scalar<V> ? lowLimit : lowLimit + 1, highLimit);
    }

    // num/den to about 48 bits: the estimate times 1 + d + d^2 + d^3, where d is what its product with den lacks of 1.
    template <class V> static HiLo<V> quotient(V num, V den) {
        const auto estimate = toDouble(rcpEstimate(den));
        const auto e = estimate * toDouble(den);
        const auto g = 2.0 - e;
        const auto [hi, lo] = split<24>((((e * e + (g - e)) * g) * estimate) * toDouble(num));
        return {toFloat(hi), toFloat(lo)};
    }

    template <class V> static V formula(V y, V x) {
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
        const auto [t, tLo] = quotient(onlyIf(sloping, ay) - w * ax, onlyIf(sloping, ax) + w * ay);
        const V lo = onlyIf(signBit(x), V(-halfTurn.lo)) + (tLo + ofBand<V>(passed, anglesLo));
        const V angle = ((t * seriesTail(t * t, p) + lo) + t) + ofBand<V>(passed, anglesHi);
        return inQuadrant(angle, y, x, halfTurn.hi);
    }
};

struct Arg_32fc_A11 : ArgBy<Atan2_32f_A11, Cplx32f> {};
struct Arg_32fc_A21 : ArgBy<Atan2_32f_A21, Cplx32f> {};
struct Arg_32fc_A24 : ArgBy<Atan2_32f_A24, Cplx32f> {};

template struct Body<Atan2_32f_A11>;
template struct Body<Atan2_32f_A21>;
template struct Body<Atan2_32f_A24>;
template struct Body<Arg_32fc_A11>;
template struct Body<Arg_32fc_A21>;
template struct Body<Arg_32fc_A24>;

} // namespace nux
