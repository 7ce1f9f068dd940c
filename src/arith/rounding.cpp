// Ceil, Floor, Trunc, Round, Rint, NearbyInt and Modf.
//
// Between B = 2^23 (2^52 for doubles) and 2B the last bit is worth 1, so for |x| < B the sum x + B, with B taking the
// sign of x, rounds x to an integer in the present direction, and taking B off again is exact. Each member only picks
// the direction and puts back the sign of x, which a zero result would lose. From B on, x is an integer already.
#include "frame/member.h"

namespace nux {
namespace {

template <class T> struct Rounding {
    using Loop = Blocks<32 / sizeof(T), RedoLanes>;
    static constexpr T big = pow2(Word<T>{Format<T>::fractionBits});

    template <class V> static auto refused(V x) { return magnitudeWord(x) >= magnitudeWord(big); }

    template <class V> static V roundMagnitude(V a) { return (a + big) - big; }

    static T special(T x) { return isFinite(x) ? x : x + x; }
};

template <class T, Modes Direction> struct Directed : Unary<T>, Rounding<T> {
    static constexpr Modes modes = Direction;

    template <class V> static V formula(V x) {
        const V b = copySign(Rounding<T>::big, x);
        return copySign((x + b) - b, x);
    }
};

template <class T> struct Trunc : Unary<T>, Rounding<T> {
    static constexpr Modes modes = roundTowardZero;

    template <class V> static V formula(V x) { return orBits(Trunc::roundMagnitude(abs(x)), signOf(x)); }
};

// To nearest with ties to even; a tie that went down then leaves exactly one half, and is moved up.
template <class T> struct Round : Unary<T>, Rounding<T> {
    static constexpr Modes modes = roundToNearest;

    template <class V> static V formula(V x) {
        const V a = abs(x);
        const V t = Round::roundMagnitude(a);
        return orBits(t + onlyIf(a - t == T(0.5), T(1)), signOf(x));
    }
};

template <class T> struct Modf : TwoResults<T>, Rounding<T> {
    static constexpr Modes modes = roundTowardZero;

    template <class V> static Both<V> formula(V x) {
        const V a = abs(x);
        const V t = Modf::roundMagnitude(a);
        return {orBits(t, signOf(x)), orBits(a - t, signOf(x))};
    }

    static Both<T> special(T x) { return isNan(x) ? Both<T>{x + x, x + x} : Both<T>{x, signOf(x)}; }
};

} // namespace

struct Ceil_32f : Directed<float, roundUp> {};
struct Ceil_64f : Directed<double, roundUp> {};
struct Floor_32f : Directed<float, roundDown> {};
struct Floor_64f : Directed<double, roundDown> {};
struct Rint_32f : Directed<float, callersModes> {};
struct Rint_64f : Directed<double, callersModes> {};
struct NearbyInt_32f : Directed<float, callersModes> {};
struct NearbyInt_64f : Directed<double, callersModes> {};
struct Trunc_32f : Trunc<float> {};
struct Trunc_64f : Trunc<double> {};
struct Round_32f : Round<float> {};
struct Round_64f : Round<double> {};
struct Modf_32f : Modf<float> {};
struct Modf_64f : Modf<double> {};

template struct Body<Ceil_32f>;
template struct Body<Ceil_64f>;
template struct Body<Floor_32f>;
template struct Body<Floor_64f>;
template struct Body<Rint_32f>;
template struct Body<Rint_64f>;
template struct Body<NearbyInt_32f>;
template struct Body<NearbyInt_64f>;
template struct Body<Trunc_32f>;
template struct Body<Trunc_64f>;
template struct Body<Round_32f>;
template struct Body<Round_64f>;
template struct Body<Modf_32f>;
template struct Body<Modf_64f>;

} // namespace nux
