// What the complex element kernels share, and the member that applies one to every element.
//
// A kernel is `Complex<double> cplxFoo_64f(Complex<double> z)`; Pow has two operands. It accepts every operand,
// computes in the 80-bit format, and rounds each part to double once. It needs the x87Extended mode, and changes no
// mode itself. Nothing is reported: the exception flags are the only trace of a special element.
#pragma once

#include "complex_elem/extended/atan2.h"
#include "frame/member.h"
#include "simd/extended.h"

namespace nux {

// Operations done only for their flags, which land in the MXCSR. The first two raise inexact as well.
template <Reals T = double> void raiseUnderflow() { discard(opaque(smallestNormal<T>) * smallestNormal<T>); }
inline void raiseOverflow() { discard(opaque(largest<double>) * largest<double>); }
inline void raiseInexact() { discard(opaque(1.0) - smallestNormal<double>); }

// w itself, with underflow raised if a part is subnormal, as the rounding that made it may have been exact.
template <Reals T> Complex<T> signallingUnderflow(Complex<T> w) {
    if (isSubnormal(w.re) || isSubnormal(w.im)) raiseUnderflow<T>();
    return w;
}

// How a kernel ends.
inline Complex<double> roundedResult(Extended re, Extended im) {
    return signallingUnderflow<double>({toDouble(re), toDouble(im)});
}

inline bool hasNan(Complex<double> z) { return isNan(z.re) || isNan(z.im); }

// For a z with a NaN: each part is its own NaN if it is one, and otherwise the other's, made quiet.
inline Complex<double> nansOf(Complex<double> z) { return {orderedAdd(z.re, z.im), orderedAdd(z.im, z.re)}; }

// A multiple of pi/4 as the angle of a special operand, with inexact raised.
inline Extended quartersOfPi(int count) {
    raiseInexact();
    return count * (piExt / 4);
}

// iz and z/i, which turn a hyperbolic function into a circular one. They only move bits, and leave a NaN its sign.
inline double negatedUnlessNan(double x) { return isNan(x) ? x : -x; }
inline Complex<double> timesI(Complex<double> z) { return {negatedUnlessNan(z.im), z.re}; }
inline Complex<double> overI(Complex<double> z) { return {z.im, negatedUnlessNan(z.re)}; }

// How the parts of a float element reach a kernel: by the conversion, which reads a subnormal as a zero of its sign
// under the caller's denormals-are-zero, or exactly, whatever that bit says. Each family keeps its own rule.
enum class Widening { underCallersModes, exact };

template <Widening How> double widened(float x) {
    if constexpr (How == Widening::exact) return widenExactly(x);
    else return toDouble(x);
}

// One element of either precision through a kernel. Floats are widened as How says, and narrowed under the MXCSR in
// force.
template <auto Kernel, Widening How = Widening::underCallersModes>
Complex<double> throughKernel(std::same_as<Complex<double>> auto... z) {
    return Kernel(z...);
}

template <auto Kernel, Widening How = Widening::underCallersModes>
Complex<float> throughKernel(std::same_as<Complex<float>> auto... z) {
    const Complex<double> w = Kernel(Complex<double>{widened<How>(z.re), widened<How>(z.im)}...);
    return signallingUnderflow<float>({toFloat(w.re), toFloat(w.im)});
}

// A member with no vector path, which serves all three tiers of its type:
//     struct Log10_32fc : KernelMember<cplxLog10_64f, Unary<Cplx32f>, Widening::exact> {};
template <auto Kernel, class Arguments, Widening How = Widening::underCallersModes> struct KernelMember : Arguments {
    static constexpr Modes modes = x87Extended;
    using Loop = EveryElement;

    static auto element(auto... z) { return throughKernel<Kernel, How>(z...); }
};

} // namespace nux
