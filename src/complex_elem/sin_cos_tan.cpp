// Complex Sinh, Cosh and Tanh, and Sin, Cos and Tan from them by a quarter turn. For z = x + iy:
//
//   sinh z = sinh x cos y + i cosh x sin y
//   cosh z = cosh x cos y + i sinh x sin y
//   tanh z = (sinh x cosh x + i sin y cos y) / (sinh^2 x + cos^2 y)
//
// Nothing cancels, and the 80-bit format holds every factor for as long as a part of the result can be finite.
#include "complex_elem/extended/exponential.h"
#include "complex_elem/extended/trigonometric.h"
#include "complex_elem/kernel.h"

namespace nux {
namespace {

// Where only the signs of sin y and cos y matter. Below 1 they are plain, and no flag is raised.
SinCosExt signsOfSinCos(double y) {
    if (magnitudeWord(y) < magnitudeWord(1.0)) return {toExtended(y), 1};
    return sinCosExt(toExtended(y));
}

struct Factors {
    SinhCosh ofX;
    SinCosExt ofY;
};

// For an x that is no NaN and a finite y that is not zero.
Factors factorsOf(double x, double y) {
    const auto eachAlone = [y] { return SinCosExt{sinExt(toExtended(y)), cosExt(toExtended(y))}; };
    if (isZero(x)) {
        raiseInexact();
        return {{toExtended(x), 1}, eachAlone()};
    }
    if (magnitudeWord(x) < magnitudeWord(2048.0)) return {sinhCoshExt(toExtended(x)), sinCosExt(toExtended(y))};

    // Even the least sine leaves the product out of range.
    const SinhCosh infinite{negatedIf(signBit(x), infinity<Extended>), infinity<Extended>};
    if (isInf(x)) return {infinite, signsOfSinCos(y)};
    raiseOverflow();
    return {infinite, eachAlone()};
}

Complex<double> cplxSinh_64f(Complex<double> z) {
    const auto [x, y] = z;
    if (isZero(y)) return roundedResult(sinhExt(toExtended(x)), toExtended(y));
    if (!isFinite(y)) {
        const Extended nan = sinExt(toExtended(y));
        return roundedResult(isFinite(x) && !isZero(x) ? nan : sinhExt(toExtended(x)), nan);
    }
    if (isNan(x)) return {x * x, x * x};
    const auto [ofX, ofY] = factorsOf(x, y);
    return roundedResult(ofX.sinh * ofY.cos, ofX.cosh * ofY.sin);
}

Complex<double> cplxCosh_64f(Complex<double> z) {
    const auto [x, y] = z;
    if (isZero(y)) return {toDouble(coshExt(toExtended(x))), isNan(x) ? y : xorBits(y, signOf(x))};
    if (!isFinite(y)) {
        const double nan = toDouble(sinExt(toExtended(y)));
        if (isZero(x)) return {nan, isInf(y) ? xorBits(x, signOf(y)) : -x};
        return {isFinite(x) ? nan : toDouble(coshExt(toExtended(x))), nan};
    }
    if (isNan(x)) return {x * x, x * x};
    const auto [ofX, ofY] = factorsOf(x, y);
    return roundedResult(ofX.cosh * ofY.cos, ofX.sinh * ofY.sin);
}

// For |x| >= 512 and a finite y: +-1, and a zero with the sign of sin 2y.
Complex<double> saturatedTanh(double x, double y) {
    if (isFinite(x)) isZero(y) ? raiseInexact() : raiseUnderflow();
    const auto [sin, cos] = signsOfSinCos(y);
    return {copySign(1.0, x), signBit(sin) != signBit(cos) ? -0.0 : 0.0};
}

Complex<double> cplxTanh_64f(Complex<double> z) {
    const auto [x, y] = z;
    if (isNan(x)) return {x * x, isZero(y) ? y : orderedAdd(y, x)};
    if (!isFinite(y)) {
        if (isInf(x)) {
            discard(y * y); // a signalling NaN raises invalid
            return {copySign(1.0, x), isInf(y) ? signOf(y) : 0};
        }
        const Extended nan = tanExt(toExtended(y));
        return roundedResult(nan, nan);
    }
    if (isZero(x)) return roundedResult(toExtended(x), tanExt(toExtended(y)));
    if (magnitudeWord(x) >= magnitudeWord(512.0)) return saturatedTanh(x, y);

    const auto [sinh, cosh] = sinhCoshExt(toExtended(x));
    const auto [sin, cos] = sinCosExt(toExtended(y));
    const Extended d = sinh * sinh + cos * cos;
    return roundedResult((sinh * cosh) / d, (sin * cos) / d);
}

Complex<double> cplxSin_64f(Complex<double> z) { return overI(cplxSinh_64f(timesI(z))); }
Complex<double> cplxCos_64f(Complex<double> z) { return cplxCosh_64f(timesI(z)); }
Complex<double> cplxTan_64f(Complex<double> z) { return overI(cplxTanh_64f(timesI(z))); }

} // namespace

// Under denormals-are-zero, the float members of Sin, Tan, Sinh and Tanh read a subnormal part as it is, and those of
// Cos and Cosh as a zero, as the inverse functions do.
struct Sin_32fc : KernelMember<cplxSin_64f, Unary<Cplx32f>, Widening::exact> {};
struct Sin_64fc : KernelMember<cplxSin_64f, Unary<Cplx64f>> {};
struct Cos_32fc : KernelMember<cplxCos_64f, Unary<Cplx32f>> {};
struct Cos_64fc : KernelMember<cplxCos_64f, Unary<Cplx64f>> {};
struct Tan_32fc : KernelMember<cplxTan_64f, Unary<Cplx32f>, Widening::exact> {};
struct Tan_64fc : KernelMember<cplxTan_64f, Unary<Cplx64f>> {};
struct Sinh_32fc : KernelMember<cplxSinh_64f, Unary<Cplx32f>, Widening::exact> {};
struct Sinh_64fc : KernelMember<cplxSinh_64f, Unary<Cplx64f>> {};
struct Cosh_32fc : KernelMember<cplxCosh_64f, Unary<Cplx32f>> {};
struct Cosh_64fc : KernelMember<cplxCosh_64f, Unary<Cplx64f>> {};
struct Tanh_32fc : KernelMember<cplxTanh_64f, Unary<Cplx32f>, Widening::exact> {};
struct Tanh_64fc : KernelMember<cplxTanh_64f, Unary<Cplx64f>> {};

template struct Body<Sin_32fc>;
template struct Body<Sin_64fc>;
template struct Body<Cos_32fc>;
template struct Body<Cos_64fc>;
template struct Body<Tan_32fc>;
template struct Body<Tan_64fc>;
template struct Body<Sinh_32fc>;
template struct Body<Sinh_64fc>;
template struct Body<Cosh_32fc>;
template struct Body<Cosh_64fc>;
template struct Body<Tanh_32fc>;
template struct Body<Tanh_64fc>;

} // namespace nux
