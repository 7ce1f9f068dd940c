/*
 * Pins the complex exponential for infinities, NaNs, zero and tiny angles and both ends of the
 * range, then under the caller's modes. The last tests separate those modes: the rounding
 * direction must not show in the result, whereas flushing and the reading of subnormals as zeros
 * do.
 */
#include "support/cases.h"

namespace nux::test {
namespace {

// A zero angle gives a zero imaginary part even beside inf or NaN, although inf * 0 would be NaN.
// For {inf, 3} the signs are those of cos 3 < 0 and sin 3 > 0.
TEST(ComplexExp, InfinitiesAndNans) {
    expectCases("Exp_..fc_",
        {
            {{inf, -0.0}, {inf, -0.0}},
            {{-inf, 0.0}, {0.0, 0.0}},
            {{quietNan, -0.0}, {anyNan, -0.0}},
            {{inf, 3}, {-inf, inf}},
            {{inf, leastSubnormal}, {inf, inf}},
            {{-inf, 3}, {-0.0, 0.0}},
            {{quietNan, 3}, {anyNan, anyNan}},
            {{3, inf}, {anyNan, anyNan}, statusOk, invalid},
            {{0.0, quietNan}, {anyNan, anyNan}},
            {{inf, -inf}, {inf, anyNan}, statusOk, invalid},
            {{inf, quietNan}, {inf, anyNan}},
            {{-inf, -inf}, {0.0, -0.0}},
            {{-inf, negativeNan}, {0.0, 0.0}},
            {{quietNan, inf}, {anyNan, anyNan}},
        });
}

TEST(ComplexExp, ZeroAndTinyAngles) {
    expectCases("Exp_..fc_",
        {
            {{-0.0, 0.0}, {1, 0.0}},
            {{0.0, -0.0}, {1, -0.0}},
            {{2, -0.0}, {about(7.38905609893065), -0.0}},
            {{-3, 0.0}, {about(0.049787068367863944), 0.0}},
            {{0.0, leastSubnormal}, {1, leastSubnormal}},
        });
    // A negative tail times -0 is +0, and -0 + 0 is +0, so the sign of the angle does not survive
    // here.
    expectCases(
        "Exp_64fc_", {{{2.980232194360598e-08, -0.0}, {1.0000000298023224, 0.0}}}); // the tail of e^x is negative
}

TEST(ComplexExp, OrdinaryValuesToTheLastBit) {
    expectCases("Exp_32fc_A.1",
        {{{1, 1}, {bits(0x3FBBFE29), bits(0x40126407)}}, {{0.5, -2}, {bits(0xBF2FA4E9), bits(0xBFBFE510)}}});
    // Three of the four parts are one unit in the last place away from those of A11 and A21.
    expectCases("Exp_32fc_A24",
        {{{1, 1}, {bits(0x3FBBFE2A), bits(0x40126407)}}, {{0.5, -2}, {bits(0xBF2FA4EA), bits(0xBFBFE511)}}});
    // Rounded to a float, this angle lies above pi and its sine is about -8.7e-8; the double lies
    // below pi and its sine is positive.
    expectCases("Exp_32fc_", {{{0.0, 3.141592653589793}, {-1, bits(0xB3BBBD2E)}}});
    expectCases("Exp_64fc_",
        {
            {{1, 1}, {1.4686939399158851, 2.2873552871788423}},
            {{0.0, 3.141592653589793}, {-1, 1.2246467991473532e-16}},
            {{0.0, 1.5707963267948966}, {6.123233995736766e-17, 1}},
        });
}

TEST(ComplexExp, EndsOfTheRange) {
    expectCases("Exp_..fc_",
        {
            {{2047.9, 1}, {inf, inf}, statusOk, overflow},
            {{2048, 3}, {-inf, inf}, statusOk, overflow},
            {{-2048, 3}, {-0.0, 0.0}, statusOk, underflow},
        });
    // e^-100 is about 26.5 units of the least subnormal float. Times cos 0.5 = 0.878 that rounds
    // to 23 = 0x17, and times sin 0.5 = 0.479 to 13 = 0x0D.
    expectCases("Exp_32fc_",
        {
            {{89, 0.0}, {inf, 0.0}, statusOk, overflow},
            {{-87.3365478515625, 1}, {bits(0x00452892), bits(0x006BB53C)}},
            {{-100, 0.5}, {bits(0x17), bits(0x0D)}, statusOk, underflow},
            {{-511.99997, 1}, {0.0, 0.0}, statusOk, underflow},
        });
    // e^710 = 2.2e308 overflows, but multiplied by 1e-300 it is about 2.2e8, so only the real part
    // is infinite.
    expectCases("Exp_64fc_",
        {
            {{511.99, 1}, {1.2219926975776601e222, 1.9031408666793297e222}},
            {{-511.99, 0x1p-300}, {4.421485553384843e-223, 2.1705485837e-313}, statusOk, underflow},
            {{710, 1e-300}, {inf, about(223399476.61617112)}, statusOk, overflow},
        });
}

// An overflow rounded toward zero would end at the greatest finite value instead of inf, and a
// cosine just below 1 would fall to the next lower number.
TEST(ComplexExp, RoundsToNearestButKeepsFlagsAndFlushing) {
    for (const Environment rounding : {roundingDown, roundingUp, roundingTowardZero}) {
        expectCases("Exp_..fc_", {{{0.0, -1e-20}, {1, -1e-20}}, {{0.0, 1e-20}, {1, 1e-20}}}, rounding);
        expectCases("Exp_32fc_", {{{89, 0.0}, {inf, 0.0}, statusOk, overflow}}, rounding);
    }
    // Without flushing these parts are the subnormals 0x17 and 0x0D.
    expectCases("Exp_32fc_", {{{-100, 0.5}, {0.0, 0.0}}}, flushToZero);
}

// The refused elements reach the kernel under the caller's modes too, so denormals-are-zero reads a subnormal part
// there as a zero of its sign.
TEST(ComplexExp, DenormalsAreZeroReadsSubnormalPartsAsZeros) {
    // Taken at its own value, 2^-149 times e^600 would overflow, and the imaginary part would be
    // inf.
    expectCases("Exp_32fc_", {{{600, leastSubnormal}, {inf, 0.0}}, {{inf, -0x1p-149}, {inf, -0.0}}}, denormalsAreZero);
    expectCases("Exp_32fc_A.1", {{{100, leastSubnormal}, {inf, 0.0}}}, denormalsAreZero);
}

} // namespace
} // namespace nux::test
