// InvSqrt: the processor's estimate as it is (A11), after a Newton step (A21), or after a series in its residual.
// Positive normal numbers are fast.
#include "frame/member.h"
#include "methods/domains.h"
#include "methods/rsqrt.h"

namespace nux {
namespace {

template <class T> struct InvSqrt : Unary<T> {
    static constexpr Modes modes = roundToNearest | readSubnormals;
    static constexpr int lanes = 8;

    template <class V> static auto refused(V x) { return notPositiveNormal(x); }

    static NuxStatus warning(T x) { return unlessPositive(x); }

    // Puts in the results at zero and at infinity, where a formula gives a NaN.
    template <class V> static V withLimits(V x, V y) {
        return select(x == T(0), copySign(infinity<T>, x), onlyIf(x != infinity<T>, y));
    }
};

template <bool Refined> struct Estimated : InvSqrt<float> {
    using Loop = Blocks<8, SecondFormula, PaddedTail>;

    template <class V> static V formula(V x) {
        const V r = rsqrtEstimate(x);
        return Refined ? (r * -0.5F) * ((x * r) * r - 3.0F) : r;
    }

    template <class V> static V secondFormula(V x) {
        const auto small = asSigned(bits(x)) < magnitudeWord(smallestNormal<float>);
        return withLimits(x, formula(x * select(small, 0x1p126F, 1.0F)) * select(small, 0x1p63F, 1.0F));
    }
};

template <int Degree, bool Split> struct Series : InvSqrt<double> {
    using Loop = Blocks<4, RedoLanes>;

    template <class V> static V formula(V x) {
        const V y0 = rsqrtSeed_64f(x);
        const V q = y0 * y0;
        const auto [hi, lo] = split<21>(x);
        const V e = Split ? (hi * q - 1.0) + lo * q : x * q - 1.0;
        return rsqrtSeries<Degree>(e) * y0 + y0;
    }

    static Element<double> special(double x) {
        if (isNan(x)) return {x + x};
        if (isZero(x)) return {copySign(infinity<double>, x), statusSingularity};
        if (signBit(x)) return {defaultNan<double>, statusDomain};
        return {isInf(x) ? 0.0 : formula(x * 0x1p54) * 0x1p27};
    }
};

} // namespace

struct InvSqrt_32f_A24 : InvSqrt<float> {
    using Loop = Blocks<8, SecondFormula>;
    static constexpr NuxStatus reportedLast = statusDomain;

    template <class V> static V formula(V x) {
        const V y0 = head<9>(rsqrtEstimate(x));
        return rsqrtSeries<3>(x * (y0 * y0) - 1.0F) * y0 + y0;
    }

    template <class V> static V secondFormula(V x) { return withLimits(x, toFloat(sqrt(toDouble(x)) / toDouble(x))); }
};

struct InvSqrt_32f_A11 : Estimated<false> {};
struct InvSqrt_32f_A21 : Estimated<true> {};
struct InvSqrt_64f_A26 : Series<4, false> {};
struct InvSqrt_64f_A50 : Series<4, false> {};
struct InvSqrt_64f_A53 : Series<5, true> {};

template struct Body<InvSqrt_32f_A11>;
template struct Body<InvSqrt_32f_A21>;
template struct Body<InvSqrt_32f_A24>;
template struct Body<InvSqrt_64f_A26>;
template struct Body<InvSqrt_64f_A50>;
template struct Body<InvSqrt_64f_A53>;

} // namespace nux
