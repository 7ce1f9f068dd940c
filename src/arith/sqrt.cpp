// Sqrt and Pow3o2.
//
// sqrt(x) = x / sqrt(x), with the inverse root from the processor's estimate: as it is, after a Newton step, or after
// a series in its residual. The best tiers split x, so that the leading product and the residual are exact.
// x^(3/2) is the next better root cubed, or times x; in the best tiers it is x^2 / sqrt(x). Zeros and positive normal
// numbers are fast.
#include "frame/member.h"
#include "methods/rsqrt.h"

namespace nux {
namespace {

// A zero's seed would be infinite; with a seed of zero every formula here gives a zero.
template <Floats V> V seed(V x) { return onlyIf(x != 0.0F, rsqrtEstimate(x)); }
template <Doubles V> V seed(V x) { return onlyIf(x != 0.0, rsqrtSeed_64f(x)); }

// x y0^2 - 1, where the head of x is short enough for its product to be exact.
template <class V> V residual(HiLo<V> x, V y0) {
    const V q = y0 * y0;
    return (x.hi * q - Lane<V>(1)) + x.lo * q;
}

// ---- The roots. Each gives x / sqrt(scaled), where scaled is x itself unless x is a subnormal double. ----

struct EstimatedRoot {
    template <class V> static V of(V x, V scaled) { return seed(scaled) * x; }
};

struct NewtonRoot {
    template <class V> static V of(V x, V scaled) {
        const V r = seed(scaled);
        const V y = x * r;
        return (r * y - 3.0F) * (y * -0.5F);
    }
};

template <int Degree> struct SeriesRoot {
    template <class V> static V of(V x, V scaled) {
        const V y0 = seed(scaled);
        return (rsqrtSeries<Degree>(scaled * (y0 * y0) - 1.0) * y0 + y0) * x;
    }
};

template <int Digits, int Degree> struct SplitRoot {
    template <class V> static V of(V x, V scaled) {
        const V y0 = Floats<V> ? head<Digits>(seed(scaled)) : seed(scaled);
        const V p = rsqrtSeries<Degree>(residual(split<Digits>(scaled), y0));
        const auto [hi, lo] = split<Digits>(x);
        return orBits(((p * y0) * x + lo * y0) + hi * y0, signOf(x));
    }
};

using Root_32f_A24 = SplitRoot<9, 3>;
using Root_64f_A53 = SplitRoot<21, 5>;

// ---- The members ----

template <class T, class Member> struct OnNonNegatives : Unary<T> {
    using Loop = Blocks<32 / sizeof(T), RedoLanes>;
    static constexpr int lanes = 8;

    template <class V> static auto refused(V x) { return notPositiveNormal(x) && x != T(0); }

    static Element<T> special(T x) {
        if (isNan(x)) return {x + x};
        if (signBit(x)) return {defaultNan<T>, statusDomain};
        return {isInf(x) ? x : Member::ofSubnormal(x)};
    }
};

template <class T, class Root> struct Sqrt : OnNonNegatives<T, Sqrt<T, Root>> {
    static constexpr Modes modes = roundToNearest | readSubnormals;

    template <class V> static V formula(V x) { return Root::of(x, x); }

    static T ofSubnormal(T x) {
        if constexpr (Floats<T>) return formula(x * 0x1p26F) * 0x1p-13F;
        else return Root::of(x, x * 0x1p54) * 0x1p27;
    }
};

template <class T> struct Pow3o2 : OnNonNegatives<T, Pow3o2<T>> {
    static constexpr Modes modes = roundToNearest;

    // By the bits, since the caller's denormals-are-zero would let a negative subnormal pass for a zero.
    template <class V> static auto refused(V x) { return notPositiveNormal(x) && !isZero(x); }

    static T ofSubnormal(T x) { return x * x; } // +0
};

template <class T, class Root> struct RootCubed : Pow3o2<T> {
    template <class V> static V formula(V x) {
        const V s = Root::of(x, x);
        return (s * s) * s;
    }
};

template <class T, class Root> struct RootTimesX : Pow3o2<T> {
    template <class V> static V formula(V x) { return Root::of(x, x) * abs(x); }
};

// With x = m E: (y0 + c) m^2 E^2, where y0 and the head of m are short enough for y0 mHi^2 to be exact.
template <class T, int SeedDigits, int Digits, int Degree> struct SquareOverRoot : Pow3o2<T> {
    template <class V> static V formula(V x) {
        const V y0 = head<SeedDigits>(seed(x));
        const V c = rsqrtSeries<Degree>(residual(split<Digits>(x), y0)) * y0;
        const V m = mantissa(x);
        const auto [mHi, mLo] = split<Digits>(m);
        const V total = (((c * m) * m + (y0 * m) * mLo) + (mLo * mHi) * y0) + y0 * (mHi * mHi);
        return orBits((total * binade(x)) * binade(x), signOf(x));
    }
};

} // namespace

struct Sqrt_32f_A11 : Sqrt<float, EstimatedRoot> {};
struct Sqrt_32f_A21 : Sqrt<float, NewtonRoot> {};
struct Sqrt_32f_A24 : Sqrt<float, Root_32f_A24> {};
struct Sqrt_64f_A26 : Sqrt<double, SeriesRoot<2>> {};
struct Sqrt_64f_A50 : Sqrt<double, SeriesRoot<4>> {};
struct Sqrt_64f_A53 : Sqrt<double, Root_64f_A53> {};
struct Pow3o2_32f_A11 : RootCubed<float, NewtonRoot> {};
struct Pow3o2_32f_A21 : RootTimesX<float, Root_32f_A24> {};
struct Pow3o2_32f_A24 : SquareOverRoot<float, 8, 8, 3> {};
struct Pow3o2_64f_A26 : RootCubed<double, SeriesRoot<4>> {};
struct Pow3o2_64f_A50 : RootTimesX<double, Root_64f_A53> {};
struct Pow3o2_64f_A53 : SquareOverRoot<double, 11, 21, 5> {};

template struct Body<Sqrt_32f_A11>;
template struct Body<Sqrt_32f_A21>;
template struct Body<Sqrt_32f_A24>;
template struct Body<Sqrt_64f_A26>;
template struct Body<Sqrt_64f_A50>;
template struct Body<Sqrt_64f_A53>;
template struct Body<Pow3o2_32f_A11>;
template struct Body<Pow3o2_32f_A21>;
template struct Body<Pow3o2_32f_A24>;
template struct Body<Pow3o2_64f_A26>;
template struct Body<Pow3o2_64f_A50>;
template struct Body<Pow3o2_64f_A53>;

} // namespace nux
