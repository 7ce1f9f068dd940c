/*
 * Computes a member's true result in far more precision than the member has. Members with complex
 * operands and a complex result go to MPC, which works on exact 53-bit copies of the operand and
 * delivers 64-bit parts; the rest are evaluated by MPFR at 128 bits and then rounded to long
 * double. Both ways look the family up by name in a map, and at() throws for a name that is not
 * there.
 */
#include "support/reference.h"

#include <mpreal.h>

#include <mpc.h>

#include <algorithm>
#include <map>

namespace nux::test {
namespace {

using Real = mpfr::mpreal;
constexpr int precision = 128;

// Solves erfc y = c for 0 < c <= 1/2 by Newton's method on ln erfc, which is concave: from above, it cannot overshoot.
Real erfcInvTail(const Real& c) {
    // As erfc y <= exp(-y^2) for y >= 0, sqrt(-ln c) lies at or above the root, which is the side
    // Newton's method needs here. For c = 0.5 it starts at 0.83 and descends to 0.477.
    const Real target = log(c);
    Real y = sqrt(-target);
    // The step is added before it is tested. Convergence is quadratic, so once a step is below
    // 2^-45 of y, the error left is of the order of 2^-90, well beyond the 64 bits that are kept.
    for (Real step = y; abs(step) > ldexp(y, -45); y += step) {
        const Real e = erfc(y);
        step = (log(e) - target) * e * exp(y * y) * sqrt(mpfr::const_pi()) / 2;
    }
    return y;
}

// Solves erf y = x for |x| <= 1/2.
Real erfInvCentre(const Real& x) {
    // The slope of the inverse at 0, which gives both the first guess and the constant factor of
    // each Newton step. For x = 0 the loop ends at once and 0 is returned.
    const Real slope = sqrt(mpfr::const_pi()) / 2;
    Real y = x * slope;
    for (Real step = y; abs(step) > abs(ldexp(y, -45)); y += step) step = (x - erf(y)) * exp(y * y) * slope;
    return y;
}

Real erfcInv(const Real& c) {
    if (c < 0 || c > 2) return Real().setNan();
    // Uses erfc(-y) = 2 - erfc(y). It comes before the test for zero, so c = 2 recurses to 0 and
    // yields minus infinity.
    if (c > 1.5) return -erfcInv(2 - c);
    if (c == 0) return mpfr::const_infinity();
    return c < 0.5 ? erfcInvTail(c) : erfInvCentre(1 - c);
}

// Beyond 1/2, 1 - |x| is exact at this precision, so the tail loses nothing near 1. For |x| > 1 it
// is negative, and erfcInv returns NaN.
Real erfInv(const Real& x) { return abs(x) <= 0.5 ? erfInvCentre(x) : copysign(1, x) * erfcInv(1 - abs(x)); }

// A lambda without captures converts to the plain function pointer that the map holds.
#define NUX_REAL(family, expression)                                                                                   \
    {family, []([[maybe_unused]] const Real& x, [[maybe_unused]] const Real& y) { return Real(expression); }}

// The one result of a family with real operands, or of one that takes a complex operand as (x, y).
const std::map<std::string, Real (*)(const Real&, const Real&)> realFunctions{
    NUX_REAL("Abs", hypot(x, y)),
    NUX_REAL("Acos", acos(x)),
    NUX_REAL("Acosh", acosh(x)),
    NUX_REAL("Add", x + y),
    NUX_REAL("Arg", atan2(y, x)),
    NUX_REAL("Asin", asin(x)),
    NUX_REAL("Asinh", asinh(x)),
    NUX_REAL("Atan", atan(x)),
    NUX_REAL("Atan2", atan2(x, y)),
    NUX_REAL("Atanh", atanh(x)),
    NUX_REAL("Cbrt", cbrt(x)),
    NUX_REAL("CdfNorm", erfc(-x / sqrt(Real(2))) / 2),
    NUX_REAL("CdfNormInv", -sqrt(Real(2)) * erfcInv(2 * x)),
    NUX_REAL("Ceil", ceil(x)),
    NUX_REAL("Cos", cos(x)),
    NUX_REAL("Cosh", cosh(x)),
    NUX_REAL("Div", x / y),
    NUX_REAL("Erf", erf(x)),
    NUX_REAL("ErfInv", erfInv(x)),
    NUX_REAL("Erfc", erfc(x)),
    NUX_REAL("ErfcInv", erfcInv(x)),
    NUX_REAL("Exp", exp(x)),
    NUX_REAL("Expm1", expm1(x)),
    NUX_REAL("Floor", floor(x)),
    NUX_REAL("Hypot", hypot(x, y)),
    NUX_REAL("Inv", 1 / x),
    NUX_REAL("InvCbrt", 1 / cbrt(x)),
    NUX_REAL("InvSqrt", 1 / sqrt(x)),
    NUX_REAL("Ln", log(x)),
    NUX_REAL("Log10", log10(x)),
    NUX_REAL("Log1p", log1p(x)),
    NUX_REAL("Mul", x* y),
    NUX_REAL("NearbyInt", rint(x)),
    NUX_REAL("Pow", pow(x, y)),
    NUX_REAL("Pow2o3", sqr(cbrt(x))),
    NUX_REAL("Pow3o2", x* sqrt(x)),
    NUX_REAL("Powx", pow(x, y)),
    NUX_REAL("Rint", rint(x)),
    NUX_REAL("Round", round(x)),
    NUX_REAL("Sin", sin(x)),
    NUX_REAL("Sinh", sinh(x)),
    NUX_REAL("Sqr", x* x),
    NUX_REAL("Sqrt", sqrt(x)),
    NUX_REAL("Sub", x - y),
    NUX_REAL("Tan", tan(x)),
    NUX_REAL("Tanh", tanh(x)),
    NUX_REAL("Trunc", trunc(x)),
};

#undef NUX_REAL

// Owns an mpc_t and clears it at the end of its scope. Copying is disabled, since two owners would
// clear the same number twice.
class Complex {
public:
    explicit Complex(int bits, double re = 0, double im = 0) {
        mpc_init2(z_, bits);
        mpc_set_d_d(z_, re, im, MPC_RNDNN);
    }
    ~Complex() { mpc_clear(z_); }
    Complex(const Complex&) = delete;
    Complex& operator=(const Complex&) = delete;

