// Asinh, Acosh and Atanh, double precision.
//
//   asinh a = ln(a + sqrt(a^2 + 1))     acosh x = ln(x + sqrt(x^2 - 1))     atanh a = ln((1 + a)/(1 - a)) / 2
//
// with a = |x|, and a polynomial or a rational function near the zero of each. A26 and A50 are one method. A53 forms
// the logarithm and its argument in the 80-bit format, whose eleven more bits absorb the cancellation much closer to
// the zero, and whose range holds a^2.
#include "frame/member.h"
#include "methods/domains.h"
#include "simd/extended.h"
#include "tables/inverse_hyperbolic.h"

namespace nux {
namespace {

// ---- A26 and A50 ----

struct InBlocks : Unary<double> {
    static constexpr Modes modes = roundToNearest;
    using Loop = Blocks<4, SecondFormula>;
    static constexpr int lanes = 8;
};

struct Asinh : InBlocks {
    // ln v = e ln2 - ln r + ln(1 + u) with u = m r - 1. The heads are so short that the leading sum is exact.
    template <class V> static V ln(V v) {
        // Highest power first, from about 1/7 down to -1/2: the series of (ln(1 + u) - u)/u^2. The
        // term u itself is left out, because uHi and uLo enter the sum separately.
        constexpr std::array c{f64(0x3FC24998090DC555), f64(0xBFC555C54DD57D75), f64(0x3FC9999998867A53),
                               f64(0xBFCFFFFFFF201E13), f64(0x3FD55555555555A7), f64(0xBFE000000000001C)};
        const auto [r, hi, lo] = lookup(asinhLnTable65, nearestCell<6>(v));
        const V e = toDouble(exponentOf(v));
        // The low digits of m get a product of their own, uLo. In a single product m * r they
        // would be rounded off, and the subtraction of 1 would then expose the loss.
        const auto [mHi, mLo] = split<32>(mantissa(v));
        const V uHi = mHi * r - 1.0;
        const V uLo = mLo * r;
        const V u = uHi + uLo;
        const auto [even, odd] = hornerChains(u * u, c);
        // Small terms are gathered first and meet the heads last. Any regrouping would round the
        // low parts away against e ln2.
        const V small = ((u * u) * (odd * u + even) + (e * f64(0x3D2EF35793C76730) + lo)) + uLo;
        return small + ((e * f64(0x3FE62E42FEFA3800) + hi) + uHi);
    }

    // asinh a = a - a^3 R(a^2), where R(0) = 0.11267/0.67602 = 1/6, the first term of the series.
    // Adding the correction to a itself keeps tiny arguments accurate.
    template <class V> static V nearZero(V a) {
        constexpr std::array n{f64(0x3F58ADD257FC31F7), f64(0x3F9CA46D660D7C6A), f64(0x3FC0A1391BDE5BB6),
                               f64(0x3FCB4582678959E9), f64(0x3FBCD7E29A3E40CF)};
        constexpr std::array d{f64(0x3F610652F7833F08), f64(0x3FAF68B8B733C2AB), f64(0x3FDD3E498446AC63),
                               f64(0x3FF4F834A35023A5), f64(0x3FF95229A47B1877), f64(0x3FE5A1E9F3AEB0CA)};
        const V z = a * a;
        return a - ((horner(z, n) * z) / horner(z, d)) * a;
    }

    // One range test on the high word catches small arguments, infinities and NaNs alike.
    template <class V> static auto refused(V x) {
        return outside(magnitudeWord(x), highWord(0.5625), highWord(infinity<double>));
    }

    template <class V> static V formula(V x) {
        const V a = abs(x);
        // Beyond this point a * a soon overflows, while the 1 no longer counts: the argument is
        // 2a, so ln a + ln2 replaces it.
        const auto huge = a >= f64(0x5FE7DDDF6B095FF1); // 1e154
        return orBits(ln(select(huge, a, sqrt(a * a + 1.0) + a)) + onlyIf(huge, ln2<double>), signOf(x));
    }

