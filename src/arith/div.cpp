// Div and Inv. The only warning is for a zero divisor.
//
// A24, A53:   the division instruction.
// A11, A21:   the reciprocal estimate, for A21 with one Newton step; fast for 2^-126 <= |b| < 2^125.
// A26, A50:   one division serves four elements: 1/b0 = b1 (b2 b3) / (b0 b1 b2 b3), and so on.
#include "frame/member.h"
#include "simd/extended.h"

namespace nux {
namespace {

constexpr NuxStatus poleIf(bool atPole) { return atPole ? statusSingularity : statusOk; }

// ---- By the instruction ----

// The quotient stands in every lane; a refused one only adds its warning.
template <class T, class Form> struct Divided : Form {
    static constexpr Modes modes = roundToNearest;
    using Loop = Blocks<16 / sizeof(T), PatchLanes>;
    static constexpr int lanes = 32 / sizeof(T);

    template <class V> static V formula(V a, V b) { return a / b; }
    template <class V> static V formula(V x) { return T(1) / x; }

    // Under denormals-are-zero a subnormal float counts as a zero divisor in a block, though not in the tail.
    template <class V> static auto refused(V x) {
        if constexpr (Floats<V> && !Scalar<V>) return x == 0.0F;
        else return isZero(x);
    }
    template <Floats V> static auto refused(V a, V b) { return refused(b) && !isNan(a); }
    // For doubles it is the other way round.
    template <Doubles V> static auto refused(V a, V b) {
        if constexpr (Scalar<V>) return b == 0.0 && isFinite(a);
        else return isZero(b) && isFinite(a);
    }

    static Element<T> special(auto... operands) { return {formula(operands...), statusSingularity}; }
};

// ---- By the estimate ----

template <bool Refined, class Form> struct Estimated : Form {
    static constexpr Modes modes = roundToNearest;
    using Loop = Blocks<8, RedoLanes>;

    // Nearer to 2^126 the estimate could be subnormal, and would be flushed to zero.
    template <class V> static auto refused(V x) { return outside(magnitudeWord(x), bits(0x1p-126F), bits(0x1p125F)); }
    template <class V> static auto refused(V, V b) { return refused(b); }

    template <class V> static V formula(V x) {
        const V r = rcpEstimate(x);
        return Refined ? r * (2.0F - x * r) : r;
    }
    template <class V> static V formula(V a, V b) { return formula(b) * a; }

    static Element<float> special(float a, float b) {
        return {float(toExtended(a) / toExtended(b)), poleIf(isZero(b) && !isNan(a))};
    }
    static Element<float> special(float x) { return special(1.0F, x); }
};

// ---- Four by one division ----

template <class V> std::array<V, 4> reciprocals(const std::array<V, 4>& b) {
    const V p01 = b[0] * b[1];
    const V p23 = b[2] * b[3];
    const V r = V(1) / (p01 * p23);
    return {b[1] * (p23 * r), b[0] * (p23 * r), b[3] * (p01 * r), b[2] * (p01 * r)};
}

// In the 80-bit format, whose range holds any fourth power of a double.
struct SharedDiv : Binary<double> {
    static constexpr Modes modes = x87Extended;
    using Loop = Blocks<4, RedoBlock, SpecialTail>;

    template <class C> static bool block(const C& call, size_t i) {
        const auto [a, b, dst] = call.args;
        const auto divisors = tabulate<4>([b = b + i](int k) { return Extended(load<1>(b + k)); });
        const auto product = float((divisors[0] * divisors[1]) * (divisors[2] * divisors[3]));
        if (isZero(product) || !isFinite(product)) return false;
        const auto r = reciprocals(divisors);
        unrolled<4>([&, a = a + i](int k) { call.store(i + k, double(r[k] * load<1>(a + k))); });
        return true;
    }

    static Element<double> special(double a, double b) {
        const Extended x = toExtended(b);
        if (isZero(b) || !isFinite(b)) return {double(toExtended(a) / x), poleIf(isZero(b))};
        return {double(reciprocals<Extended>({x, x, x, x})[0] * toExtended(a))};
    }
};

// In two lanes at once, for operands whose fourth power is normal.
struct SharedInv : Unary<double> {
    static constexpr Modes modes = roundToNearest | readSubnormals;
    using Loop = Blocks<8, RedoBlock, SpecialTail>;

    template <class V> static auto outOfRange(V x) { return outside(magnitudeWord(x), 0x2FF6A09F, 0x4FEFFFFF); }

    template <class C> static bool block(const C& call, size_t i) {
        const double* x = std::get<0>(call.args) + i;
        if (any(outOfRange(load<8>(x)))) return false;
        const auto r = reciprocals(tabulate<4>([&](int k) { return load<2>(x + 2 * k); }));
        unrolled<4>([&](int k) { call.store(i + 2 * k, r[k]); });
        return true;
    }

    static Element<double> special(double x) {
        if (outOfRange(x)) return {1.0 / x, poleIf(isZero(x))};
        return {reciprocals<double>({x, x, x, x})[0]};
    }
};

} // namespace

struct Div_32f_A11 : Estimated<false, Binary<float>> {};
struct Div_32f_A21 : Estimated<true, Binary<float>> {};
struct Div_32f_A24 : Divided<float, Binary<float>> {};
struct Div_64f_A26 : SharedDiv {};
struct Div_64f_A50 : SharedDiv {};
struct Div_64f_A53 : Divided<double, Binary<double>> {};
struct Inv_32f_A11 : Estimated<false, Unary<float>> {};
struct Inv_32f_A21 : Estimated<true, Unary<float>> {};
struct Inv_32f_A24 : Divided<float, Unary<float>> {};
struct Inv_64f_A26 : SharedInv {};
struct Inv_64f_A50 : SharedInv {};
struct Inv_64f_A53 : Divided<double, Unary<double>> {};

template struct Body<Div_32f_A11>;
template struct Body<Div_32f_A21>;
template struct Body<Div_32f_A24>;
template struct Body<Div_64f_A26>;
template struct Body<Div_64f_A50>;
template struct Body<Div_64f_A53>;
template struct Body<Inv_32f_A11>;
template struct Body<Inv_32f_A21>;
template struct Body<Inv_32f_A24>;
template struct Body<Inv_64f_A26>;
template struct Body<Inv_64f_A50>;
template struct Body<Inv_64f_A53>;

} // namespace nux
