// Complex Ln, single precision, by the plan of ln.h.
//
// The squares are formed in double precision, where they are exact; the near form serves |S - 1| <= 0.03. The fast
// range is [2^-125, 2^123) for both parts, where the denominator of the angle and its reciprocal are normal.
#include "complex_elem/ln.h"
#include "tables/complex_ln.h"

namespace nux {
namespace {

// A tier supplies lnNear(d) = ln(1 + d) and lnFar(s) = ln s, from doubles to floats, and angle(y, x).
template <class Tier> struct SingleLn : ComplexLn<Cplx32f> {
    using Loop = Blocks<8, PatchLanes>;
    static constexpr int lanes = 8;

    template <class V> static auto refused(Complex<V> z) {
        const auto extreme = [](V part) { return outside(magnitudeWord(part), bits(0x1p-125F), bits(0x1p123F)); };
        return extreme(z.re) || extreme(z.im);
    }

    template <class V> static Complex<V> formula(Complex<V> z) {
        const auto re2 = toDouble(z.re) * toDouble(z.re);
        const auto im2 = toDouble(z.im) * toDouble(z.im);
        const auto s = re2 + im2;
        const auto isNear = abs(s - 1.0) <= 0.03;
        const V ln = nearOrFar(
            isNear, [&] { return Tier::lnNear(onlyIf(isNear, (max(re2, im2) - 1.0) + min(re2, im2))); },
            [&] { return Tier::lnFar(s); });
        return {0.5F * ln, Tier::angle(z.im, z.re)};
    }
};

// A21 and A24: s = 2^n (1 + u)/r, with an 8-bit r from the table.
template <class Tier> struct TableLn : SingleLn<Tier> {
    template <Doubles W> static Like<float, W> lnFar(W s) {
        using V = Like<float, W>;
        constexpr float ln2Hi = f32(0x3F314000); // 10 bits, so that n * ln2Hi is exact
        constexpr float ln2Lo = f32(0x3A485FDF);
        constexpr std::array c{-0.25F, f32(0x3EAAAAAB), -0.5F};

        const V n = toFloat(exponentOf(s));
        const auto [lnHi, lnLo, r] = lookup(logRecipLnTable65_32f, nearestCell<6>(s));
        const auto [mHi, mLo] = split<9>(mantissa(s));
        const V uHi = toFloat(mHi) * r - 1.0F; // exact
        const V uLo = toFloat(mLo) * r;
        const V u = uHi + uLo;
        return (((n * ln2Lo + lnLo) + horner(u, c) * (u * u)) + uLo) + (n * ln2Hi + (lnHi + uHi));
    }
};

} // namespace

struct Ln_32fc_A11 : SingleLn<Ln_32fc_A11> {
    template <Doubles W> static auto lnNear(W d) {
        const auto x = toFloat(d);
        return horner(x, f32(0xBF0009DB), f32(0x3F8004ED)) * x;
    }

    // s = 2^n (1 + f), with 1 + f in [sqrt(1/2), sqrt 2), from the upper word of s alone.
    template <Doubles W> static auto lnFar(W s) {
        constexpr uint32_t rootOfHalf = 0x3FE6A09F;
        constexpr std::array c{f32(0x3E3623C0), f32(0xBE8B912B), f32(0x3EAC4F2A), f32(0xBEFFACF8), f32(0x3F7FFD83)};
        const auto offset = highWord(s) - rootOfHalf;
        const auto n = toFloat(asSigned(offset) >> 20);
        const auto f = fromBits(((offset & 0xFFFFFU) << 3) + bits(float(fromWords(rootOfHalf)))) - 1.0F;
        return horner(f, c) * f + n * ln2<float>;
    }

    template <class V> static V angle(V y, V x) { return inverse::angle_32f_A11(y, x, abs(x) < abs(y)); }
};

struct Ln_32fc_A21 : TableLn<Ln_32fc_A21> {
    template <Doubles W> static auto lnNear(W d) {
        constexpr std::array c{f32(0xBE8017A8), f32(0x3EAAC252), f32(0xBEFFFFFF), 1.0F};
        const auto x = toFloat(d);
        return horner(x, c) * x;
    }

    template <class V> static V angle(V y, V x) { return inverse::angle_32f_A21(y, x, abs(x) < abs(y)); }
};

struct Ln_32fc_A24 : TableLn<Ln_32fc_A24> {
    template <Doubles W> static auto lnNear(W d) {
        constexpr std::array c{f64(0xBFD002F5040E29D7), f64(0x3FD5584A45EEEF6F), f64(0xBFDFFFFFD7F0886A),
                               f64(0x3FEFFFFFF513801B)};
        return toFloat(horner(d, c) * d);
    }

    template <class V> static V angle(V y, V x) { return inverse::angle_32f_A24(y, x); }
};

template struct Body<Ln_32fc_A11>;
template struct Body<Ln_32fc_A21>;
template struct Body<Ln_32fc_A24>;

} // namespace nux
