// Atan2 and Arg, single precision, by the bands of methods/angle.h: two for A11 and A21, five for A24.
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

    template <class V> static V formula(V y, V x) { return angle_32f_A11(y, x, abs(x) <= abs(y)); }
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

    template <class V> static V formula(V y, V x) { return angle_32f_A21(y, x, abs(x) <= abs(y)); }
};

struct Atan2_32f_A24 : SingleAtan2 {
    // The low part of the quotient can be subnormal where the operands are not.
    static constexpr Modes modes = roundToNearest | readSubnormals;
    static constexpr int lanes = 16;

    // A lone element may stand at the lower limit itself.
    template <class V> static auto refused(V y, V x) {
        return eitherOutside(y, x, Scalar<V> ? lowLimit : lowLimit + 1, highLimit);
    }

    template <class V> static V formula(V y, V x) { return angle_32f_A24(y, x); }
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
