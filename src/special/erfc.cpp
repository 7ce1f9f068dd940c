// Erfc.
//
// erfc x = e^(-x^2) R(|x|), or 2 minus that if x has its sign bit set. A11 works in single precision with one
// polynomial for R; the others work in double precision and take R from a table. The fast range ends where the result
// stops being normal.
#include "tables/erfc.h"

#include "frame/member.h"
#include "special/gaussian.h"

namespace nux {
namespace {

using namespace erfs;

// The limit at the infinity that has the sign of x: 0, or 2, whose pattern is the sign bit moved down by one.
template <class V> V asymptote(V x) { return fromBits(bits(signOf(x)) >> 1); }

struct FloatErfc : Unary<float> {
    static constexpr Modes modes = roundToNearest;

    static constexpr float underflowLimit = f32(0x41131CE0); // from here on erfc x < 2^-126
    static constexpr float zeroLimit = f32(0x4120DDFC);      // and from here on < 2^-150

    template <class V> static auto beyond(V x) { return magnitudeWord(x) > magnitudeWord(zeroLimit); }

    template <class V> static auto refused(V x) { return magnitudeWord(x) >= magnitudeWord(underflowLimit); }

    static NuxStatus warning(float x) { return isFinite(x) && x >= underflowLimit ? statusUnderflow : statusOk; }
};

// A tier supplies ratio(a) = R(a), in double precision.
template <class Tier> struct WidenedErfc : FloatErfc {
    using Loop = Blocks<4, SecondFormula, SpecialTail>;
    static constexpr int lanes = 8;

    template <class V> static V formula(V x) {
        const auto wide = toDouble(x);
        return toFloat(asymptote(wide) + Tier::ratio(abs(x)) * signedExp(-(wide * wide), signOf(wide)));
    }

    // For tails, and for blocks that reach beyond the zero limit. It gives 2 at twoLimit, where the formula gives the
    // float below.
    template <class V> static V saturating(V x) {
        constexpr float twoLimit = f32(0xC07547CA);
        const V inside = onlyIf(!beyond(x), x);
        const auto saturated = beyond(x) || inside <= twoLimit || inside >= zeroLimit;
        return withQuietNans(x, select(saturated, asymptote(x), formula(inside)));
    }

    // The loop passes a whole block at once.
    template <class V> static V secondFormula(V block) {
        return any(beyond(block)) ? saturating(block) : formula(block);
    }

    static Element<float> special(float x) { return {saturating(x), warning(x)}; }
};

struct DoubleErfc : Unary<double> {
    static constexpr Modes modes = roundToNearest;
    using Loop = Blocks<4, SecondFormula, PaddedTail>;
    static constexpr int lanes = 8;

    static constexpr double normalLimit = f64(0x403A8B12FC6E4891); // the last x with erfc x >= 2^-1022
    static constexpr double zeroLimit = f64(0x403B39DC41E48BFD);   // from here on erfc x < 2^-1075

    template <class V> static auto beyond(V x) { return magnitudeWord(x) > magnitudeWord(zeroLimit); }

    template <class V> static auto refused(V x) { return magnitudeWord(x) >= magnitudeWord(normalLimit); }

    static NuxStatus warning(double x) { return isFinite(x) && x > normalLimit ? statusUnderflow : statusOk; }
};

} // namespace

struct Erfc_32f_A11 : FloatErfc {
    using Loop = Blocks<8, SecondFormula, PaddedTail>;
    static constexpr int lanes = 8;

    // +-e^(-x^2) = +-2^-n e^r
    template <class V> static V signedGaussian(V x) {
        constexpr std::array taylor{f32(0x3D2AAAAB), f32(0x3E2AAAAB), 0.5F, 1.0F, 1.0F};
        const V square = x * x;
        const V shifted = square * invLn2<float> + shifter<V>;
        const V r = (shifted - shifter<V>)*ln2<float> - square;
        const V scale = pow2(20U - bits(shifted)) * 0x1p-20F; // may be subnormal
        return horner(r, taylor) * orBits(scale, signOf(x));
    }

