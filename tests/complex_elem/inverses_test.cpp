/*
 * Checks the complex inverse functions where a general formula breaks down: signed zeros, both
 * sides of the branch cuts, poles, infinities, NaNs and subnormal parts. Each table goes to
 * expectCases with a pattern that selects the members it applies to, and some tables add a
 * processor mode under which the calls are made. A case pairs an operand with the expected result
 * and may add a status and flags. Asinh and Atanh have the long tables, while Asin and Atan follow
 * with a few rows that check the exchange of parts.
 */
#include "support/cases.h"

#include <numbers>

namespace nux::test {
namespace {

using std::numbers::pi;
// ln(2 + sqrt 3). It turns up wherever an operand of size 2 lies on a cut, as one part of the
// result with the other a multiple of pi/2.
constexpr Part acoshOfTwo = about(1.3169578969248168);
constexpr Part minusAcoshOfTwo = about(-1.3169578969248168);

// On the cuts beyond 1 and -1 the sign of the zero imaginary part picks the side, and the result's
// imaginary part takes the opposite sign: (2, -0.0) gives +1.317 and (-2, 0.0) gives -1.317. An
// infinite part outweighs a finite one, so (3, -inf) has the angle pi/2, while two infinite parts
// count as a diagonal at pi/4 or 3 pi/4.
TEST(ComplexAcos, CutsInfinitiesAndNans) {
    expectCases("Acos_..fc_",
        {
            {{-0.0, 0.0}, {pi / 2, -0.0}, statusOk, inexact},
            {{-0.5, -0.0}, {about(2 * pi / 3), 0.0}},
            {{1, 0.0}, {0.0, -0.0}},
            {{2, -0.0}, {0.0, acoshOfTwo}},
            {{-2, 0.0}, {pi, minusAcoshOfTwo}, statusOk, inexact},
            {{3, -inf}, {pi / 2, inf}},
            {{inf, 3}, {0.0, -inf}},
            {{-inf, -0.0}, {pi, inf}},
            {{inf, -inf}, {pi / 4, inf}},
            {{-inf, inf}, {3 * pi / 4, -inf}, statusOk, inexact},
            {{0.0, quietNan}, {pi / 2, quietNan}},
            {{3, signallingNan}, {quietNan, quietNan}, statusOk, invalid},
            {{-inf, quietNan}, {quietNan, inf}},
            {{quietNan, inf}, {quietNan, -inf}},
            {{quietNan, negativeNan}, {quietNan, negativeNan}},
        });
}

// These are the Acos results turned by a quarter so that the real part is not negative. The
// imaginary part follows the sign of the operand's, even a zero's: (-2, -0.0) gives -pi.
TEST(ComplexAcosh, CutsInfinitiesAndNans) {
    expectCases("Acosh_..fc_",
        {
            {{0.0, -0.0}, {0.0, -pi / 2}},
            {{1, -0.0}, {0.0, -0.0}},
            {{-2, -0.0}, {acoshOfTwo, -pi}, statusOk, inexact},
            {{-0.0, -inf}, {inf, -pi / 2}},
            {{inf, -3}, {inf, -0.0}},
            {{-inf, inf}, {inf, 3 * pi / 4}},
            {{0.0, quietNan}, {quietNan, quietNan}},
            {{-inf, quietNan}, {inf, quietNan}},
            {{negativeNan, -inf}, {inf, negativeNan}},
        });
}

// The cuts lie on the imaginary axis beyond i and -i, so here the sign of a zero real part
// decides: (-0.0, 2) gives a real part of -1.317.
TEST(ComplexAsinh, CutsInfinitiesAndNans) {
    expectCases("Asinh_..fc_",
        {
            {{-0.0, 0.0}, {-0.0, 0.0}},
            {{-0.0, 0.5}, {-0.0, about(pi / 6)}},
            {{-0.0, -1}, {-0.0, -pi / 2}},
            {{-0.0, 2}, {minusAcoshOfTwo, pi / 2}, statusOk, inexact},
            {{-3, inf}, {-inf, pi / 2}},
            {{inf, -3}, {inf, -0.0}},
            {{-inf, -inf}, {-inf, -pi / 4}, statusOk, inexact},
            {{0.0, quietNan}, {quietNan, quietNan}},
            {{-inf, quietNan}, {-inf, quietNan}},
            {{signallingNan, -0.0}, {quietNan, -0.0}, statusOk, invalid},
            {{quietNan, -inf}, {inf, quietNan}},
        });
    // asin z = -i asinh(iz). For (2, -0.0) the turned operand is (0.0, 2), whose asinh is (1.317,
    // pi/2), and turning back gives (pi/2, -1.317).
    expectCases("Asin_..fc_",
        {{{2, -0.0}, {pi / 2, minusAcoshOfTwo}}, {{inf, quietNan}, {quietNan, -inf}},
            {{-0.0, quietNan}, {-0.0, quietNan}}});
}

// At the poles 1 and -1 the real part is an infinity of the operand's sign and the division flag
// is raised. Beyond them lies the cut: (2, -0.0) gives half of ln 3 and, from the sign of the
// zero, -pi/2. Any infinite part leaves a zero real part and a quarter turn.
TEST(ComplexAtanh, PolesCutsInfinitiesAndNans) {
    expectCases("Atanh_..fc_",
        {
            {{-0.0, 0.0}, {-0.0, 0.0}},
            {{1, 0.0}, {inf, 0.0}, statusOk, divideByZero},
            {{-1, -0.0}, {-inf, -0.0}, statusOk, divideByZero},
            {{2, -0.0}, {about(0.5493061443340549), -pi / 2}, statusOk, inexact},
            {{-3, -inf}, {-0.0, -pi / 2}},
            {{-inf, 0.0}, {-0.0, pi / 2}, statusOk, inexact},
            {{inf, -inf}, {0.0, -pi / 2}},
            {{-0.0, quietNan}, {-0.0, quietNan}},
            {{3, signallingNan}, {quietNan, quietNan}, statusOk, invalid},
            {{-inf, quietNan}, {-0.0, quietNan}},
            {{quietNan, 0.0}, {quietNan, quietNan}},
            {{negativeNan, inf}, {0.0, pi / 2}},
        });
    expectCases("Atan_..fc_",
        {{{0.0, 1}, {0.0, inf}, statusOk, divideByZero}, {{-inf, quietNan}, {-pi / 2, -0.0}},
            {{quietNan, inf}, {quietNan, 0.0}}});
}

TEST(ComplexInverses, SubnormalParts) {
    // So close to zero each of these functions equals its operand to the last bit, yet the result
    // is tiny and inexact, so underflow is due.
    expectCases("A(sin|tan)h?_..fc_",
        {{{leastSubnormal, leastSubnormal}, {leastSubnormal, leastSubnormal}, statusOk, underflow}});
    // The side of the cut is read from the sign bit, which denormals-are-zero cannot hide.
    expectCases("Acos_64fc_", {{{2, 0x1p-1074}, {anything, minusAcoshOfTwo}}}, denormalsAreZero);
    expectCases("Asin_64fc_", {{{2, 0x1p-1074}, {pi / 2, acoshOfTwo}}}, denormalsAreZero);
    // Under denormals-are-zero a float's subnormal parts reach these kernels as zeros of their signs.
    expectCases("A(sin|tan)h?_32fc_", {{{leastSubnormal, -0x1p-149}, {0.0, -0.0}}}, denormalsAreZero);
    // acos z is near pi/2 - z here, so a part taken as it is would leave a negative subnormal. The
    // expected -0.0 shows that it was read as zero.
    expectCases("Acos_32fc_", {{{leastSubnormal, leastSubnormal}, {about(pi / 2), -0.0}}}, denormalsAreZero);
    expectCases("Acosh_32fc_", {{{leastSubnormal, leastSubnormal}, {0.0, about(pi / 2)}}}, denormalsAreZero);
}

} // namespace
} // namespace nux::test
