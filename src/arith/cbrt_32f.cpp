// Cbrt, InvCbrt and Pow2o3, single precision.
//
// With |x| = m 2^(3q + s), m in [1, 2) and s in {0, 1, 2}: cbrt|x| = cbrt(m) * 2^(s/3) * 2^q, where a polynomial gives
// cbrt(m). InvCbrt splits the negated exponent in the same way, and Pow2o3 squares the root. Normal numbers are fast;
// a second formula scales subnormals and carries the other special operands in its last factor.
#include "frame/member.h"

namespace nux {
namespace {

// 2^((biased - 127)/3) = factor() * scale.
template <class U> struct Thirds {
    U s;
    Like<float, U> scale;

    explicit Thirds(U biased) {
        const U shifted = biased + 2U; // 3 (q + 43) + s
        const U third = mulHigh16(shifted, 0x5556U);
        s = shifted - (third + third + third);
        scale = pow2(third - 43U);
    }

    template <class T> Like<T, U> factor(T cbrt2, T cbrt4) const {
        return select(s == 0U, T(1), select(s == 1U, cbrt2, cbrt4));
    }
    auto factor() const { return factor(f32(0x3FA14518), f32(0x3FCB2FF5)); }
    auto wideFactor() const { return factor(f64(0x3FF428A2F98D728B), f64(0x3FF965FEA53D6E3D)); }
};

template <class V> auto thirdsOf(V x) { return Thirds(bits(binade(x)) >> 23); }
template <class V> auto thirdsOfInverse(V x) { return Thirds(254U - (bits(binade(x)) >> 23)); }

template <class V> auto isTiny(V x) { return magnitudeWord(x) < magnitudeWord(smallestNormal<float>); }

// |x| with a subnormal raised by 2^126, and 1 in place of an infinity or a NaN.
template <class V> V normalised(V x) { return select(isFinite(x), abs(x), 1.0F) * select(isTiny(x), 0x1p126F, 1.0F); }

struct CubeRootFamily : Unary<float> {
    static constexpr Modes modes = roundToNearest;
    using Loop = Blocks<8, SecondFormula>;
    static constexpr int lanes = 16;

    template <class V> static auto refused(V x) { return notNormal(x); }
};

// ---- Cbrt and Pow2o3 ----

// What the root of normalised(x) is multiplied by. The test for zero obeys denormals-are-zero.
template <class V> V lastFactor(V x) {
    const V ofTiny = onlyIf(x != 0.0F, 0x1p-42F);
    return orBits(select(isFinite(x), select(isTiny(x), ofTiny, 1.0F), x), signOf(x));
}

// cbrt|a| * f, to the accuracy of A24.
template <class V> V wideRoot(V a, V f) {
    constexpr std::array d{f64(0x3F5A10607D4457D4), f64(0xBF93ED90F77A7B1E), f64(0x3FBABD8E9D19E871),
                           f64(0xBFD4B881FC1AEEB2), f64(0x3FE4A3F9820694DC), f64(0xBFEC7734539D8F25),
                           f64(0x3FF0E47E0EAE9FA1), f64(0x3FDB42648692AF71)};
    const auto thirds = thirdsOf(a);
    return toFloat(horner(toDouble(mantissa(a)), d) * thirds.wideFactor()) * (thirds.scale * f);
}

struct Cbrt : CubeRootFamily {
    template <class V> static V secondFormula(V x) { return wideRoot(normalised(x), lastFactor(x)); }

    template <class V> static V rebuild(V rootOfMantissa, V x) {
        const auto thirds = thirdsOf(x);
        return (rootOfMantissa * thirds.factor()) * orBits(thirds.scale, signOf(x));
    }
};

template <class Root> struct Squared : CubeRootFamily {
    template <class V> static V square(V c) { return c * c; }
    template <class V> static V formula(V x) { return square(Root::formula(x)); }
    template <class V> static V secondFormula(V x) { return square(Root::secondFormula(x)); }
};

// ---- InvCbrt ----

struct InvCbrt : CubeRootFamily {
    static NuxStatus warning(float x) { return isZero(x) ? statusSingularity : statusOk; }