    // Each method sees only its own lanes, so that it raises no false flag.
    template <class V> static V secondFormula(V x) {
        // The sign is put back by its bit, so -0 returns as -0. Infinities and NaNs belong to
        // neither method and come from the last operand of the select.
        const auto small = magnitudeWord(x) < magnitudeWord(0.5625);
        const V ofSmall = orBits(nearZero(onlyIf(small, abs(x))), signOf(x));
        return select(isFinite(x), select(small, ofSmall, formula(onlyIf(!refused(x), x))), quieted(x));
    }
};

struct Acosh : InBlocks {
    // ln(2^n y)
    template <class V> static V ln(V y, int n) {
        constexpr std::array c{f64(0xBFC51E49A83C3738), f64(0x3FC9995B309BEE6F), f64(0xBFCFFFFFDF59C703),
                               f64(0x3FD55555555178B0), f64(0xBFDFFFFFFFFFFFAA), 1.0};
        // The top 8 fraction bits choose the row, by truncation: y = 1.5 has the high word
        // 0x3FF80000, which gives row 128, the point 1 + 128/256.
        const auto [hi, lo, reciprocal] = lookup(lnTable256, highWord(y) >> 12 & 255U);
        const V r = mantissa(y) * reciprocal - 1.0;
        return ((r * horner(r, c) + lo) + hi) + toDouble(exponentOf(y) + n) * ln2<double>;
    }

    // The high word of a negative x has its top bit set and so lies above the upper limit, which
    // lets one test reject both ends. From 2^512 on, x * x would overflow.
    template <class V> static auto refused(V x) { return outside(highWord(x), highWord(1.0), highWord(0x1p512)); }

    // Below 1.13001, acosh(1 + s) = sqrt(s) Q(s). Outside the domain the root of s < 0 supplies the NaN.
    template <class V> static V formula(V x) {
        // The last entry is sqrt 2, as acosh(1 + s) tends to sqrt(2s).
        constexpr std::array q{f64(0xBF205DC692B3EB50), f64(0x3F38BCA1A454C0AC), f64(0xBF503043F3A2AEE4),
                               f64(0x3F65FFA156CDB465), f64(0xBF8029958A51DF0F), f64(0x3F9B27247AA24663),
                               f64(0xBFBE2B7DDDFED593), f64(0x3FF6A09E667F3BCC)};
        // Both methods share a single square root, of x^2 - 1 or of x - 1. For x = 2 it is sqrt 3,
        // and ln(1.732 + 2) = 1.317.
        const auto far = x >= f64(0x3FF214855DA27286);
        const V s = select(far, x * x, x) - 1.0;
        const V root = sqrt(s);
        const auto [even, odd] = hornerChains(s * s, q);
        return select(far, ln(root + x, 0), orderedMul(root, even + s * odd));
    }

    // For large x the argument of the logarithm is 2x, and n = 1 adds that factor to the exponent
    // without forming 2x, which could overflow. A NaN fails both comparisons and passes through
    // formula.
    template <class V> static V secondFormula(V x) {
        return select(x == infinity<double>, x, select(x >= 0x1p512, ln(x, 1), formula(x)));
    }

    static NuxStatus warning(double x) { return unlessAtLeastOne(x); }
};

struct Atanh : InBlocks {
    using Loop = Blocks<4, SecondFormula, PaddedTail>;
    static constexpr NuxStatus reportedLast = statusSingularity;

    template <class V> static V nearZero(V a) {
        constexpr std::array s{f64(0x3FCB3FDB060EBDC9), f64(0xBFBE4242B0E6349D), f64(0x3FBFEB7DBEB0347A),
                               f64(0x3F9EDAA3F6EBE7EB), f64(0x3FB029EF7A458D16), f64(0x3FB0EC716A4E777D),
                               f64(0x3FB3B46F72ECFF01), f64(0x3FB745A1E4F6E389), f64(0x3FBC71C8DBD0B23F),
                               f64(0x3FC249248D7C174C), f64(0x3FC9999999A6CC76), f64(0x3FD5555555554F04)};
        const V z = a * a;
        const auto [even, odd] = hornerChains(z * z, s);
        // The leading a is added last, so the errors of the polynomial are scaled down by a^2.
        return (even * z + odd * (z * z)) * a + a;
    }

