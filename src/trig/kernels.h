// What Sin, Cos, SinCos, CIS and Tan share: the scalar kernels, which serve every double to nearly half an ulp, and the
// frame of a member, which hands them each block that holds an operand beyond its fast range.
#pragma once

#include "frame/member.h"
#include "methods/circle.h"

namespace nux {

// x = n pi/2 + r, with |r| <= pi/4 but for rounding.
struct ReducedAngle {
    uint32_t quadrant; // n mod 4
    HiLo<double> r;
};

// For a finite x with |x| >= 1.
ReducedAngle reduceTrigArgLarge_64f(double x);

// An infinity gives the default NaN and raises invalid; a NaN is made quiet.
double sinScalar_64f(double x);
double cosScalar_64f(double x);
circle::SinCos<double> sinCosScalar_64f(double x);
double tanScalar_64f(double x);

// Fast ranges. Only the upper word of a double is compared.
template <auto Limit> struct FastBelow {
    template <class V> static auto refused(V x) { return magnitudeWord(x) >= magnitudeWord(Limit); }
};
template <float Limit> using FastUpTo = FastBelow<f32(bits(Limit) + 1)>;

template <class T, class Range> struct AngleMember : Range {
    static constexpr Modes modes = roundToNearest;
    using Loop = Blocks<32 / sizeof(T), RedoBlock>;
    static constexpr int lanes = Floats<T> ? 16 : 4;

    static NuxStatus warningFor(T x) { return isInf(x) ? statusDomain : statusOk; }
};

// Sin, Cos or Tan.
template <auto Kernel, class T, class Range> struct OneResultMember : Unary<T>, AngleMember<T, Range> {
    static Element<T> special(T x) { return {T(Kernel(widenExactly(x))), OneResultMember::warningFor(x)}; }
};

// A method supplies its Type, its Range and sinCos(x).
template <class Method, class T = typename Method::Type>
struct SinCosMember : TwoResults<T>, AngleMember<T, typename Method::Range> {
    template <class V> static Both<V> formula(V x) {
        const auto [sin, cos] = Method::sinCos(x);
        return {sin, cos};
    }

    static Element<Both<T>> special(T x) {
        const auto [sin, cos] = sinCosScalar_64f(widenExactly(x));
        return {{T(sin), T(cos)}, SinCosMember::warningFor(x)};
    }
};

template <class Method, class Result, class T = typename Method::Type>
struct CisMember : FromReal<Result>, AngleMember<T, typename Method::Range> {
    template <class V> static Complex<V> formula(V x) {
        const auto [sin, cos] = Method::sinCos(x);
        return {cos, sin};
    }

    static Complex<T> special(T x) {
        if (Floats<T> && isInf(x)) return {defaultNan<T>, defaultNan<T>}; // without even a flag
        const auto [sin, cos] = sinCosScalar_64f(widenExactly(x));
        return {T(cos), T(sin)};
    }
};

} // namespace nux
