// CdfNorm, the standard normal distribution function.
//
// Phi(x) = e^(-x^2/2) R(|x|) for x < 0, and 1 minus that for x >= 0, with R from a table. All of it is computed in
// double precision and in the caller's modes. Outside a member's two limits the product is replaced by 0.
#include "tables/cdf_norm.h"

#include "frame/member.h"
#include "special/gaussian.h"

namespace nux {
namespace {

using namespace erfs;

// Phi(x) is unitStep(x) minus a tail with the sign tailSign(x). Both zeros count as positive.
template <class V> V unitStep(V x) { return onlyIf(x >= 0.0, V(1.0)); }
template <class V> V tailSign(V x) { return onlyIf(!(x >= 0.0), V(-0.0)); }

// A tier supplies the formula, zeroLimit and oneLimit. The formula serves every number; a block is refused only to
// settle its NaNs and to report its zeros.
template <class Tier, class T> struct CdfNorm : Unary<T> {
    static constexpr Modes modes = callersModes;
    using Loop = Blocks<4, SecondFormula, PaddedTail>;
    static constexpr int lanes = 8;

    template <class V> static auto refused(V x) { return !(x >= Tier::zeroLimit); }

    template <class V> static V secondFormula(V x) { return select(isNan(x), Tier::nanResult(x), Tier::formula(x)); }

    template <class V> static V nanResult(V x) { return withQuietNans(abs(x), x); }

    static NuxStatus warning(T x) { return isFinite(x) && x < Tier::zeroLimit ? statusUnderflow : statusOk; }

    template <class V> static V withinLimits(V x, V tail) {
        return onlyIf(x >= Tier::zeroLimit && x <= Tier::oneLimit, tail);
    }

    // Up to A26, x^2 may be rounded.
    template <class V> static V fromRatio(V x, V ratio) {
        return unitStep(x) - withinLimits(x, ratio * signedExp((x * x) * -0.5, tailSign(x)));
    }
};

template <const auto& Table, int FirstExponent, int Bits>
struct FloatCdfNorm : CdfNorm<FloatCdfNorm<Table, FirstExponent, Bits>, float> {
    static constexpr float zeroLimit = f32(0xC162B914); // Phi = 2^-150
    static constexpr float oneLimit = f32(0x40AD7080);  // Phi = 1 - 2^-25

    template <class V> static V formula(V x) {
        const auto wide = toDouble(x);
        const auto ratio = plainRowAt(rowFor<FirstExponent, Bits>(Table, abs(x)), abs(wide));
        return toFloat(FloatCdfNorm::fromRatio(wide, ratio));
    }
};

template <class Tier> struct DoubleCdfNorm : CdfNorm<Tier, double> {
    static constexpr double zeroLimit = f64(0xC0433E21DC3F3BD7); // Phi = 2^-1075
    static constexpr double oneLimit = f64(0x402095B059D67C4C);  // Phi = 1 - 2^-54
};

} // namespace

struct CdfNorm_32f_A21 : FloatCdfNorm<cdfNormRatioTable_32f_A21, -6, 4> {};
struct CdfNorm_32f_A11 : CdfNorm_32f_A21 {};
struct CdfNorm_32f_A24 : FloatCdfNorm<cdfNormRatioTable_A24_A26, -2, 2> {};

// It has no subnormal results, and no warning.
struct CdfNorm_64f_A26 : DoubleCdfNorm<CdfNorm_64f_A26> {
    static constexpr double zeroLimit = f64(0xC042C27B05BF1A0A); // Phi = 2^-1022

    template <class V> static V formula(V x) {
        return fromRatio(x, plainRowAt(rowFor<-2, 2>(cdfNormRatioTable_A24_A26, abs(x)), abs(x)));
    }

    static NuxStatus warning(double) { return statusOk; }
};

struct CdfNorm_64f_A50 : DoubleCdfNorm<CdfNorm_64f_A50> {
    template <class V> static V formula(V x) {
        const V a = abs(x);
        const auto e = gaussianOf<2>(a, tailSign(x));
        const V tail = unscaledProduct(e, plainRowAt(rowFor<-2, 2>(cdfNormRatioTable_64f_A50, a), a)) * e.scale;
        return unitStep(x) - withinLimits(x, tail);
    }

    // Only the head of the payload is kept. A signalling NaN with nothing there becomes the default NaN.
    template <class V> static V nanResult(V x) { return withQuietNans(head<26>(abs(x)), V(defaultNan<double>)); }
};

struct CdfNorm_64f_A53 : DoubleCdfNorm<CdfNorm_64f_A53> {
    template <class V> static V formula(V x) {
        const V a = abs(x);
        const auto e = gaussianOf<2>(a, tailSign(x));
        const auto product = unscaledProduct(e, splitRowAt(rowFor<-2, 2>(cdfNormRatioTable_64f_A53, a), a));
        const V hi = withinLimits(x, product.hi * e.scale);
        const V lo = withinLimits(x, product.lo * e.scale);
        const V difference = unitStep(x) - hi;
        return difference + (((unitStep(x) - difference) - hi) - lo);
    }

    template <class V> static V nanResult(V x) { return head<26>(CdfNorm::nanResult(x)); }
};

template struct Body<CdfNorm_32f_A11>;
template struct Body<CdfNorm_32f_A21>;
template struct Body<CdfNorm_32f_A24>;
template struct Body<CdfNorm_64f_A26>;
template struct Body<CdfNorm_64f_A50>;
template struct Body<CdfNorm_64f_A53>;

} // namespace nux