    template <class V> static V formula(V x) {
        constexpr std::array erfcxCoeffs_32f_A11{f32(0xAF6E2A65), f32(0x30ECDC6F), f32(0x32012C1D), f32(0xB39F2C66),
                                                 f32(0xB41BDC61), f32(0x35DEFF32), f32(0xB4556AA3), f32(0xB7219E7B),
                                                 f32(0xB7C310BD), f32(0x394E6D00), f32(0xBA49E7ED), f32(0x3B8181D0),
                                                 f32(0xBCAE943C), f32(0x3DE2C41A)};
        const V w = abs(x) - 5.0F;
        const auto [even, odd] = hornerChains(w * w, erfcxCoeffs_32f_A11);
        return asymptote(x) + (odd * w + even) * signedGaussian(x);
    }

    template <class V> static V secondFormula(V x) {
        const V y = select(beyond(x), asymptote(x), formula(onlyIf(!beyond(x), x)));
        return select(isNan(x), x, y); // a signalling NaN stays signalling
    }
};

struct Erfc_32f_A21 : WidenedErfc<Erfc_32f_A21> {
    template <class V> static auto ratio(V a) {
        return hornerOnRow<3>(rowFor<-6, 4>(erfcxRowTable_32f_A21, a), toDouble(a));
    }
};

struct Erfc_32f_A24 : WidenedErfc<Erfc_32f_A24> {
    template <class V> static auto ratio(V a) {
        return plainRowAt(rowFor<-2, 2>(erfcxRowTable_32f_A24, a), toDouble(a));
    }
};

struct Erfc_64f_A50 : DoubleErfc {
    template <class V> static V formula(V x) {
        const V a = abs(x);
        const auto e = gaussianOf<1>(a, signOf(x));
        return unscaledProduct(e, plainRowAt(rowFor<-2, 2>(erfcxRowTable_64f, a), a)) * e.scale + asymptote(x);
    }

    template <class V> static V secondFormula(V x) {
        const V inside = onlyIf(!beyond(x), x);
        const V y = select(beyond(x) || inside >= zeroLimit, asymptote(x), formula(inside));
        return select(isNan(x), x, y); // a signalling NaN stays signalling
    }
};

struct Erfc_64f_A26 : Erfc_64f_A50 {};

struct Erfc_64f_A53 : DoubleErfc {
    // The tail as (hi + lo) scale.
    template <class V> struct Tail {
        V hi, lo, scale;
    };

    template <class V> static Tail<V> tailOf(V x) {
        const V a = abs(x);
        const auto e = gaussianOf<1>(a, signOf(x));
        const auto [hi, lo] = unscaledProduct(e, splitRowAt(rowFor<-2, 2>(erfcxRowTableHiLo_64f, a), a));
        return {hi, lo, e.scale};
    }

    template <class V> static V sum(V limit, const Tail<V>& tail) {
        const auto [hi, lo] = fastTwoSum(limit, tail.hi * tail.scale);
        return (tail.lo * tail.scale + lo) + hi;
    }

    template <class V> static V formula(V x) { return sum(asymptote(x), tailOf(x)); }

    // A result that may be subnormal is scaled last, so that its two parts are not rounded one by one.
    template <class V> static V secondFormula(V x) {
        const auto tail = tailOf(onlyIf(!beyond(x), x));
        const V y = select(refused(x) && !signBit(x), (tail.lo + tail.hi) * tail.scale, sum(asymptote(x), tail));
        return withQuietNans(x, select(beyond(x), asymptote(x), y));
    }
};

template struct Body<Erfc_32f_A11>;
template struct Body<Erfc_32f_A21>;
template struct Body<Erfc_32f_A24>;
template struct Body<Erfc_64f_A26>;
template struct Body<Erfc_64f_A50>;
template struct Body<Erfc_64f_A53>;

} // namespace nux
