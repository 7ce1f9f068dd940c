// Complex Sqrt, single precision, by the identity of sqrt.h.
//
// A11 and A21 scale the operand by an even power of two and take both roots from the processor's estimate. A24 works in
// double precision, which needs no scaling. A refused element goes to the kernel, which works in the 80-bit format.
#include "complex_elem/extended/sqrt.h"
#include "complex_elem/sqrt.h"
#include "methods/rsqrt.h"

namespace nux {
namespace {

Complex<double> rootOfNonFinite(Complex<double> z) {
    if (isInf(z.im)) return {infinity<double>, z.im};
    if (!isInf(z.re)) {
        const double nan = toDouble(toExtended(z.re) * toExtended(z.im));
        return {nan, nan};
    }
    if (!isNan(z.im)) return principalRoot(infinity<double>, 0.0, z);
    const double nan = z.im * z.im;
    return signBit(z.re) ? Complex<double>{nan, infinity<double>} : Complex<double>{infinity<double>, nan};
}

Complex<double> cplxSqrt_64f(Complex<double> z) {
    if (!isFinite(z.re) || !isFinite(z.im)) return rootOfNonFinite(z);
    const Extended x = abs(toExtended(z.re));
    const Extended y = abs(toExtended(z.im));
    const auto result = [&](Extended larger, Extended smaller) {
        return signallingUnderflow(principalRoot(toDouble(larger), toDouble(smaller), z));
    };
    if (isZero(z.im)) return result(sqrtExt(x), 0);
    if (isZero(z.re)) {
        const Extended both = sqrtExt(0.5L * y);
        return result(both, both);
    }
    const Extended larger = sqrtExt((sqrtExt(x * x + y * y) + x) * 0.5L);
    return result(larger, (0.5L * y) / larger);
}

struct SingleSqrt : Unary<Cplx32f> {
    static constexpr Modes modes = x87Extended;
    using Loop = Blocks<8, PatchLanes, PaddedTail>;
    static constexpr int lanes = 16;

    // Whether a magnitude lies outside (2^-126, limit).
    template <class V> static auto extreme(V part, float limit) {
        return outside(magnitudeWord(part), bits(smallestNormal<float>) + 1, bits(limit));
    }

    static Complex<float> special(Complex<float> z) { return throughKernel<cplxSqrt_64f, Widening::exact>(z); }
};

struct EstimatedSqrt : SingleSqrt {
    template <class V> static auto refused(Complex<V> z) {
        return (extreme(z.re, 0x1p127F) && !isZero(z.re)) || (extreme(z.im, 0x1p127F) && !isZero(z.im));
    }

    // 1/sqrt(x) = estimate (1 + correction), but 0 for a zero operand.
    template <class V> struct InverseRoot {
        V estimate, correction;

        template <class Truth> InverseRoot(V x, Truth nonzero) : estimate(onlyIf(nonzero, rsqrtEstimate(x))) {
            const V e = 1.0F - (estimate * estimate) * x;
            correction = horner(e, 0.3125F, 0.375F, 0.5F) * e;
        }
    };

    template <class V> static Complex<V> formula(Complex<V> z) {
        constexpr uint32_t one = bits(1.0F);
        constexpr uint32_t rootOfHalf = 0x3F3504F3;
        const V a = abs(z.re);
        const V b = abs(z.im);
        const auto nonzero = !isZero(orBits(a, b));

        // A part more than 30 binades below the other is dropped from the modulus. The operand is scaled by 2^-k, which
        // brings the real part into [1, 4), or the imaginary one where the real part is dropped.
        const auto gap = exponentOf(a) - exponentOf(b);
        const auto onlyIm = isZero(a) || gap < -30;
        const auto k = onlyIf(nonzero, (bits(select(onlyIm, b, a)) - one) & 0xFF000000U); // in the exponent field
        const V x = onlyIf(!onlyIm, a) * fromBits(one - k);
        const V y = onlyIf(gap <= 30, b) * fromBits(one - k);

        const V norm = x * x + y * y;
        const auto [r, rCorrection] = InverseRoot<V>(norm, nonzero);
        const V sum = ((rCorrection * r) * norm + r * norm) + x;
        const auto [q, qCorrection] = InverseRoot<V>(sum, nonzero);
        const V w = (qCorrection * q + q) * fromBits(rootOfHalf - asUnsigned(asSigned(k) >> 1)); // 1/(2 larger)
        return principalRoot(sum * (fromBits(one + k) * w), w * b, z);
    }
};

} // namespace

struct Sqrt_32fc_A11 : EstimatedSqrt {};
struct Sqrt_32fc_A21 : EstimatedSqrt {};

struct Sqrt_32fc_A24 : SingleSqrt {
    template <class V> static auto refused(Complex<V> z) {
        return extreme(z.re, infinity<float>) || extreme(z.im, infinity<float>);
    }

    template <class V> static Complex<V> formula(Complex<V> z) {
        constexpr std::array c{f64(0x3FD80011800E700D), f64(0xBFE000050002FB02)}; // ((1 + e)^(-1/2) - 1)/e
        const auto x = toDouble(abs(z.re));
        const auto y = toDouble(abs(z.im));
        const auto square = (sqrt(x * x + y * y) + x) * 0.5; // of the larger part
        const auto seed = rsqrtSeed_64f(square);
        const auto e = (square * seed) * seed - 1.0;
        const auto inverse = seed + (horner(e, c) * e) * seed;
        return principalRoot(toFloat(square * inverse), toFloat(inverse * (0.5 * y)), z);
    }
};

template struct Body<Sqrt_32fc_A11>;
template struct Body<Sqrt_32fc_A21>;
template struct Body<Sqrt_32fc_A24>;

} // namespace nux
