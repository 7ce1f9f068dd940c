// The 80-bit routines against MPFR. A slip in a small coefficient would hide in the rounding to double, so they are
// judged here in their own last place.
#include "complex_elem/extended/exponential.h"
#include "complex_elem/extended/inverses.h"
#include "complex_elem/extended/trigonometric.h"
#include "support/random.h"

#include <gtest/gtest.h>
#include <mpreal.h>

#include <cmath>

namespace nux::test {
namespace {

using Exact = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);

// One row sweeps the binades from firstExponent to lastExponent and allows at most `ulps` of error
// in the worst operand found. The same routine may stand in several rows, because its bound or its
// way of drawing operands changes with the range.
struct Routine {
    const char* name;
    Extended (*computed)(Extended);
    Exact exact;
    int firstExponent, lastExponent;
    double ulps;
    // Reshapes a drawn value before it reaches both the routine and MPFR, so the two see the same
    // operand. Rows that leave it out use the value as drawn.
    Extended (*operand)(Extended) = [](Extended x) { return x; };
};

// The reference has 128 bits, so its own rounding is far below the last place of a 64-bit
// significand. For an exact result in [2^e, 2^(e+1)) that place is worth 2^(e-63), hence the
// scaling by 63 - e: an error of 2^-64 on a result of 1.5 counts as 0.5.
double ulpsOff(const Routine& routine, Extended x) {
    mpfr::mpreal exact(0, 128);
    routine.exact(exact.mpfr_ptr(), mpfr::mpreal(x, 64).mpfr_srcptr(), MPFR_RNDN);
    const mpfr::mpreal error = abs(mpfr::mpreal(routine.computed(x), 128) - exact);
    return ldexp(error, 63 - std::ilogb(exact.toLDouble())).toDouble();
}

Extended sinOfBoth(Extended x) { return sinCosExt(x).sin; }
Extended cosOfBoth(Extended x) { return sinCosExt(x).cos; }
Extended sinhOfBoth(Extended x) { return sinhCoshExt(x).sinh; }
Extended coshOfBoth(Extended x) { return sinhCoshExt(x).cosh; }

Extended aboveOne(Extended x) { return 1 + abs(x); }
// Stays inside the open domain. The rows that use it start at exponent -64, where the distance
// from 1 is at least 2^-64, the spacing of extended values just below 1.
Extended belowOne(Extended x) { return std::copysign(1 - abs(x), x); }
// Rounding the multiple of pi/2 to double leaves it slightly off the true one, so the sine or
// cosine is tiny and shows up any loss in the argument reduction.
Extended nearRightAngle(Extended x) { return double(std::round(x) * 1.57079632679489661923L); }

const Routine routines[]{
    {"exp", expExt, mpfr_exp, -80, -1, 1.5},
    {"exp", expExt, mpfr_exp, 0, 5, 64},
    {"exp", expExt, mpfr_exp, 6, 12, 8192},
    {"sinh", sinhExt, mpfr_sinh, -80, 12, 1.1},
    {"cosh", coshExt, mpfr_cosh, -80, 12, 1.1},
    {"sinh of both", sinhOfBoth, mpfr_sinh, -80, 12, 1.1},
    {"cosh of both", coshOfBoth, mpfr_cosh, -80, 12, 1.1},
    {"tanh", tanhExt, mpfr_tanh, -80, 8, 2.5},
    {"sin", sinExt, mpfr_sin, -80, 100, 4.1},
    {"cos", cosExt, mpfr_cos, -80, 100, 4.1},
    {"sin of both", sinOfBoth, mpfr_sin, -80, 1023, 8},
    {"sin of both", sinOfBoth, mpfr_sin, 16350, 16383, 4.1},
    {"cos of both", cosOfBoth, mpfr_cos, -80, 100, 4.1},
    {"cos of both", cosOfBoth, mpfr_cos, 0, 50, 4.1, nearRightAngle},
    {"tan", tanExt, mpfr_tan, -80, 100, 4.7},
    {"tan", tanExt, mpfr_tan, 0, 50, 4.7, nearRightAngle},
    {"asin", asinExt, mpfr_asin, -80, -1, 2.1},
    {"asin", asinExt, mpfr_asin, -64, -2, 2.1, belowOne},
    {"acos", acosExt, mpfr_acos, -80, -1, 1},
    {"acos", acosExt, mpfr_acos, -64, -2, 1, belowOne},
    {"atan", atanExt, mpfr_atan, -80, 70, 1},
    {"asinh", asinhExt, mpfr_asinh, -80, 70, 3.1},
    {"acosh", acoshExt, mpfr_acosh, -63, 70, 3, aboveOne},
    {"atanh", atanhExt, mpfr_atanh, -80, -1, 4.5},
    {"atanh", atanhExt, mpfr_atanh, -64, -2, 4.5, belowOne},
};

TEST(ExtendedAccuracy, EveryBinadeStaysWithinItsBound) {
    Random random(false, 1);
    for (const Routine& routine : routines) {
        std::pair<double, Extended> worst;
        for (int e = routine.firstExponent; e <= routine.lastExponent; ++e) {
            // The binades next to 1 get 300 operands each, the remoter ones 20.
            for (int count = std::abs(e) < 8 ? 300 : 20; count > 0; --count) {
                const uint32_t sign = random.bits() & 0x8000;
                // The extended format stores its leading significand bit, so bit 63 must be set
                // for a normal number. Exponent 0 thus gives a magnitude in [1, 2).
                const Extended x = routine.operand(fromFields(sign | (e + extendedBias), random.bits() | 1ULL << 63));
                const double ulps = ulpsOff(routine, x);
                // A NaN compares false with everything, so it is caught by name. Once stored, no
                // later number displaces it, and the comparison with the bound fails.
                if (std::isnan(ulps) || ulps > worst.first) worst = {ulps, x};
            }
        }
        EXPECT_LE(worst.first, routine.ulps) << routine.name << " of " << std::hexfloat << worst.second;
    }
}

} // namespace
} // namespace nux::test
