/* nuxka: elementwise mathematical functions on real and complex arrays.
 *
 * Names      nuxs<Function>_<type>_<tier>. The type is 32f, 64f, 32fc or 64fc: float, double, Cplx32f or Cplx64f.
 * Tiers      A11, A21, A26 and A50 promise that many correct bits. A24 and A53 promise an error within one unit in the
 *            last place. docs/accuracy.md lists what was measured, and the few places where a member is weaker.
 * Arguments  Sources, then destinations, then len, the number of elements in each array. No alignment is needed. A
 *            destination may be the same array as a source of its type, but should not overlap one in part.
 * Status     Negative: the call was refused and nothing was written. Positive: every element was computed, and at
 *            least one was special; the value is the warning of the last such element (see docs/reference.md).
 * Modes      Every function leaves the caller's floating-point modes as it found them.
 * Threads    The library keeps no state and allocates nothing: call anything from any thread.
 */
#ifndef NUXKA_H
#define NUXKA_H

#include <stdint.h>

#if defined(_WIN32) && !defined(_WIN64)
#define NUX_CALL __stdcall
#else
#define NUX_CALL
#endif

#ifdef __cplusplus
extern "C" {
#endif

typedef int32_t NuxStatus;

enum {
    statusOk = 0,
    statusSizeError = -6,   /* len is 0 or negative; tested first */
    statusNullPointer = -8, /* a source or a destination is null */
    statusOverflow = 12,    /* an infinite result from a finite argument */
    statusUnderflow = 17,   /* a subnormal or zero result where the exact one is not zero */
    statusSingularity = 18, /* an argument at a pole */
    statusDomain = 19       /* an argument outside the function's domain */
};

typedef struct Cplx32f {
    float re, im;
} Cplx32f;

typedef struct Cplx64f {
    double re, im;
} Cplx64f;

typedef struct NuxLibVersion {
    int32_t versionMajor;
    int32_t versionMinor;
    int32_t buildSeries;
    int32_t buildNumber;
    char targetCode[4]; /* "r4": processors with SSE2 */
    const char* fileName;
    const char* versionText;
    const char* dateText;
} NuxLibVersion;

/* The library's one version record, which is read-only. */
const NuxLibVersion* NUX_CALL nuxkaGetLibVersion(void);

/* ==== Real arithmetic ==== */

/* |x|. A NaN keeps its sign. No warnings. */
NuxStatus NUX_CALL nuxsAbs_32f_A24(const float* src, float* dst, int32_t len);
NuxStatus NUX_CALL nuxsAbs_64f_A53(const double* src, double* dst, int32_t len);

/* src1 + src2: one IEEE operation, under the caller's rounding and flush modes. No warnings. */
NuxStatus NUX_CALL nuxsAdd_32f_A24(const float* src1, const float* src2, float* dst, int32_t len);
NuxStatus NUX_CALL nuxsAdd_64f_A53(const double* src1, const double* src2, double* dst, int32_t len);

/* src1 - src2, likewise. */
NuxStatus NUX_CALL nuxsSub_32f_A24(const float* src1, const float* src2, float* dst, int32_t len);
NuxStatus NUX_CALL nuxsSub_64f_A53(const double* src1, const double* src2, double* dst, int32_t len);

/* src1 * src2, likewise. */
NuxStatus NUX_CALL nuxsMul_32f_A24(const float* src1, const float* src2, float* dst, int32_t len);
NuxStatus NUX_CALL nuxsMul_64f_A53(const double* src1, const double* src2, double* dst, int32_t len);

/* x * x, likewise. */
NuxStatus NUX_CALL nuxsSqr_32f_A24(const float* src, float* dst, int32_t len);
NuxStatus NUX_CALL nuxsSqr_64f_A53(const double* src, double* dst, int32_t len);

/* src1 / src2. statusSingularity for a zero divisor: in 32f unless the dividend is a NaN, in 64f_A53 only if it is
 * finite, in 64f_A26 and 64f_A50 always. */
NuxStatus NUX_CALL nuxsDiv_32f_A11(const float* src1, const float* src2, float* dst, int32_t len);
NuxStatus NUX_CALL nuxsDiv_32f_A21(const float* src1, const float* src2, float* dst, int32_t len);
NuxStatus NUX_CALL nuxsDiv_32f_A24(const float* src1, const float* src2, float* dst, int32_t len);
NuxStatus NUX_CALL nuxsDiv_64f_A26(const double* src1, const double* src2, double* dst, int32_t len);
NuxStatus NUX_CALL nuxsDiv_64f_A50(const double* src1, const double* src2, double* dst, int32_t len);
NuxStatus NUX_CALL nuxsDiv_64f_A53(const double* src1, const double* src2, double* dst, int32_t len);

/* 1 / x. statusSingularity for a zero. */
NuxStatus NUX_CALL nuxsInv_32f_A11(const float* src, float* dst, int32_t len);
NuxStatus NUX_CALL nuxsInv_32f_A21(const float* src, float* dst, int32_t len);
NuxStatus NUX_CALL nuxsInv_32f_A24(const float* src, float* dst, int32_t len);
NuxStatus NUX_CALL nuxsInv_64f_A26(const double* src, double* dst, int32_t len);
NuxStatus NUX_CALL nuxsInv_64f_A50(const double* src, double* dst, int32_t len);
NuxStatus NUX_CALL nuxsInv_64f_A53(const double* src, double* dst, int32_t len);

/* ==== Rounding to an integer: exact, with the sign of the operand, and no warnings ==== */

/* Toward +infinity. */
NuxStatus NUX_CALL nuxsCeil_32f(const float* src, float* dst, int32_t len);
NuxStatus NUX_CALL nuxsCeil_64f(const double* src, double* dst, int32_t len);

/* Toward -infinity. */
NuxStatus NUX_CALL nuxsFloor_32f(const float* src, float* dst, int32_t len);
NuxStatus NUX_CALL nuxsFloor_64f(const double* src, double* dst, int32_t len);

/* Toward zero. */
NuxStatus NUX_CALL nuxsTrunc_32f(const float* src, float* dst, int32_t len);
NuxStatus NUX_CALL nuxsTrunc_64f(const double* src, double* dst, int32_t len);

/* To nearest, halfway cases away from zero. */
NuxStatus NUX_CALL nuxsRound_32f(const float* src, float* dst, int32_t len);
NuxStatus NUX_CALL nuxsRound_64f(const double* src, double* dst, int32_t len);

/* In the caller's rounding mode; raises inexact where the value changes. */
NuxStatus NUX_CALL nuxsRint_32f(const float* src, float* dst, int32_t len);
NuxStatus NUX_CALL nuxsRint_64f(const double* src, double* dst, int32_t len);

/* The same as Rint, the inexact flag included. */
NuxStatus NUX_CALL nuxsNearbyInt_32f(const float* src, float* dst, int32_t len);
NuxStatus NUX_CALL nuxsNearbyInt_64f(const double* src, double* dst, int32_t len);

/* The integral part, toward zero, and the fractional part. */
NuxStatus NUX_CALL nuxsModf_32f(const float* src, float* dstInt, float* dstFrac, int32_t len);
NuxStatus NUX_CALL nuxsModf_64f(const double* src, double* dstInt, double* dstFrac, int32_t len);

/* ==== Roots and powers ==== */

/* The square root, for x >= 0. statusDomain for x < 0. */
NuxStatus NUX_CALL nuxsSqrt_32f_A11(const float* src, float* dst, int32_t len);
NuxStatus NUX_CALL nuxsSqrt_32f_A21(const float* src, float* dst, int32_t len);
NuxStatus NUX_CALL nuxsSqrt_32f_A24(const float* src, float* dst, int32_t len);
NuxStatus NUX_CALL nuxsSqrt_64f_A26(const double* src, double* dst, int32_t len);
NuxStatus NUX_CALL nuxsSqrt_64f_A50(const double* src, double* dst, int32_t len);
NuxStatus NUX_CALL nuxsSqrt_64f_A53(const double* src, double* dst, int32_t len);

/* 1 / sqrt(x), for x > 0. statusSingularity for a zero, statusDomain for x < 0. */
NuxStatus NUX_CALL nuxsInvSqrt_32f_A11(const float* src, float* dst, int32_t len);
NuxStatus NUX_CALL nuxsInvSqrt_32f_A21(const float* src, float* dst, int32_t len);
NuxStatus NUX_CALL nuxsInvSqrt_32f_A24(const float* src, float* dst, int32_t len);
NuxStatus NUX_CALL nuxsInvSqrt_64f_A26(const double* src, double* dst, int32_t len);
NuxStatus NUX_CALL nuxsInvSqrt_64f_A50(const double* src, double* dst, int32_t len);
NuxStatus NUX_CALL nuxsInvSqrt_64f_A53(const double* src, double* dst, int32_t len);

/* x^(3/2), for x >= 0. statusDomain for x < 0. */
NuxStatus NUX_CALL nuxsPow3o2_32f_A11(const float* src, float* dst, int32_t len);
NuxStatus NUX_CALL nuxsPow3o2_32f_A21(const float* src, float* dst, int32_t len);
NuxStatus NUX_CALL nuxsPow3o2_32f_A24(const float* src, float* dst, int32_t len);
NuxStatus NUX_CALL nuxsPow3o2_64f_A26(const double* src, double* dst, int32_t len);
NuxStatus NUX_CALL nuxsPow3o2_64f_A50(const double* src, double* dst, int32_t len);
NuxStatus NUX_CALL nuxsPow3o2_64f_A53(const double* src, double* dst, int32_t len);

/* sqrt(src1^2 + src2^2), without overflow or underflow on the way. No warnings. */
NuxStatus NUX_CALL nuxsHypot_32f_A11(const float* src1, const float* src2, float* dst, int32_t len);
NuxStatus NUX_CALL nuxsHypot_32f_A21(const float* src1, const float* src2, float* dst, int32_t len);
NuxStatus NUX_CALL nuxsHypot_32f_A24(const float* src1, const float* src2, float* dst, int32_t len);
NuxStatus NUX_CALL nuxsHypot_64f_A26(const double* src1, const double* src2, double* dst, int32_t len);
NuxStatus NUX_CALL nuxsHypot_64f_A50(const double* src1, const double* src2, double* dst, int32_t len);
NuxStatus NUX_CALL nuxsHypot_64f_A53(const double* src1, const double* src2, double* dst, int32_t len);

/* The cube root, for every x. No warnings. */
NuxStatus NUX_CALL nuxsCbrt_32f_A11(const float* src, float* dst, int32_t len);
NuxStatus NUX_CALL nuxsCbrt_32f_A21(const float* src, float* dst, int32_t len);
NuxStatus NUX_CALL nuxsCbrt_32f_A24(const float* src, float* dst, int32_t len);
NuxStatus NUX_CALL nuxsCbrt_64f_A26(const double* src, double* dst, int32_t len);
NuxStatus NUX_CALL nuxsCbrt_64f_A50(const double* src, double* dst, int32_t len);
NuxStatus NUX_CALL nuxsCbrt_64f_A53(const double* src, double* dst, int32_t len);

/* 1 / cbrt(x). statusSingularity for a zero. */
NuxStatus NUX_CALL nuxsInvCbrt_32f_A11(const float* src, float* dst, int32_t len);
NuxStatus NUX_CALL nuxsInvCbrt_32f_A21(const float* src, float* dst, int32_t len);
NuxStatus NUX_CALL nuxsInvCbrt_32f_A24(const float* src, float* dst, int32_t len);
NuxStatus NUX_CALL nuxsInvCbrt_64f_A26(const double* src, double* dst, int32_t len);
NuxStatus NUX_CALL nuxsInvCbrt_64f_A50(const double* src, double* dst, int32_t len);
NuxStatus NUX_CALL nuxsInvCbrt_64f_A53(const double* src, double* dst, int32_t len);

/* |x|^(2/3), for every x. No warnings. */
NuxStatus NUX_CALL nuxsPow2o3_32f_A11(const float* src, float* dst, int32_t len);
NuxStatus NUX_CALL nuxsPow2o3_32f_A21(const float* src, float* dst, int32_t len);
NuxStatus NUX_CALL nuxsPow2o3_32f_A24(const float* src, float* dst, int32_t len);
NuxStatus NUX_CALL nuxsPow2o3_64f_A26(const double* src, double* dst, int32_t len);
NuxStatus NUX_CALL nuxsPow2o3_64f_A50(const double* src, double* dst, int32_t len);
NuxStatus NUX_CALL nuxsPow2o3_64f_A53(const double* src, double* dst, int32_t len);

/* src1^src2. statusDomain for a negative base with a fractional exponent, and for a zero base with a negative one.
 * Overflow and underflow draw no warning. */
NuxStatus NUX_CALL nuxsPow_32f_A11(const float* src1, const float* src2, float* dst, int32_t len);
NuxStatus NUX_CALL nuxsPow_32f_A21(const float* src1, const float* src2, float* dst, int32_t len);
NuxStatus NUX_CALL nuxsPow_32f_A24(const float* src1, const float* src2, float* dst, int32_t len);
NuxStatus NUX_CALL nuxsPow_64f_A26(const double* src1, const double* src2, double* dst, int32_t len);
NuxStatus NUX_CALL nuxsPow_64f_A50(const double* src1, const double* src2, double* dst, int32_t len);
NuxStatus NUX_CALL nuxsPow_64f_A53(const double* src1, const double* src2, double* dst, int32_t len);

/* src^value, with the rules of Pow. The exponent 2, and below A24 and A53 also 3 and 4, are plain products. */
NuxStatus NUX_CALL nuxsPowx_32f_A11(const float* src, float value, float* dst, int32_t len);
NuxStatus NUX_CALL nuxsPowx_32f_A21(const float* src, float value, float* dst, int32_t len);
NuxStatus NUX_CALL nuxsPowx_32f_A24(const float* src, float value, float* dst, int32_t len);
NuxStatus NUX_CALL nuxsPowx_64f_A26(const double* src, double value, double* dst, int32_t len);
NuxStatus NUX_CALL nuxsPowx_64f_A50(const double* src, double value, double* dst, int32_t len);
NuxStatus NUX_CALL nuxsPowx_64f_A53(const double* src, double value, double* dst, int32_t len);

/* ==== Exponentials and logarithms ==== */

/* e^x. statusOverflow for an infinite result from a finite x, statusUnderflow for a subnormal or zero one. */
NuxStatus NUX_CALL nuxsExp_32f_A11(const float* src, float* dst, int32_t len);
NuxStatus NUX_CALL nuxsExp_32f_A21(const float* src, float* dst, int32_t len);
NuxStatus NUX_CALL nuxsExp_32f_A24(const float* src, float* dst, int32_t len);
NuxStatus NUX_CALL nuxsExp_64f_A26(const double* src, double* dst, int32_t len);
NuxStatus NUX_CALL nuxsExp_64f_A50(const double* src, double* dst, int32_t len);
NuxStatus NUX_CALL nuxsExp_64f_A53(const double* src, double* dst, int32_t len);

/* e^x - 1, accurate near 0, under the caller's rounding and flush modes. statusOverflow for a result too great for the
 * type. Except in A53, the last bits of a result may depend on the neighbouring elements. */
NuxStatus NUX_CALL nuxsExpm1_32f_A11(const float* src, float* dst, int32_t len);
NuxStatus NUX_CALL nuxsExpm1_32f_A21(const float* src, float* dst, int32_t len);
NuxStatus NUX_CALL nuxsExpm1_32f_A24(const float* src, float* dst, int32_t len);
NuxStatus NUX_CALL nuxsExpm1_64f_A26(const double* src, double* dst, int32_t len);
NuxStatus NUX_CALL nuxsExpm1_64f_A50(const double* src, double* dst, int32_t len);
NuxStatus NUX_CALL nuxsExpm1_64f_A53(const double* src, double* dst, int32_t len);

/* The natural logarithm, for x > 0. statusSingularity for a zero, statusDomain for x < 0. A11 gives a more accurate,
 * and so a different, result near an element that is not a positive normal number. */
NuxStatus NUX_CALL nuxsLn_32f_A11(const float* src, float* dst, int32_t len);
NuxStatus NUX_CALL nuxsLn_32f_A21(const float* src, float* dst, int32_t len);
NuxStatus NUX_CALL nuxsLn_32f_A24(const float* src, float* dst, int32_t len);
NuxStatus NUX_CALL nuxsLn_64f_A26(const double* src, double* dst, int32_t len);
NuxStatus NUX_CALL nuxsLn_64f_A50(const double* src, double* dst, int32_t len);
NuxStatus NUX_CALL nuxsLn_64f_A53(const double* src, double* dst, int32_t len);

/* The logarithm to base 10, with the rules of Ln. */
NuxStatus NUX_CALL nuxsLog10_32f_A11(const float* src, float* dst, int32_t len);
NuxStatus NUX_CALL nuxsLog10_32f_A21(const float* src, float* dst, int32_t len);
NuxStatus NUX_CALL nuxsLog10_32f_A24(const float* src, float* dst, int32_t len);
NuxStatus NUX_CALL nuxsLog10_64f_A26(const double* src, double* dst, int32_t len);
NuxStatus NUX_CALL nuxsLog10_64f_A50(const double* src, double* dst, int32_t len);
NuxStatus NUX_CALL nuxsLog10_64f_A53(const double* src, double* dst, int32_t len);

/* ln(1 + x), accurate near 0, for x > -1, under the caller's rounding and flush modes. statusSingularity for -1,
 * statusDomain for x < -1. The last bit of a result may depend on the neighbouring elements. */
NuxStatus NUX_CALL nuxsLog1p_32f_A11(const float* src, float* dst, int32_t len);
NuxStatus NUX_CALL nuxsLog1p_32f_A21(const float* src, float* dst, int32_t len);
NuxStatus NUX_CALL nuxsLog1p_32f_A24(const float* src, float* dst, int32_t len);
NuxStatus NUX_CALL nuxsLog1p_64f_A26(const double* src, double* dst, int32_t len);
NuxStatus NUX_CALL nuxsLog1p_64f_A50(const double* src, double* dst, int32_t len);
NuxStatus NUX_CALL nuxsLog1p_64f_A53(const double* src, double* dst, int32_t len);

/* ==== Hyperbolic functions ==== */

/* sinh x. statusOverflow for an infinite result from a finite x. */
NuxStatus NUX_CALL nuxsSinh_32f_A11(const float* src, float* dst, int32_t len);
NuxStatus NUX_CALL nuxsSinh_32f_A21(const float* src, float* dst, int32_t len);
NuxStatus NUX_CALL nuxsSinh_32f_A24(const float* src, float* dst, int32_t len);
NuxStatus NUX_CALL nuxsSinh_64f_A26(const double* src, double* dst, int32_t len);
NuxStatus NUX_CALL nuxsSinh_64f_A50(const double* src, double* dst, int32_t len);
NuxStatus NUX_CALL nuxsSinh_64f_A53(const double* src, double* dst, int32_t len);

/* cosh x. statusOverflow for an infinite result from a finite x. */
NuxStatus NUX_CALL nuxsCosh_32f_A11(const float* src, float* dst, int32_t len);
NuxStatus NUX_CALL nuxsCosh_32f_A21(const float* src, float* dst, int32_t len);
NuxStatus NUX_CALL nuxsCosh_32f_A24(const float* src, float* dst, int32_t len);
NuxStatus NUX_CALL nuxsCosh_64f_A26(const double* src, double* dst, int32_t len);
NuxStatus NUX_CALL nuxsCosh_64f_A50(const double* src, double* dst, int32_t len);
NuxStatus NUX_CALL nuxsCosh_64f_A53(const double* src, double* dst, int32_t len);

/* tanh x. No warnings. */
NuxStatus NUX_CALL nuxsTanh_32f_A11(const float* src, float* dst, int32_t len);
NuxStatus NUX_CALL nuxsTanh_32f_A21(const float* src, float* dst, int32_t len);
NuxStatus NUX_CALL nuxsTanh_32f_A24(const float* src, float* dst, int32_t len);
NuxStatus NUX_CALL nuxsTanh_64f_A26(const double* src, double* dst, int32_t len);
NuxStatus NUX_CALL nuxsTanh_64f_A50(const double* src, double* dst, int32_t len);
NuxStatus NUX_CALL nuxsTanh_64f_A53(const double* src, double* dst, int32_t len);

/* The inverse of sinh, for every x. No warnings. */
NuxStatus NUX_CALL nuxsAsinh_32f_A11(const float* src, float* dst, int32_t len);
NuxStatus NUX_CALL nuxsAsinh_32f_A21(const float* src, float* dst, int32_t len);
NuxStatus NUX_CALL nuxsAsinh_32f_A24(const float* src, float* dst, int32_t len);
NuxStatus NUX_CALL nuxsAsinh_64f_A26(const double* src, double* dst, int32_t len);
NuxStatus NUX_CALL nuxsAsinh_64f_A50(const double* src, double* dst, int32_t len);
NuxStatus NUX_CALL nuxsAsinh_64f_A53(const double* src, double* dst, int32_t len);

/* The inverse of cosh, for x >= 1. statusDomain for x < 1. */
NuxStatus NUX_CALL nuxsAcosh_32f_A11(const float* src, float* dst, int32_t len);
NuxStatus NUX_CALL nuxsAcosh_32f_A21(const float* src, float* dst, int32_t len);
NuxStatus NUX_CALL nuxsAcosh_32f_A24(const float* src, float* dst, int32_t len);
NuxStatus NUX_CALL nuxsAcosh_64f_A26(const double* src, double* dst, int32_t len);
NuxStatus NUX_CALL nuxsAcosh_64f_A50(const double* src, double* dst, int32_t len);
NuxStatus NUX_CALL nuxsAcosh_64f_A53(const double* src, double* dst, int32_t len);

/* The inverse of tanh, for |x| < 1. statusSingularity for +-1, statusDomain for |x| > 1. */
NuxStatus NUX_CALL nuxsAtanh_32f_A11(const float* src, float* dst, int32_t len);
NuxStatus NUX_CALL nuxsAtanh_32f_A21(const float* src, float* dst, int32_t len);
NuxStatus NUX_CALL nuxsAtanh_32f_A24(const float* src, float* dst, int32_t len);
NuxStatus NUX_CALL nuxsAtanh_64f_A26(const double* src, double* dst, int32_t len);
NuxStatus NUX_CALL nuxsAtanh_64f_A50(const double* src, double* dst, int32_t len);
NuxStatus NUX_CALL nuxsAtanh_64f_A53(const double* src, double* dst, int32_t len);

/* ==== Trigonometric functions, in radians ==== */

/* sin x, for finite x of any size. statusDomain for an infinity. In some members -0 gives +0. A large or non-finite
 * operand sends its neighbours in the array down a slower path too, which may change their last bits. */
NuxStatus NUX_CALL nuxsSin_32f_A11(const float* src, float* dst, int32_t len);
NuxStatus NUX_CALL nuxsSin_32f_A21(const float* src, float* dst, int32_t len);
NuxStatus NUX_CALL nuxsSin_32f_A24(const float* src, float* dst, int32_t len);
NuxStatus NUX_CALL nuxsSin_64f_A26(const double* src, double* dst, int32_t len);
NuxStatus NUX_CALL nuxsSin_64f_A50(const double* src, double* dst, int32_t len);
NuxStatus NUX_CALL nuxsSin_64f_A53(const double* src, double* dst, int32_t len);

/* cos x, likewise. */
NuxStatus NUX_CALL nuxsCos_32f_A11(const float* src, float* dst, int32_t len);
NuxStatus NUX_CALL nuxsCos_32f_A21(const float* src, float* dst, int32_t len);
NuxStatus NUX_CALL nuxsCos_32f_A24(const float* src, float* dst, int32_t len);
NuxStatus NUX_CALL nuxsCos_64f_A26(const double* src, double* dst, int32_t len);
NuxStatus NUX_CALL nuxsCos_64f_A50(const double* src, double* dst, int32_t len);
NuxStatus NUX_CALL nuxsCos_64f_A53(const double* src, double* dst, int32_t len);

/* sin x and cos x together, likewise. */
NuxStatus NUX_CALL nuxsSinCos_32f_A11(const float* src, float* dstSin, float* dstCos, int32_t len);
NuxStatus NUX_CALL nuxsSinCos_32f_A21(const float* src, float* dstSin, float* dstCos, int32_t len);
NuxStatus NUX_CALL nuxsSinCos_32f_A24(const float* src, float* dstSin, float* dstCos, int32_t len);
NuxStatus NUX_CALL nuxsSinCos_64f_A26(const double* src, double* dstSin, double* dstCos, int32_t len);
NuxStatus NUX_CALL nuxsSinCos_64f_A50(const double* src, double* dstSin, double* dstCos, int32_t len);
NuxStatus NUX_CALL nuxsSinCos_64f_A53(const double* src, double* dstSin, double* dstCos, int32_t len);

/* tan x, likewise. */
NuxStatus NUX_CALL nuxsTan_32f_A11(const float* src, float* dst, int32_t len);
NuxStatus NUX_CALL nuxsTan_32f_A21(const float* src, float* dst, int32_t len);
NuxStatus NUX_CALL nuxsTan_32f_A24(const float* src, float* dst, int32_t len);
NuxStatus NUX_CALL nuxsTan_64f_A26(const double* src, double* dst, int32_t len);
NuxStatus NUX_CALL nuxsTan_64f_A50(const double* src, double* dst, int32_t len);
NuxStatus NUX_CALL nuxsTan_64f_A53(const double* src, double* dst, int32_t len);

/* cos x + i sin x. An infinity gives NaNs. No warnings. */
NuxStatus NUX_CALL nuxsCIS_32fc_A11(const float* src, Cplx32f* dst, int32_t len);
NuxStatus NUX_CALL nuxsCIS_32fc_A21(const float* src, Cplx32f* dst, int32_t len);
NuxStatus NUX_CALL nuxsCIS_32fc_A24(const float* src, Cplx32f* dst, int32_t len);
NuxStatus NUX_CALL nuxsCIS_64fc_A26(const double* src, Cplx64f* dst, int32_t len);
NuxStatus NUX_CALL nuxsCIS_64fc_A50(const double* src, Cplx64f* dst, int32_t len);
NuxStatus NUX_CALL nuxsCIS_64fc_A53(const double* src, Cplx64f* dst, int32_t len);

/* The arc sine, in [-pi/2, pi/2], for |x| <= 1. A NaN and statusDomain for |x| > 1. */
NuxStatus NUX_CALL nuxsAsin_32f_A11(const float* src, float* dst, int32_t len);
NuxStatus NUX_CALL nuxsAsin_32f_A21(const float* src, float* dst, int32_t len);
NuxStatus NUX_CALL nuxsAsin_32f_A24(const float* src, float* dst, int32_t len);
NuxStatus NUX_CALL nuxsAsin_64f_A26(const double* src, double* dst, int32_t len);
NuxStatus NUX_CALL nuxsAsin_64f_A50(const double* src, double* dst, int32_t len);
NuxStatus NUX_CALL nuxsAsin_64f_A53(const double* src, double* dst, int32_t len);

/* The arc cosine, in [0, pi], for |x| <= 1. A NaN and statusDomain for |x| > 1. */
NuxStatus NUX_CALL nuxsAcos_32f_A11(const float* src, float* dst, int32_t len);
NuxStatus NUX_CALL nuxsAcos_32f_A21(const float* src, float* dst, int32_t len);
NuxStatus NUX_CALL nuxsAcos_32f_A24(const float* src, float* dst, int32_t len);
NuxStatus NUX_CALL nuxsAcos_64f_A26(const double* src, double* dst, int32_t len);
NuxStatus NUX_CALL nuxsAcos_64f_A50(const double* src, double* dst, int32_t len);
NuxStatus NUX_CALL nuxsAcos_64f_A53(const double* src, double* dst, int32_t len);

/* The arc tangent, in [-pi/2, pi/2]. No warnings. In A21, an infinity can change the last bits of its neighbours. */
NuxStatus NUX_CALL nuxsAtan_32f_A11(const float* src, float* dst, int32_t len);
NuxStatus NUX_CALL nuxsAtan_32f_A21(const float* src, float* dst, int32_t len);
NuxStatus NUX_CALL nuxsAtan_32f_A24(const float* src, float* dst, int32_t len);
NuxStatus NUX_CALL nuxsAtan_64f_A26(const double* src, double* dst, int32_t len);
NuxStatus NUX_CALL nuxsAtan_64f_A50(const double* src, double* dst, int32_t len);
NuxStatus NUX_CALL nuxsAtan_64f_A53(const double* src, double* dst, int32_t len);

/* The angle of the point (x, y) = (src2, src1), in [-pi, pi]; the signs of zeros choose the quadrant. No warnings.
 * The last bits of a result can depend on its neighbours and on its place in the array. */
NuxStatus NUX_CALL nuxsAtan2_32f_A11(const float* src1, const float* src2, float* dst, int32_t len);
NuxStatus NUX_CALL nuxsAtan2_32f_A21(const float* src1, const float* src2, float* dst, int32_t len);
NuxStatus NUX_CALL nuxsAtan2_32f_A24(const float* src1, const float* src2, float* dst, int32_t len);
NuxStatus NUX_CALL nuxsAtan2_64f_A26(const double* src1, const double* src2, double* dst, int32_t len);
NuxStatus NUX_CALL nuxsAtan2_64f_A50(const double* src1, const double* src2, double* dst, int32_t len);
NuxStatus NUX_CALL nuxsAtan2_64f_A53(const double* src1, const double* src2, double* dst, int32_t len);

/* ==== Error functions and the normal distribution ==== */

/* The error function. No warnings. Near |x| = 3, A11 may exceed 1 in magnitude within its accuracy. */
NuxStatus NUX_CALL nuxsErf_32f_A11(const float* src, float* dst, int32_t len);
NuxStatus NUX_CALL nuxsErf_32f_A21(const float* src, float* dst, int32_t len);
NuxStatus NUX_CALL nuxsErf_32f_A24(const float* src, float* dst, int32_t len);
NuxStatus NUX_CALL nuxsErf_64f_A26(const double* src, double* dst, int32_t len);
NuxStatus NUX_CALL nuxsErf_64f_A50(const double* src, double* dst, int32_t len);
NuxStatus NUX_CALL nuxsErf_64f_A53(const double* src, double* dst, int32_t len);

/* 1 - erf x, accurate for large x. statusUnderflow for a subnormal or zero result from a finite x. */
NuxStatus NUX_CALL nuxsErfc_32f_A11(const float* src, float* dst, int32_t len);
NuxStatus NUX_CALL nuxsErfc_32f_A21(const float* src, float* dst, int32_t len);
NuxStatus NUX_CALL nuxsErfc_32f_A24(const float* src, float* dst, int32_t len);
NuxStatus NUX_CALL nuxsErfc_64f_A26(const double* src, double* dst, int32_t len);
NuxStatus NUX_CALL nuxsErfc_64f_A50(const double* src, double* dst, int32_t len);
NuxStatus NUX_CALL nuxsErfc_64f_A53(const double* src, double* dst, int32_t len);

/* The standard normal distribution function. statusUnderflow for a zero result from a finite x, but not for a
 * subnormal one. A26 gives +0 in place of a subnormal result, below x = -37.519, and never warns. */
NuxStatus NUX_CALL nuxsCdfNorm_32f_A11(const float* src, float* dst, int32_t len);
NuxStatus NUX_CALL nuxsCdfNorm_32f_A21(const float* src, float* dst, int32_t len);
NuxStatus NUX_CALL nuxsCdfNorm_32f_A24(const float* src, float* dst, int32_t len);
NuxStatus NUX_CALL nuxsCdfNorm_64f_A26(const double* src, double* dst, int32_t len);
NuxStatus NUX_CALL nuxsCdfNorm_64f_A50(const double* src, double* dst, int32_t len);
NuxStatus NUX_CALL nuxsCdfNorm_64f_A53(const double* src, double* dst, int32_t len);

/* The inverse of erf, for |x| < 1. statusSingularity for +-1, statusDomain for |x| > 1. */
NuxStatus NUX_CALL nuxsErfInv_32f_A11(const float* src, float* dst, int32_t len);
NuxStatus NUX_CALL nuxsErfInv_32f_A21(const float* src, float* dst, int32_t len);
NuxStatus NUX_CALL nuxsErfInv_32f_A24(const float* src, float* dst, int32_t len);
NuxStatus NUX_CALL nuxsErfInv_64f_A26(const double* src, double* dst, int32_t len);
NuxStatus NUX_CALL nuxsErfInv_64f_A50(const double* src, double* dst, int32_t len);
NuxStatus NUX_CALL nuxsErfInv_64f_A53(const double* src, double* dst, int32_t len);

/* The inverse of erfc, for 0 < x < 2; 1 gives -0. statusSingularity at either end, statusDomain beyond. */
NuxStatus NUX_CALL nuxsErfcInv_32f_A11(const float* src, float* dst, int32_t len);
NuxStatus NUX_CALL nuxsErfcInv_32f_A21(const float* src, float* dst, int32_t len);
NuxStatus NUX_CALL nuxsErfcInv_32f_A24(const float* src, float* dst, int32_t len);
NuxStatus NUX_CALL nuxsErfcInv_64f_A26(const double* src, double* dst, int32_t len);
NuxStatus NUX_CALL nuxsErfcInv_64f_A50(const double* src, double* dst, int32_t len);
NuxStatus NUX_CALL nuxsErfcInv_64f_A53(const double* src, double* dst, int32_t len);

/* The standard normal quantile, for 0 < x < 1. statusSingularity at either end, statusDomain beyond. */
NuxStatus NUX_CALL nuxsCdfNormInv_32f_A11(const float* src, float* dst, int32_t len);
NuxStatus NUX_CALL nuxsCdfNormInv_32f_A21(const float* src, float* dst, int32_t len);
NuxStatus NUX_CALL nuxsCdfNormInv_32f_A24(const float* src, float* dst, int32_t len);
NuxStatus NUX_CALL nuxsCdfNormInv_64f_A26(const double* src, double* dst, int32_t len);
NuxStatus NUX_CALL nuxsCdfNormInv_64f_A50(const double* src, double* dst, int32_t len);
NuxStatus NUX_CALL nuxsCdfNormInv_64f_A53(const double* src, double* dst, int32_t len);

/* ==== Complex arithmetic: no warnings ==== */

/* src1 + src2. */
NuxStatus NUX_CALL nuxsAdd_32fc_A24(const Cplx32f* src1, const Cplx32f* src2, Cplx32f* dst, int32_t len);
NuxStatus NUX_CALL nuxsAdd_64fc_A53(const Cplx64f* src1, const Cplx64f* src2, Cplx64f* dst, int32_t len);

/* src1 - src2. */
NuxStatus NUX_CALL nuxsSub_32fc_A24(const Cplx32f* src1, const Cplx32f* src2, Cplx32f* dst, int32_t len);
NuxStatus NUX_CALL nuxsSub_64fc_A53(const Cplx64f* src1, const Cplx64f* src2, Cplx64f* dst, int32_t len);

/* The conjugate. */
NuxStatus NUX_CALL nuxsConj_32fc_A24(const Cplx32f* src, Cplx32f* dst, int32_t len);
NuxStatus NUX_CALL nuxsConj_64fc_A53(const Cplx64f* src, Cplx64f* dst, int32_t len);

/* src1 * src2. A11 and A26 are the plain formula: they overflow and underflow where the four products do, and their
 * error is relative to the larger part of the result. For operands of any size, or a part that cancels, use A21, A24,
 * A50 or A53; the last two keep a part accurate until it cancels more than 24 bits, and their last bit may depend on
 * the neighbouring element. No tier recovers an infinity from a NaN. */
NuxStatus NUX_CALL nuxsMul_32fc_A11(const Cplx32f* src1, const Cplx32f* src2, Cplx32f* dst, int32_t len);
NuxStatus NUX_CALL nuxsMul_32fc_A21(const Cplx32f* src1, const Cplx32f* src2, Cplx32f* dst, int32_t len);
NuxStatus NUX_CALL nuxsMul_32fc_A24(const Cplx32f* src1, const Cplx32f* src2, Cplx32f* dst, int32_t len);
NuxStatus NUX_CALL nuxsMul_64fc_A26(const Cplx64f* src1, const Cplx64f* src2, Cplx64f* dst, int32_t len);
NuxStatus NUX_CALL nuxsMul_64fc_A50(const Cplx64f* src1, const Cplx64f* src2, Cplx64f* dst, int32_t len);
NuxStatus NUX_CALL nuxsMul_64fc_A53(const Cplx64f* src1, const Cplx64f* src2, Cplx64f* dst, int32_t len);

/* src1 * conj(src2), with the rules of Mul. */
NuxStatus NUX_CALL nuxsMulByConj_32fc_A11(const Cplx32f* src1, const Cplx32f* src2, Cplx32f* dst, int32_t len);
NuxStatus NUX_CALL nuxsMulByConj_32fc_A21(const Cplx32f* src1, const Cplx32f* src2, Cplx32f* dst, int32_t len);
NuxStatus NUX_CALL nuxsMulByConj_32fc_A24(const Cplx32f* src1, const Cplx32f* src2, Cplx32f* dst, int32_t len);
NuxStatus NUX_CALL nuxsMulByConj_64fc_A26(const Cplx64f* src1, const Cplx64f* src2, Cplx64f* dst, int32_t len);
NuxStatus NUX_CALL nuxsMulByConj_64fc_A50(const Cplx64f* src1, const Cplx64f* src2, Cplx64f* dst, int32_t len);
NuxStatus NUX_CALL nuxsMulByConj_64fc_A53(const Cplx64f* src1, const Cplx64f* src2, Cplx64f* dst, int32_t len);

/* src1 / src2, with the rules of Mul: A11 fails for divisors beyond about 2^+-63, and A26 beyond about 2^+-511.
 * Division by zero or by an infinity gives (NaN, NaN). */
NuxStatus NUX_CALL nuxsDiv_32fc_A11(const Cplx32f* src1, const Cplx32f* src2, Cplx32f* dst, int32_t len);
NuxStatus NUX_CALL nuxsDiv_32fc_A21(const Cplx32f* src1, const Cplx32f* src2, Cplx32f* dst, int32_t len);
NuxStatus NUX_CALL nuxsDiv_32fc_A24(const Cplx32f* src1, const Cplx32f* src2, Cplx32f* dst, int32_t len);
NuxStatus NUX_CALL nuxsDiv_64fc_A26(const Cplx64f* src1, const Cplx64f* src2, Cplx64f* dst, int32_t len);
NuxStatus NUX_CALL nuxsDiv_64fc_A50(const Cplx64f* src1, const Cplx64f* src2, Cplx64f* dst, int32_t len);
NuxStatus NUX_CALL nuxsDiv_64fc_A53(const Cplx64f* src1, const Cplx64f* src2, Cplx64f* dst, int32_t len);

/* |z|, without overflow or underflow on the way. */
NuxStatus NUX_CALL nuxsAbs_32fc_A11(const Cplx32f* src, float* dst, int32_t len);
NuxStatus NUX_CALL nuxsAbs_32fc_A21(const Cplx32f* src, float* dst, int32_t len);
NuxStatus NUX_CALL nuxsAbs_32fc_A24(const Cplx32f* src, float* dst, int32_t len);
NuxStatus NUX_CALL nuxsAbs_64fc_A26(const Cplx64f* src, double* dst, int32_t len);
NuxStatus NUX_CALL nuxsAbs_64fc_A50(const Cplx64f* src, double* dst, int32_t len);
NuxStatus NUX_CALL nuxsAbs_64fc_A53(const Cplx64f* src, double* dst, int32_t len);

/* The angle of z, in [-pi, pi], with the special values of Atan2. No warnings. The last bits of a result can depend on
 * its neighbours and on its place in the array. */
NuxStatus NUX_CALL nuxsArg_32fc_A11(const Cplx32f* src, float* dst, int32_t len);
NuxStatus NUX_CALL nuxsArg_32fc_A21(const Cplx32f* src, float* dst, int32_t len);
NuxStatus NUX_CALL nuxsArg_32fc_A24(const Cplx32f* src, float* dst, int32_t len);
NuxStatus NUX_CALL nuxsArg_64fc_A26(const Cplx64f* src, double* dst, int32_t len);
NuxStatus NUX_CALL nuxsArg_64fc_A50(const Cplx64f* src, double* dst, int32_t len);
NuxStatus NUX_CALL nuxsArg_64fc_A53(const Cplx64f* src, double* dst, int32_t len);

/* ==== Complex elementary functions: any operand, and no warnings ==== */

/* The square root with a real part >= 0; cut along the negative real axis. The imaginary part has the sign of the
 * operand's, also of a zero. An infinite imaginary part gives (+inf, that part) whatever the real part, even a NaN. */
NuxStatus NUX_CALL nuxsSqrt_32fc_A11(const Cplx32f* src, Cplx32f* dst, int32_t len);
NuxStatus NUX_CALL nuxsSqrt_32fc_A21(const Cplx32f* src, Cplx32f* dst, int32_t len);
NuxStatus NUX_CALL nuxsSqrt_32fc_A24(const Cplx32f* src, Cplx32f* dst, int32_t len);
NuxStatus NUX_CALL nuxsSqrt_64fc_A26(const Cplx64f* src, Cplx64f* dst, int32_t len);
NuxStatus NUX_CALL nuxsSqrt_64fc_A50(const Cplx64f* src, Cplx64f* dst, int32_t len);
NuxStatus NUX_CALL nuxsSqrt_64fc_A53(const Cplx64f* src, Cplx64f* dst, int32_t len);

/* e^z. A zero imaginary part stays zero, even beside an infinite or NaN real part. A53 reaches 1 ulp in a part below
 * 2^-1000, and 1.3 ulp where the real part of z is beyond 709 in magnitude. */
NuxStatus NUX_CALL nuxsExp_32fc_A11(const Cplx32f* src, Cplx32f* dst, int32_t len);
NuxStatus NUX_CALL nuxsExp_32fc_A21(const Cplx32f* src, Cplx32f* dst, int32_t len);
NuxStatus NUX_CALL nuxsExp_32fc_A24(const Cplx32f* src, Cplx32f* dst, int32_t len);
NuxStatus NUX_CALL nuxsExp_64fc_A26(const Cplx64f* src, Cplx64f* dst, int32_t len);
NuxStatus NUX_CALL nuxsExp_64fc_A50(const Cplx64f* src, Cplx64f* dst, int32_t len);
NuxStatus NUX_CALL nuxsExp_64fc_A53(const Cplx64f* src, Cplx64f* dst, int32_t len);

/* The natural logarithm, with an imaginary part in [-pi, pi]; cut along the negative real axis, where the sign of a
 * zero chooses the side. The real part is -inf at zero, and +inf if either part is infinite, even beside a NaN. */
NuxStatus NUX_CALL nuxsLn_32fc_A11(const Cplx32f* src, Cplx32f* dst, int32_t len);
NuxStatus NUX_CALL nuxsLn_32fc_A21(const Cplx32f* src, Cplx32f* dst, int32_t len);
NuxStatus NUX_CALL nuxsLn_32fc_A24(const Cplx32f* src, Cplx32f* dst, int32_t len);
NuxStatus NUX_CALL nuxsLn_64fc_A26(const Cplx64f* src, Cplx64f* dst, int32_t len);
NuxStatus NUX_CALL nuxsLn_64fc_A50(const Cplx64f* src, Cplx64f* dst, int32_t len);
NuxStatus NUX_CALL nuxsLn_64fc_A53(const Cplx64f* src, Cplx64f* dst, int32_t len);

/* ln z / ln 10, with the cut and the special values of Ln. */
NuxStatus NUX_CALL nuxsLog10_32fc_A11(const Cplx32f* src, Cplx32f* dst, int32_t len);
NuxStatus NUX_CALL nuxsLog10_32fc_A21(const Cplx32f* src, Cplx32f* dst, int32_t len);
NuxStatus NUX_CALL nuxsLog10_32fc_A24(const Cplx32f* src, Cplx32f* dst, int32_t len);
NuxStatus NUX_CALL nuxsLog10_64fc_A26(const Cplx64f* src, Cplx64f* dst, int32_t len);
NuxStatus NUX_CALL nuxsLog10_64fc_A50(const Cplx64f* src, Cplx64f* dst, int32_t len);
NuxStatus NUX_CALL nuxsLog10_64fc_A53(const Cplx64f* src, Cplx64f* dst, int32_t len);

/* exp(src2 * ln src1), with no special cases: 0^0, inf^0 and 1^inf are NaN. The exponent w = src2 * ln src1 is rounded
 * to double, so in every tier the error is up to about 3 (1 + |w|) 2^-53 of the result's magnitude, besides the final
 * rounding; a part much smaller than the other has fewer correct bits. */
NuxStatus NUX_CALL nuxsPow_32fc_A11(const Cplx32f* src1, const Cplx32f* src2, Cplx32f* dst, int32_t len);
NuxStatus NUX_CALL nuxsPow_32fc_A21(const Cplx32f* src1, const Cplx32f* src2, Cplx32f* dst, int32_t len);
NuxStatus NUX_CALL nuxsPow_32fc_A24(const Cplx32f* src1, const Cplx32f* src2, Cplx32f* dst, int32_t len);
NuxStatus NUX_CALL nuxsPow_64fc_A26(const Cplx64f* src1, const Cplx64f* src2, Cplx64f* dst, int32_t len);
NuxStatus NUX_CALL nuxsPow_64fc_A50(const Cplx64f* src1, const Cplx64f* src2, Cplx64f* dst, int32_t len);
NuxStatus NUX_CALL nuxsPow_64fc_A53(const Cplx64f* src1, const Cplx64f* src2, Cplx64f* dst, int32_t len);

/* exp(value * ln src), exactly as Pow computes it. */
NuxStatus NUX_CALL nuxsPowx_32fc_A11(const Cplx32f* src, Cplx32f value, Cplx32f* dst, int32_t len);
NuxStatus NUX_CALL nuxsPowx_32fc_A21(const Cplx32f* src, Cplx32f value, Cplx32f* dst, int32_t len);
NuxStatus NUX_CALL nuxsPowx_32fc_A24(const Cplx32f* src, Cplx32f value, Cplx32f* dst, int32_t len);
NuxStatus NUX_CALL nuxsPowx_64fc_A26(const Cplx64f* src, Cplx64f value, Cplx64f* dst, int32_t len);
NuxStatus NUX_CALL nuxsPowx_64fc_A50(const Cplx64f* src, Cplx64f value, Cplx64f* dst, int32_t len);
NuxStatus NUX_CALL nuxsPowx_64fc_A53(const Cplx64f* src, Cplx64f value, Cplx64f* dst, int32_t len);

/* sin z. */
NuxStatus NUX_CALL nuxsSin_32fc_A11(const Cplx32f* src, Cplx32f* dst, int32_t len);
NuxStatus NUX_CALL nuxsSin_32fc_A21(const Cplx32f* src, Cplx32f* dst, int32_t len);
NuxStatus NUX_CALL nuxsSin_32fc_A24(const Cplx32f* src, Cplx32f* dst, int32_t len);
NuxStatus NUX_CALL nuxsSin_64fc_A26(const Cplx64f* src, Cplx64f* dst, int32_t len);
NuxStatus NUX_CALL nuxsSin_64fc_A50(const Cplx64f* src, Cplx64f* dst, int32_t len);
NuxStatus NUX_CALL nuxsSin_64fc_A53(const Cplx64f* src, Cplx64f* dst, int32_t len);

/* cos z. */
NuxStatus NUX_CALL nuxsCos_32fc_A11(const Cplx32f* src, Cplx32f* dst, int32_t len);
NuxStatus NUX_CALL nuxsCos_32fc_A21(const Cplx32f* src, Cplx32f* dst, int32_t len);
NuxStatus NUX_CALL nuxsCos_32fc_A24(const Cplx32f* src, Cplx32f* dst, int32_t len);
NuxStatus NUX_CALL nuxsCos_64fc_A26(const Cplx64f* src, Cplx64f* dst, int32_t len);
NuxStatus NUX_CALL nuxsCos_64fc_A50(const Cplx64f* src, Cplx64f* dst, int32_t len);
NuxStatus NUX_CALL nuxsCos_64fc_A53(const Cplx64f* src, Cplx64f* dst, int32_t len);

/* tan z. An infinite or NaN real part with a finite imaginary part, zero included, gives two NaNs. */
NuxStatus NUX_CALL nuxsTan_32fc_A11(const Cplx32f* src, Cplx32f* dst, int32_t len);
NuxStatus NUX_CALL nuxsTan_32fc_A21(const Cplx32f* src, Cplx32f* dst, int32_t len);
NuxStatus NUX_CALL nuxsTan_32fc_A24(const Cplx32f* src, Cplx32f* dst, int32_t len);
NuxStatus NUX_CALL nuxsTan_64fc_A26(const Cplx64f* src, Cplx64f* dst, int32_t len);
NuxStatus NUX_CALL nuxsTan_64fc_A50(const Cplx64f* src, Cplx64f* dst, int32_t len);
NuxStatus NUX_CALL nuxsTan_64fc_A53(const Cplx64f* src, Cplx64f* dst, int32_t len);

/* sinh z. */
NuxStatus NUX_CALL nuxsSinh_32fc_A11(const Cplx32f* src, Cplx32f* dst, int32_t len);
NuxStatus NUX_CALL nuxsSinh_32fc_A21(const Cplx32f* src, Cplx32f* dst, int32_t len);
NuxStatus NUX_CALL nuxsSinh_32fc_A24(const Cplx32f* src, Cplx32f* dst, int32_t len);
NuxStatus NUX_CALL nuxsSinh_64fc_A26(const Cplx64f* src, Cplx64f* dst, int32_t len);
NuxStatus NUX_CALL nuxsSinh_64fc_A50(const Cplx64f* src, Cplx64f* dst, int32_t len);
NuxStatus NUX_CALL nuxsSinh_64fc_A53(const Cplx64f* src, Cplx64f* dst, int32_t len);

/* cosh z. */
NuxStatus NUX_CALL nuxsCosh_32fc_A11(const Cplx32f* src, Cplx32f* dst, int32_t len);
NuxStatus NUX_CALL nuxsCosh_32fc_A21(const Cplx32f* src, Cplx32f* dst, int32_t len);
NuxStatus NUX_CALL nuxsCosh_32fc_A24(const Cplx32f* src, Cplx32f* dst, int32_t len);
NuxStatus NUX_CALL nuxsCosh_64fc_A26(const Cplx64f* src, Cplx64f* dst, int32_t len);
NuxStatus NUX_CALL nuxsCosh_64fc_A50(const Cplx64f* src, Cplx64f* dst, int32_t len);
NuxStatus NUX_CALL nuxsCosh_64fc_A53(const Cplx64f* src, Cplx64f* dst, int32_t len);

/* tanh z. An infinite or NaN imaginary part with a finite real part, zero included, gives two NaNs. */
NuxStatus NUX_CALL nuxsTanh_32fc_A11(const Cplx32f* src, Cplx32f* dst, int32_t len);
NuxStatus NUX_CALL nuxsTanh_32fc_A21(const Cplx32f* src, Cplx32f* dst, int32_t len);
NuxStatus NUX_CALL nuxsTanh_32fc_A24(const Cplx32f* src, Cplx32f* dst, int32_t len);
NuxStatus NUX_CALL nuxsTanh_64fc_A26(const Cplx64f* src, Cplx64f* dst, int32_t len);
NuxStatus NUX_CALL nuxsTanh_64fc_A50(const Cplx64f* src, Cplx64f* dst, int32_t len);
NuxStatus NUX_CALL nuxsTanh_64fc_A53(const Cplx64f* src, Cplx64f* dst, int32_t len);

/* The arc sine; cuts along the real axis outside [-1, 1]. */
NuxStatus NUX_CALL nuxsAsin_32fc_A11(const Cplx32f* src, Cplx32f* dst, int32_t len);
NuxStatus NUX_CALL nuxsAsin_32fc_A21(const Cplx32f* src, Cplx32f* dst, int32_t len);
NuxStatus NUX_CALL nuxsAsin_32fc_A24(const Cplx32f* src, Cplx32f* dst, int32_t len);
NuxStatus NUX_CALL nuxsAsin_64fc_A26(const Cplx64f* src, Cplx64f* dst, int32_t len);
NuxStatus NUX_CALL nuxsAsin_64fc_A50(const Cplx64f* src, Cplx64f* dst, int32_t len);
NuxStatus NUX_CALL nuxsAsin_64fc_A53(const Cplx64f* src, Cplx64f* dst, int32_t len);

/* The arc cosine; cuts along the real axis outside [-1, 1]. */
NuxStatus NUX_CALL nuxsAcos_32fc_A11(const Cplx32f* src, Cplx32f* dst, int32_t len);
NuxStatus NUX_CALL nuxsAcos_32fc_A21(const Cplx32f* src, Cplx32f* dst, int32_t len);
NuxStatus NUX_CALL nuxsAcos_32fc_A24(const Cplx32f* src, Cplx32f* dst, int32_t len);
NuxStatus NUX_CALL nuxsAcos_64fc_A26(const Cplx64f* src, Cplx64f* dst, int32_t len);
NuxStatus NUX_CALL nuxsAcos_64fc_A50(const Cplx64f* src, Cplx64f* dst, int32_t len);
NuxStatus NUX_CALL nuxsAcos_64fc_A53(const Cplx64f* src, Cplx64f* dst, int32_t len);

/* The arc tangent; cuts along the imaginary axis outside [-i, i]. The poles +-i give an infinite imaginary part. */
NuxStatus NUX_CALL nuxsAtan_32fc_A11(const Cplx32f* src, Cplx32f* dst, int32_t len);
NuxStatus NUX_CALL nuxsAtan_32fc_A21(const Cplx32f* src, Cplx32f* dst, int32_t len);
NuxStatus NUX_CALL nuxsAtan_32fc_A24(const Cplx32f* src, Cplx32f* dst, int32_t len);
NuxStatus NUX_CALL nuxsAtan_64fc_A26(const Cplx64f* src, Cplx64f* dst, int32_t len);
NuxStatus NUX_CALL nuxsAtan_64fc_A50(const Cplx64f* src, Cplx64f* dst, int32_t len);
NuxStatus NUX_CALL nuxsAtan_64fc_A53(const Cplx64f* src, Cplx64f* dst, int32_t len);

/* The inverse of sinh; cuts along the imaginary axis outside [-i, i]. */
NuxStatus NUX_CALL nuxsAsinh_32fc_A11(const Cplx32f* src, Cplx32f* dst, int32_t len);
NuxStatus NUX_CALL nuxsAsinh_32fc_A21(const Cplx32f* src, Cplx32f* dst, int32_t len);
NuxStatus NUX_CALL nuxsAsinh_32fc_A24(const Cplx32f* src, Cplx32f* dst, int32_t len);
NuxStatus NUX_CALL nuxsAsinh_64fc_A26(const Cplx64f* src, Cplx64f* dst, int32_t len);
NuxStatus NUX_CALL nuxsAsinh_64fc_A50(const Cplx64f* src, Cplx64f* dst, int32_t len);
NuxStatus NUX_CALL nuxsAsinh_64fc_A53(const Cplx64f* src, Cplx64f* dst, int32_t len);

/* The inverse of cosh; cut along the real axis below 1. */
NuxStatus NUX_CALL nuxsAcosh_32fc_A11(const Cplx32f* src, Cplx32f* dst, int32_t len);
NuxStatus NUX_CALL nuxsAcosh_32fc_A21(const Cplx32f* src, Cplx32f* dst, int32_t len);
NuxStatus NUX_CALL nuxsAcosh_32fc_A24(const Cplx32f* src, Cplx32f* dst, int32_t len);
NuxStatus NUX_CALL nuxsAcosh_64fc_A26(const Cplx64f* src, Cplx64f* dst, int32_t len);
NuxStatus NUX_CALL nuxsAcosh_64fc_A50(const Cplx64f* src, Cplx64f* dst, int32_t len);
NuxStatus NUX_CALL nuxsAcosh_64fc_A53(const Cplx64f* src, Cplx64f* dst, int32_t len);

/* The inverse of tanh; cuts along the real axis outside [-1, 1]. The poles +-1 give an infinite real part. */
NuxStatus NUX_CALL nuxsAtanh_32fc_A11(const Cplx32f* src, Cplx32f* dst, int32_t len);
NuxStatus NUX_CALL nuxsAtanh_32fc_A21(const Cplx32f* src, Cplx32f* dst, int32_t len);
NuxStatus NUX_CALL nuxsAtanh_32fc_A24(const Cplx32f* src, Cplx32f* dst, int32_t len);
NuxStatus NUX_CALL nuxsAtanh_64fc_A26(const Cplx64f* src, Cplx64f* dst, int32_t len);
NuxStatus NUX_CALL nuxsAtanh_64fc_A50(const Cplx64f* src, Cplx64f* dst, int32_t len);
NuxStatus NUX_CALL nuxsAtanh_64fc_A53(const Cplx64f* src, Cplx64f* dst, int32_t len);

#ifdef __cplusplus
}
#endif

#endif
