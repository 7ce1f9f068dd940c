// Exp, double precision.
//
// e^x = 2^m * 2^(j/N) * e^r, with x = (N m + j) ln2/N + r and |r| <= ln2/2N. N is 128 for A26 and A50, whose table is
// rounded to double, and 64 for A53, whose table has a second part. The fast range ends at |x| = 708.396, near
// 1022 ln2, where 2^m stops being normal.
#include "frame/member.h"
#include "methods/exp_steps_64f.h"
#include "tables/exp2.h"

namespace nux {
namespace {

// A tier supplies log2N, remainder(x, k) = r, and rebuild(scale, j, r) = scale * 2^(j/N) * e^r.
template <class Tier> struct TableExp : Unary<double> {
    static constexpr Modes modes = roundToNearest;
    using Loop = Blocks<4, RedoBlock>;
    static constexpr int lanes = 8;

    template <class V> static auto refused(V x) { return magnitudeWord(x) >= 0x4086232B; }

    template <class V> static V formula(V x) {
        const auto [m, j, r] = inExpSteps<Tier>(x);
        return Tier::rebuild(pow2(m), j, r);
    }

    static double nanResult(double x) { return x + x; }

    static Element<double> special(double x) {
        constexpr double zeroLimit = f64(0xC0874910D52D3052);      // just below -1075 ln2
        constexpr double subnormalLimit = f64(0xC086232BDD7ABCD3); // just below -1022 ln2
        constexpr double overflowLimit = f64(0x40862E42FEFA39F0);  // just above 1024 ln2
        if (isNan(x)) return {Tier::nanResult(x)};
        if (isInf(x)) return {signBit(x) ? 0.0 : x};
        if (x <= zeroLimit) return {0.0, statusUnderflow};
        if (x >= overflowLimit) return {infinity<double>, statusOverflow};

        const auto [m, j, r] = inExpSteps<Tier>(x);
        const double y = Tier::rebuild(1.0, j, r);
        if (x <= subnormalLimit) return {(y * pow2(m + 1022)) * 0x1p-1022, statusUnderflow};
        if (x < 709.0) return {y * pow2(m)};
        // m may be 1024. The true result is finite, even where a tier's own error would carry it over.
        return {min(y * pow2(m - 1), largest<double> / 2) * 2.0};
    }
};

// A26 and A50: T + T p, with T = scale * 2^(j/128) and p = e^r - 1.
template <class Tier> struct RoundedTableExp : TableExp<Tier> {
    template <class V, class J> static V rebuild(V scale, J j, V r) {
        const V t = orBits(scale, fromBits(lookup(exp2FracMant128_64f, j)));
        return t * Tier::expm1(r) + t;
    }
};

} // namespace

struct Exp_64f_A26 : RoundedTableExp<Exp_64f_A26> {
    static constexpr int log2N = 7;

    template <class V> static V remainder(V x, V k) { return x - k * f64(0x3F762E42FEFA39EF); }

    template <class V> static V expm1(V r) { return (0.5 * r) * r + r; }
};

struct Exp_64f_A50 : RoundedTableExp<Exp_64f_A50>, ExpSteps128 {};

struct Exp_64f_A53 : TableExp<Exp_64f_A53>, ExpSteps64 {
    template <class V, class J> static V rebuild(V scale, J j, V r) {
        const auto [hi, lo] = lookup(exp2HiLoTable64_64f, j);
        return ((expm1(r) * (hi + lo) + lo) + hi) * scale;
    }

    static double nanResult(double) { return f64(0xFFFFFFFFFFFFFFFF); }
};

template struct Body<Exp_64f_A26>;
template struct Body<Exp_64f_A50>;
template struct Body<Exp_64f_A53>;

} // namespace nux