    // No table here: one long polynomial covers u from 0 to 1. Its coefficients are already
    // halved, ending in 1/2, and so is ln2. For y = 3, u = 0.5 and the exponent is 1: (ln 1.5 + ln
    // 2)/2 = 0.5493.
    template <class V> static V halfLn(V y) {
        constexpr std::array g{
            f64(0x3EFD2AE4D0012B7E), f64(0xBF336370BC24AC08), f64(0x3F58654197643880), f64(0xBF7374866A05B5A1),
            f64(0x3F864F1322B1868E), f64(0xBF93E2B38DC880D5), f64(0x3F9D4BF56A4A40D1), f64(0xBFA2D919D716C2FD),
            f64(0x3FA64AA5C6B14D6D), f64(0xBFA94B6C9D9F7EFC), f64(0x3FAC5EEF1A3BC1AB), f64(0xBFAFFC8F12ECEFF5),
            f64(0x3FB248E95E7EB814), f64(0xBFB5554FB42801ED), f64(0x3FB999993DFEC865), f64(0xBFBFFFFFFC6E254D),
            f64(0x3FC55555554BE332), f64(0xBFCFFFFFFFFFEC1A), f64(0x3FDFFFFFFFFFFFFD)};
        const V u = mantissa(y) - 1.0;
        const auto [even, odd] = hornerChains(u * u, g);
        return (odd * (u * u) + even * u) + toDouble(exponentOf(y)) * (ln2<double> / 2);
    }

    template <class V> static auto refused(V x) { return magnitudeWord(x) >= magnitudeWord(1.0); }

    template <class V> static V formula(V x) {
        const V a = abs(x);
        // From 0.5 on, 1 - a is exact and the quotient is at least 3, so the logarithm stays well
        // away from its zero.
        return orBits(select(a < 0.5, nearZero(a), halfLn((a + 1.0) / (1.0 - a))), signOf(x));
    }

    template <class V> static V secondFormula(V x) {
        // The poles give an infinity with the sign of x, a NaN is handed on, and other arguments
        // beyond the poles give the default NaN.
        const V beyond = select(abs(x) == 1.0, copySign(infinity<double>, x), select(isNan(x), x, defaultNan<double>));
        return select(refused(x), beyond, formula(x));
    }

    static NuxStatus warning(double x) { return unlessBetweenPoles(x); }
};

// ---- A53 ----

// For y >= 1: y = 2^e (1 + k/256) (1 + r) with 0 <= r < 2^-8.
[[gnu::always_inline]] inline Extended lnExtStage(Extended y) {
    constexpr std::array c{f64(0xBFC51ED447A1B8C5), f64(0x3FC9995C6A12E46A), f64(0xBFCFFFFFE04ECEF7),
                           f64(0x3FD5555555519F2A), f64(0xBFDFFFFFFFFFFFAF), 1.0};
    // The cell comes from a double, since an 80-bit store is slow. A quarter of y cannot overflow one.
    const Extended quarter = y * 0.25L;
    uint32_t cell = highWord(toDouble(quarter)) >> 12;
    // The conversion to double may round up into the next cell. For y = 2 - 2^-63 the quarter
    // becomes 0.5, above its true value; stepping back keeps r from being negative.
    if (quarter < Extended(fromWords(cell << 12))) [[unlikely]]
        --cell;
    // 1023 is the exponent bias, less 2 for the quartering: y = 1 has a quarter of 0.25, with
    // biased exponent 1021, hence e = 0.
    const int e = int(cell >> 8) - 1021;
    const auto [hi, lo, reciprocal] = lookup(lnTable256, cell & 255U);
    // The start of the cell is subtracted before any scaling, so the difference is exact. For y =
    // 3 the quarter is 0.75, the start of its cell, and r = 0.
    const Extended r = ((quarter - Extended(fromWords(cell << 12))) * Extended(pow2(int64_t{2 - e}))) * reciprocal;
    return ((e * f80(0x3FFE, 0xB17217F7D1CF79AC) + hi) + lo) + r * horner(r, c);
}

// The magnitude must not be negative, because orBits can set the sign bit but not clear it.
double withSignOf(double x, Extended magnitude) { return orBits(toDouble(magnitude), signOf(x)); }

constexpr double allOnesNan = f64(0x7FFFFFFFFFFFFFFF);

struct InExtended : Unary<double> {
    // With a shorter x87 precision the extra bits on which the thresholds below depend would be
    // lost.
    static constexpr Modes modes = roundToNearest | x87Extended;
    using Loop = EveryElement;
};

} // namespace

struct Asinh_64f_A53 : InExtended {
    static double element(double x) {
        if (!isFinite(x)) return quieted(x);
        const Extended a = abs(toExtended(x));
        if (magnitudeWord(x) >= magnitudeWord(0x1p-9)) return withSignOf(x, lnExtStage(a + sqrt(a * a + 1)));
        // The series a - a^3/6 + 3a^5/40. Below 2^-9 the next term is under 2^-58 of the result.
        return withSignOf(x, a + (horner(a * a, f64(0x3FB3333333333333), f64(0xBFC5555555555555)) * (a * a)) * a);
    }
};

struct Acosh_64f_A53 : InExtended {
    static Element<double> element(double x) {
        constexpr std::array d{f64(0xBF76D772CCA47234), f64(0x3F9333330A736759), f64(0xBFB555555554CFD2), 1.0};
        const int32_t word = asSigned(highWord(x));
        // The signed comparison puts negative arguments, -infinity included, below 1, so this test
        // has to precede the one for finiteness.
        if (word < magnitudeWord(1.0)) return {allOnesNan, unlessAtLeastOne(x)};
        if (!isFinite(x)) return {quieted(x)};
        const Extended w = toExtended(x);
        if (word >= magnitudeWord(1 + 0x1p-11)) return {toDouble(lnExtStage(w + sqrt(w * w - 1)))};
        // sqrt(2s)(1 - s/12 + 3s^2/160 - ...) with s = w - 1, which is exact; x = 1 gives 0.
        return {toDouble(sqrt((w - 1) * 2) * horner(w - 1, d))};
    }
};

// (1 + a)/(1 - a) = -2/(a - 1) - 1, and one division serves a pair.
struct Atanh_64f_A53 : InExtended {
    using Loop = Blocks<2, RedoBlock, SpecialTail>;