    operator mpc_ptr() { return z_; }
    Exact parts() const { return {mpfr_get_ld(mpc_realref(z_), MPFR_RNDN), mpfr_get_ld(mpc_imagref(z_), MPFR_RNDN)}; }

private:
    mpc_t z_;
};

int mulByConj(mpc_ptr result, mpc_srcptr a, mpc_srcptr b, mpc_rnd_t rounding) {
    Complex conjugate(precision);
    mpc_conj(conjugate, b, rounding);
    return mpc_mul(result, a, conjugate, rounding);
}

// mpc_pow rounds each part correctly, which can take very long and is more than is promised.
int power(mpc_ptr result, mpc_srcptr a, mpc_srcptr b, mpc_rnd_t rounding) {
    // An absolute error in the exponent becomes a relative error of the result, so a large
    // exponent costs leading bits: one near 2^14 loses about 14. The doubled precision leaves
    // ample room for that.
    Complex exponent(2 * precision);
    mpc_log(exponent, a, rounding);
    mpc_mul(exponent, exponent, b, rounding);
    return mpc_exp(result, exponent, rounding);
}

// mpc_tanh can take hours to learn on which side of 1 a part lies. In this form nothing cancels, and beyond 6000 the
// real part changes nothing that a long double can hold.
int hyperbolicTangent(mpc_ptr result, mpc_srcptr z, mpc_rnd_t rounding) {
    // Both parts are read before result is written, because tangent passes the same number as
    // result and z. At 6000 the imaginary part is at most about 2 exp(-12000), or 10^-5211, below
    // the smallest long double.
    const Real x = std::clamp(mpfr_get_d(mpc_realref(z), MPFR_RNDN), -6000.0, 6000.0);
    const Real y = mpfr_get_d(mpc_imagref(z), MPFR_RNDN);
    // Half the usual denominator cosh 2x + cos 2y, written as a sum of two squares; hence the
    // division by 2 below.
    const Real d = sqr(sinh(x)) + sqr(cos(y));
    return mpc_set_fr_fr(result, (sinh(2 * x) / d / 2).mpfr_srcptr(), (sin(2 * y) / d / 2).mpfr_srcptr(), rounding);
}

int tangent(mpc_ptr result, mpc_srcptr z, mpc_rnd_t rounding) {
    // tan z = -i tanh(iz). Multiplying by i swaps the parts and negates one, which is exact.
    mpc_mul_i(result, z, 1, rounding);
    hyperbolicTangent(result, result, rounding);
    return mpc_mul_i(result, result, -1, rounding);
}

const std::map<std::string, int (*)(mpc_ptr, mpc_srcptr, mpc_rnd_t)> complexFunctions{
    {"Acos", mpc_acos},
    {"Acosh", mpc_acosh},
    {"Asin", mpc_asin},
    {"Asinh", mpc_asinh},
    {"Atan", mpc_atan},
    {"Atanh", mpc_atanh},
    {"Conj", mpc_conj},
    {"Cos", mpc_cos},
    {"Cosh", mpc_cosh},
    {"Exp", mpc_exp},
    {"Ln", mpc_log},
    {"Log10", mpc_log10},
    {"Sin", mpc_sin},
    {"Sinh", mpc_sinh},
    {"Sqrt", mpc_sqrt},
    {"Tan", tangent},
    {"Tanh", hyperbolicTangent},
};

const std::map<std::string, int (*)(mpc_ptr, mpc_srcptr, mpc_srcptr, mpc_rnd_t)> complexOperations{
    {"Add", mpc_add},
    {"Div", mpc_div},
    {"Mul", mpc_mul},
    {"MulByConj", mulByConj},
    {"Pow", power},
    {"Powx", power},
    {"Sub", mpc_sub},
};

Exact complexReference(const Member& member, const Point& operand) {
    Complex a(53, operand[0], operand[1]);
    Complex b(53, operand[2], operand[3]);
    Complex result(64);
    if (member.sources == 1) {
        complexFunctions.at(member.family)(result, a, MPC_RNDNN);
    } else {
        complexOperations.at(member.family)(result, a, b, MPC_RNDNN);
    }
    return result.parts();
}

} // namespace

Exact reference(const Member& member, const Point& operand) {
    // Has to come before the first Real is created, as new numbers take their precision from this
    // default, those in hyperbolicTangent included.
    Real::set_default_prec(precision);
    // A complex operand with a real result, as for Abs and Arg, goes on below with its parts as x
    // and y.
    if (member.sourceParts == 2 && member.destinationParts == 2) return complexReference(member, operand);

    const Real x = operand[0];
    // The order of the parts matters: SinCos puts the sine first, CIS the cosine. Modf splits
    // -2.75 into -2 and -0.75.
    if (member.family == "SinCos") return {sin(x).toLDouble(), cos(x).toLDouble()};
    if (member.family == "CIS") return {cos(x).toLDouble(), sin(x).toLDouble()};
    if (member.family == "Modf") return {trunc(x).toLDouble(), frac(x).toLDouble()};
    return {realFunctions.at(member.family)(x, operand[1]).toLDouble(), 0};
}

} // namespace nux::test
