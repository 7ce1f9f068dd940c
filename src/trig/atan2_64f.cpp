// Atan2 and Arg, double precision, by the five bands of methods/angle.h. Arg A26 and A50 have a method of their own,
// with two bands and a longer polynomial.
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

struct FiveBandAtan2 : Binary<double> {
    // The operands' low parts and differences can be subnormal where the operands are not.
    static constexpr Modes modes = roundToNearest | readSubnormals | x87Extended;
    using Loop = BlocksInSixteens;
    static constexpr int lanes = 8;

    template <class V> static auto refused(V y, V x) {
        constexpr uint32_t low = highWord(0x1p-1020);
        constexpr uint32_t high = highWord(0x1p993);
        return outside(magnitudeWord(y), low, high) || outside(magnitudeWord(x), low, high);
    }

    static double special(double y, double x) { return x87Angle(y, x); }
};

struct FullAtan2 : FiveBandAtan2 {
    template <class V> static V formula(V y, V x) { return angle_64f_A53(y, x, atan2BandTable_64f); }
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
        const auto [num, den, base] = Octant(abs(z.im), abs(z.re), abs(z.im) > abs(z.re));
        return inQuadrant(oddPolynomial(reciprocal(den) * num, octantAtan_64f_A50) + base, z.im, z.re);
    }

    static double special(Complex<double> z) { return x87Angle(z.im, z.re); }
};

} // namespace

struct Atan2_64f_A26 : FiveBandAtan2 {
    template <class V> static V formula(V y, V x) {
        const auto [num, den, base] = inFiveBands(y, x, atan2BandTable_64f);
        const V t = (num.hi + num.lo) / (den.hi + den.lo);
        return inQuadrant((seriesTail(t * t, atanSeries_64f_A26) * t + t) + base.hi, y, x);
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
