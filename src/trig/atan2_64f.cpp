// Atan2 and Arg, double precision, by the five bands of atan.h. Arg A26 and A50 have a method of their own, with two
// bands and a longer polynomial.
//
// A block with a zero, an infinity, a NaN or an operand of extreme size goes to the x87 as a whole.
#include "tables/atan.h"
#include "trig/atan.h"

namespace nux {
namespace {

using namespace inverse;

// Blocks of 4 as far as whole groups of 16 reach; each element after them is tested on its own.
struct BlocksInSixteens {
    template <class M, class C> static void run(const C& call, Status& status) {
        const C groups{call.args, call.len - call.len % 16};
        Blocks<4, RedoBlock>::run<M>(groups, status);
        ScalarTail::run<M, 4, RedoBlock>(call, groups.len, status);
    }
};

// A tier supplies angle(num, den, base, x) = base + atan(num/den), where each of the three is a sum of two parts.
template <class Tier> struct FiveBandAtan2 : Binary<double> {
    // The operands' low parts and differences can be subnormal where the operands are not.
    static constexpr Modes modes = roundToNearest | readSubnormals | x87Extended;
    using Loop = BlocksInSixteens;
    static constexpr int lanes = 8;

    template <class V> static auto refused(V y, V x) {
        constexpr uint32_t low = highWord(0x1p-1020);
        constexpr uint32_t high = highWord(0x1p993);
        return outside(magnitudeWord(y), low, high) || outside(magnitudeWord(x), low, high);
    }

    template <class V> static V formula(V y, V x) {
        const auto passed =
            tabulate<4>([&](int k) { return magnitudeWord(y) > asSigned(highWord(bandEdges_64f[k] * abs(x))); });
        const auto [w, hi, lo] = lookup(atan2BandTable_64f, bandNumber<Like<uint32_t, V>>(passed));
        const auto sloping = !passed.back();

        // In halves, so that the products with w are exact.
        const HiLo<V> ay = split<26>(abs(y));
        const HiLo<V> ax = split<26>(abs(x));
        const HiLo<V> num{onlyIf(sloping, ay.hi) - w * ax.hi, onlyIf(sloping, ay.lo) - w * ax.lo};
        const HiLo<V> den{onlyIf(sloping, ax.hi) + w * ay.hi, onlyIf(sloping, ax.lo) + w * ay.lo};
        return inQuadrant(Tier::angle(num, den, HiLo<V>{hi, lo}, x), y, x);
    }

    static double special(double y, double x) { return x87Angle(y, x); }
};

// The quotient in two parts, and without a division.
struct FullAtan2 : FiveBandAtan2<FullAtan2> {
    // The same sum with a head of 26 bits.
    template <class V> static HiLo<V> renormalised(HiLo<V> value) {
        const auto [sum, error] = fastTwoSum(value.hi, value.lo);
        const auto [hi, rest] = split<26>(sum);
        return {hi, error + rest};
    }

    // About 1/d, in at most 24 bits. The estimate sees only the significand, since d may lie beyond the floats.
    template <class V> static V reciprocalSeed(V d) {
        const auto significand = fromBits((lowWord(bits(d) >> 29) & Format<float>::fractionMask) | bits(1.0F));
        const V scale = fromBits(bits(0x1p1023) - bits(binade(d)));
        return toDouble(rcpEstimate(significand)) * scale;
    }

    template <class V> static HiLo<V> quotient(HiLo<V> num, HiLo<V> den) {
        const V seed = reciprocalSeed(den.hi);
        const V e = (den.hi * seed - 1.0) + den.lo * seed;
        const V correction = (horner(e, e - 1.0, 1.0, -1.0, 1.0, -1.0) * e) * seed; // 1/(1 + e) - 1, to e^6
        return {seed * num.hi, (correction * num.hi + correction * num.lo) + seed * num.lo};
    }