    // y for a finite nonzero x, with the sign of x; a NaN passes unchanged.
    template <class V> static V withLimits(V x, V y) {
        return orBits(select(isZero(x), infinity<float>, select(isFinite(x), y, onlyIf(isNan(x), x))), signOf(x));
    }
};

template <bool Refined> struct SeededInvCbrt : InvCbrt {
    using Loop = Blocks<8, SecondFormula, PaddedTail>;

    template <class V> static V formula(V x) {
        constexpr std::array u{f32(0x3CEB9D35), f32(0xBE63D275), f32(0x3F32E120), f32(0xBF969914), f32(0x3FD5F3AB)};
        constexpr float third = f32(0x3EAAAAAB);
        const auto thirds = thirdsOfInverse(x);
        const V y = horner(mantissa(x), u) * (thirds.scale * thirds.factor());
        return orBits(Refined ? y - (((y * y) * abs(x)) * y - 1.0F) * (y * third) : y, signOf(x));
    }

    template <class V> static V secondFormula(V x) {
        return withLimits(x, formula(normalised(x)) * select(isTiny(x), 0x1p42F, 1.0F));
    }
};

} // namespace

struct Cbrt_32f_A11 : Cbrt {
    template <class V> static V formula(V x) {
        return rebuild(horner(mantissa(x), f32(0x3CBE124C), f32(0xBE276FE8), f32(0x3F168BB1), f32(0x3F0D6308)), x);
    }
};

struct Cbrt_32f_A21 : Cbrt {
    template <class V> static V formula(V x) {
        constexpr std::array b{f32(0x3AD27EA7), f32(0xBC0990E4), f32(0x3CADDCF2), f32(0xBD1AF70E),
                               f32(0x3D79FAB0), f32(0xBDE368D2), f32(0x3EAAAA59), 1.0F};
        return rebuild(horner(mantissa(x) - 1.0F, b), x);
    }
};

struct Cbrt_32f_A24 : Cbrt {
    template <class V> static V formula(V x) { return wideRoot(x, copySign(1.0F, x)); }
};

// The root stays in double precision until it is squared.
struct Pow2o3_32f_A24 : CubeRootFamily {
    template <class V> static V squaredRoot(V a, V scale) {
        constexpr std::array e{f64(0xBF4DB656E3A9157E), f64(0x3F896C59F19F1656), f64(0xBFB3557C9FCEABB1),
                               f64(0x3FD137DD809A24E8), f64(0xBFE3F149DBD8F66B), f64(0x3FEFB424C42AEEB2),
                               f64(0xBFF230AF60500361), f64(0x3FF27F133F57C1E7), f64(0x3FDA21B4BA619C8F)};
        const auto c = (horner(toDouble(mantissa(a)), e) * thirdsOf(a).wideFactor()) * toDouble(scale);
        return toFloat(c * c);
    }

    template <class V> static V formula(V x) { return squaredRoot(x, thirdsOf(x).scale); }

    template <class V> static V secondFormula(V x) {
        const V a = normalised(x);
        return squaredRoot(a, thirdsOf(a).scale * lastFactor(x));
    }
};

struct InvCbrt_32f_A24 : InvCbrt {
    template <class V> static V formula(V x) {
        constexpr std::array v{f64(0x3F70A2AB3C7B388F), f64(0xBFAC3BF3EA4A9829), f64(0x3FD5365A036DECD4),
                               f64(0xBFF28BA6AC8D2726), f64(0x4004DA6802F9B5A3), f64(0xC00F77BD2A84C7A9),
                               f64(0x40102F6503F2B5C3), f64(0xC0072244182A44C4), f64(0x40006875C4B4938F)};
        const auto thirds = thirdsOfInverse(x);
        return toFloat(horner(toDouble(mantissa(x)), v) * thirds.wideFactor()) * orBits(thirds.scale, signOf(x));
    }

    template <class V> static V secondFormula(V x) {
        return formula(normalised(x)) * withLimits(x, V(select(isTiny(x), 0x1p42F, 1.0F)));
    }
};

struct Pow2o3_32f_A11 : Squared<Cbrt_32f_A11> {};
struct Pow2o3_32f_A21 : Squared<Cbrt_32f_A21> {};
struct InvCbrt_32f_A11 : SeededInvCbrt<false> {};
struct InvCbrt_32f_A21 : SeededInvCbrt<true> {};

template struct Body<Cbrt_32f_A11>;
template struct Body<Cbrt_32f_A21>;
template struct Body<Cbrt_32f_A24>;
template struct Body<Pow2o3_32f_A11>;
template struct Body<Pow2o3_32f_A21>;
template struct Body<Pow2o3_32f_A24>;
template struct Body<InvCbrt_32f_A11>;
template struct Body<InvCbrt_32f_A21>;
template struct Body<InvCbrt_32f_A24>;

} // namespace nux
