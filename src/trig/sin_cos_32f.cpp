// Sin, Cos, SinCos and CIS, single precision.
//
// Sin and Cos:     sin(n pi + r) = cos((n - 1/2) pi + r) = (-1)^n sin r, with |r| <= pi/2: one odd polynomial.
// SinCos and CIS:  x = n pi/2 + r, with |r| <= pi/4: a polynomial each for sin r and cos r, and n mod 4 places them.
// A24 finds n in single precision and does the rest in double. The fast range ends at |x| = 10000, for Sin A11 at 4000.
#include "trig/kernels.h"

namespace nux {
namespace {

using namespace circle;

constexpr float invPi = twoOverPi<float> / 2;
constexpr float halfPi = f32(0x3FC90FDB);

template <class C, size_t K> consteval std::array<C, K> twice(std::array<C, K> parts) {
    for (C& part : parts) part *= 2;
    return parts;
}

constexpr auto piIn3Floats = twice(halfPiIn3Floats);
constexpr auto piIn4Floats = twice(halfPiIn4Floats);
constexpr auto piIn2Doubles = twice(halfPiIn2Doubles);

using UsualRange = FastUpTo<10000.0F>;

// A phase gives the quotient whose nearest integer is n, and the multiple of pi that is then subtracted.
struct Sine {
    static constexpr auto kernel = sinScalar_64f;
    template <class V> static V quotient(V x) { return x * invPi; }
    template <class V> static V multiple(V n) { return n; }
};

struct Cosine {
    static constexpr auto kernel = cosScalar_64f;
    template <class V> static V quotient(V x) { return (x + halfPi) * invPi; }
    template <class V> static V multiple(V n) { return n - Lane<V>(0.5); }
};

// (-1)^n r, whose sine is the result.
template <class Phase, class V, class Parts> V folded(V x, const Parts& pi) {
    const auto [n, k] = nearestCount(Phase::quotient(x));
    return negatedIfOdd(k, remainder(x, Phase::multiple(n), pi));
}

// (sin r - r)/r^3 as a polynomial in r^2.
constexpr auto sinRestA11 = std::array{f32(0xB94FB7FF), f32(0x3C08876A), f32(0xBE2AAAA6)};

template <class Phase> struct HalfTurnsA21 : OneResultMember<Phase::kernel, float, UsualRange> {
    template <class V> static V formula(V x) {
        constexpr std::array c{f32(0x362F0519), f32(0xB94FBAF1), f32(0x3C088773), f32(0xBE2AAAA5)};
        const V r = folded<Phase>(x, piIn4Floats);
        const V z = r * r;
        return (horner(z, c) * z) * r + r;
    }
};

template <class Phase> struct HalfTurnsA24 : OneResultMember<Phase::kernel, float, UsualRange> {
    template <class V> static V formula(V x) {
        constexpr std::array d{f64(0x3EC5E0A329A17541), f64(0xBF29F75E2C166F94), f64(0x3F8110EE64CD0933),
                               f64(0xBFC55554AE8BA1BD), f64(0x3FF000000089705F)};
        const auto n = roundToInt(Phase::quotient(x));
        const auto r = remainder(toDouble(x), Phase::multiple(toDouble(n)), piIn2Doubles);
        return negatedIfOdd(n, toFloat(horner(r * r, d) * r));
    }
};

template <auto HalfPi, auto SinOverR, auto CosOfR> struct QuarterTurns {
    using Type = float;
    using Range = UsualRange;

    template <class V> static SinCos<V> sinCos(V x) {
        const auto [n, k] = nearestCount(x * twoOverPi<V>);
        const V r = remainder(x, n, HalfPi);
        const V z = r * r;
        return turned(k, horner(z, SinOverR) * r, horner(z, CosOfR));
    }
};

constexpr auto sinOverRA11 = std::array{f32(0x3C05BF49), f32(0xBE2AA214), 1.0F};
constexpr auto cosOfRA11 = std::array{f32(0x3D25B7C3), f32(0xBEFFE09E), 1.0F};

struct QuarterTurnsA24 {
    using Type = float;
    using Range = UsualRange;

    template <class V> static SinCos<V> sinCos(V x) {
        constexpr std::array s{f64(0xBF29943E0FBEA90A), f64(0x3F811073AFCE563F), f64(0xBFC55554527AF340), 1.0};
        constexpr std::array c{f64(0x3EF99EB9C49F772E), f64(0xBF56C0C33A81BD97), f64(0x3FA55554A115B568), -0.5, 1.0};
        const auto [n, k] = nearestCount(x * twoOverPi<V>);
        const auto r = remainder(toDouble(x), toDouble(n), halfPiIn2Doubles);
        const auto z = r * r;
        return turned(k, toFloat(horner(z, s) * r), toFloat(horner(z, c)));
    }
};

} // namespace

struct Sin_32f_A11 : OneResultMember<sinScalar_64f, float, FastUpTo<4000.0F>> {
    template <class V> static V formula(V x) {
        const V r = folded<Sine>(x, piIn3Floats);
        const V z = r * r;
        return horner(z, sinRestA11) * (r * z) + r;
    }
};

struct Cos_32f_A11 : OneResultMember<cosScalar_64f, float, UsualRange> {
    template <class V> static V formula(V x) {
        const V r = folded<Cosine>(x, piIn3Floats);
        const V z = r * r;
        return (horner(z, sinRestA11) * z + 1.0F) * r;
    }
};

struct Sin_32f_A21 : HalfTurnsA21<Sine> {};
struct Cos_32f_A21 : HalfTurnsA21<Cosine> {};
struct Sin_32f_A24 : HalfTurnsA24<Sine> {};
struct Cos_32f_A24 : HalfTurnsA24<Cosine> {};

struct SinCos_32f_A11 : SinCosMember<QuarterTurns<halfPiIn3Floats, sinOverRA11, cosOfRA11>> {};
struct SinCos_32f_A21 : SinCosMember<QuarterTurns<halfPiIn4Floats, sinOverR_32f, cosOfR_32f>> {};
struct SinCos_32f_A24 : SinCosMember<QuarterTurnsA24> {};
struct CIS_32fc_A11 : CisMember<QuarterTurnsA24, Cplx32f> {};
struct CIS_32fc_A21 : CisMember<QuarterTurnsA24, Cplx32f> {};
struct CIS_32fc_A24 : CisMember<QuarterTurnsA24, Cplx32f> {};

template struct Body<Sin_32f_A11>;
template struct Body<Sin_32f_A21>;
template struct Body<Sin_32f_A24>;
template struct Body<Cos_32f_A11>;
template struct Body<Cos_32f_A21>;
template struct Body<Cos_32f_A24>;
template struct Body<SinCos_32f_A11>;
template struct Body<SinCos_32f_A21>;
template struct Body<SinCos_32f_A24>;
template struct Body<CIS_32fc_A11>;
template struct Body<CIS_32fc_A21>;
template struct Body<CIS_32fc_A24>;

} // namespace nux