    template <class V> static V angle(HiLo<V> num, HiLo<V> den, HiLo<V> base, V x) {
        constexpr double piLo = f64(0x3CA1A64000000000);
        constexpr std::array p{f64(0x3F8BE4FBE6733718), f64(0xBFA04CD71F92185E), f64(0x3FA6AD5558FE19C9),
                               f64(0xBFAA9E755CA13D23), f64(0x3FAE12F1EDF7C393), f64(0xBFB1108D326C68ED),
                               f64(0x3FB3B132B731E73A), f64(0xBFB745D119677A4F), f64(0x3FBC71C719F99F96),
                               f64(0xBFC2492492441A21), f64(0x3FC9999999998F43), f64(0xBFD5555555555552)};
        const auto [tHi, tLo] = quotient(renormalised(num), renormalised(den));
        const V t = tLo + tHi;
        const V lo = (tLo + base.lo) + onlyIf(signBit(x), V(-piLo));
        return ((lo + seriesTail(t * t, p) * t) + tHi) + base.hi;
    }
};

// One division serves a block of 8.
struct SharedDivisionArg : ToReal<Cplx64f> {
    static constexpr Modes modes = roundToNearest;
    using Loop = Blocks<8, RedoBlock>;
    static constexpr int lanes = 8;

    // The product of four denominators and its reciprocal must be normal.
    template <class V> static auto refused(Complex<V> z) {
        const auto accepted = [](V part) { return abs(part) > 0x1p-255 && abs(part) < 0x1p255; };
        return !(accepted(z.re) && accepted(z.im));
    }

    template <class V> static std::array<V, 4> reciprocalsOfFour(const std::array<V, 4>& denominators) {
        const auto [a, b, c, d] = denominators;
        const V whole = 1.0 / ((a * b) * (c * d));
        const V ofAb = (c * d) * whole;
        const V ofCd = (a * b) * whole;
        return {ofAb * b, a * ofAb, ofCd * d, c * ofCd};
    }
    static Vec<double, 8> reciprocal(Vec<double, 8> den) { return joined(reciprocalsOfFour(slices<4>(den))); }
    static double reciprocal(double den) { return reciprocalsOfFour<double>({den, den, den, den})[0]; }

    template <class V> static V formula(Complex<V> z) {
        constexpr std::array p{f64(0xBEDFBF0A01116E8E), f64(0x3F18472E14E48A9C),
                               f64(0xBF41A6D1C4A099AD), f64(0x3F604EFB91FB5959),
                               f64(0xBF75A415D6F36C3B), f64(0x3F862BA3681DFBBD),
                               f64(0xBF927D6A3E012D8A), f64(0x3F9A477637B489E4),
                               f64(0xBFA09D5CE4441758), f64(0x3FA3789339B37893),
                               f64(0xBFA5E82C323DAC77), f64(0x3FA847E55255F2A8),
                               f64(0xBFAAECC3D206C0FE), f64(0x3FAE1D1B2D92FE4D),
                               f64(0xBFB110FFB64DF596), f64(0x3FB3B1395A5F2E27),
                               f64(0xBFB745D1552C494F), f64(0x3FBC71C71AF6E0EA),
                               f64(0xBFC2492492439D20), f64(0x3FC99999999983A5),
                               f64(0xBFD5555555555544), 1.0};
        const auto [num, den, base] = Octant(abs(z.im), abs(z.re), abs(z.im) > abs(z.re));
        return inQuadrant(oddPolynomial(reciprocal(den) * num, p) + base, z.im, z.re);
    }

    static double special(Complex<double> z) { return x87Angle(z.im, z.re); }
};

} // namespace

struct Atan2_64f_A26 : FiveBandAtan2<Atan2_64f_A26> {
    template <class V> static V angle(HiLo<V> num, HiLo<V> den, HiLo<V> base, V) {
        const V t = (num.hi + num.lo) / (den.hi + den.lo);
        return (seriesTail(t * t, atanSeries_64f_A26) * t + t) + base.hi;
    }
};

struct Atan2_64f_A50 : FullAtan2 {};
struct Atan2_64f_A53 : FullAtan2 {};

struct Arg_64fc_A26 : SharedDivisionArg {};
struct Arg_64fc_A50 : SharedDivisionArg {};
struct Arg_64fc_A53 : ArgBy<FullAtan2, Cplx64f> {};

template struct Body<Atan2_64f_A26>;
template struct Body<Atan2_64f_A50>;
template struct Body<Atan2_64f_A53>;
template struct Body<Arg_64fc_A26>;
template struct Body<Arg_64fc_A50>;
template struct Body<Arg_64fc_A53>;

} // namespace nux