    static bool outOfRange(double x) { return outside(magnitudeWord(x), highWord(0x1p-8), highWord(1.0)); }

    // Takes 1/(a - 1), which is negative. For a = 0.5 it is -2, and -2 * -2 - 1 = 3, an argument
    // of at least 1 as lnExtStage requires.
    static double fromReciprocal(double x, Extended reciprocal) {
        return withSignOf(x, lnExtStage(reciprocal * -2 - 1) * 0.5L);
    }

    template <class C> static bool block(const C& call, size_t i) {
        const auto [x0] = call.template operands<1>(i);
        const auto [x1] = call.template operands<1>(i + 1);
        // The refusal comes before either store, so a rejected pair leaves the destination
        // untouched.
        if (outOfRange(x0) || outOfRange(x1)) return false;
        const Extended b0 = abs(toExtended(x0)) - 1;
        const Extended b1 = abs(toExtended(x1)) - 1;
        // Multiplying 1/(b0 b1) by one factor leaves the reciprocal of the other.
        const Extended q = 1 / (b0 * b1);
        call.store(i, fromReciprocal(x0, b1 * q));
        call.store(i + 1, fromReciprocal(x1, b0 * q));
        return true;
    }

    static Element<double> special(double x) {
        constexpr std::array t{f64(0x3FC2492492492492), f64(0x3FC999999999999A), f64(0x3FD5555555555555)};
        if (magnitudeWord(x) >= magnitudeWord(1.0)) {
            const NuxStatus warning = unlessBetweenPoles(x);
            return {copySign(warning == statusSingularity ? infinity<double> : allOnesNan, x), warning};
        }
        const Extended a = abs(toExtended(x));
        // Magnitudes from 1 up have returned already, so out of range now means below 2^-8, where
        // three series terms suffice.
        if (outOfRange(x)) return {withSignOf(x, a + (horner(a * a, t) * (a * a)) * a)};
        const Extended b = a - 1;
        // Forms 1/b by the steps of block, with x in both places of the pair.
        return {fromReciprocal(x, b * (1 / (b * b)))};
    }
};

// Separate types, so that each name gets its own instantiation of Body.
struct Asinh_64f_A26 : Asinh {};
struct Asinh_64f_A50 : Asinh {};
struct Acosh_64f_A26 : Acosh {};
struct Acosh_64f_A50 : Acosh {};
struct Atanh_64f_A26 : Atanh {};
struct Atanh_64f_A50 : Atanh {};

template struct Body<Asinh_64f_A26>;
template struct Body<Asinh_64f_A50>;
template struct Body<Asinh_64f_A53>;
template struct Body<Acosh_64f_A26>;
template struct Body<Acosh_64f_A50>;
template struct Body<Acosh_64f_A53>;
template struct Body<Atanh_64f_A26>;
template struct Body<Atanh_64f_A50>;
template struct Body<Atanh_64f_A53>;

} // namespace nux
