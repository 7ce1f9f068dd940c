// Abs, Add, Sub, Mul and Sqr: one IEEE operation an element, under the caller's modes, with no special cases.
#include "frame/member.h"

namespace nux {
namespace {

struct SingleOperation {
    static constexpr Modes modes = callersModes;
    using Loop = Streaming;
};

// A product by +-1, not a mask: a NaN keeps its sign and is made quiet, and the caller's flush modes apply.
template <class T> struct Abs : Unary<T>, SingleOperation {
    template <class V> static V formula(V x) { return x * copySign(T(1), x); }
};

template <class T> struct Add : Binary<T>, SingleOperation {
    template <class V> static V formula(V a, V b) { return orderedAdd(a, b); }
};

template <class T> struct Sub : Binary<T>, SingleOperation {
    template <class V> static V formula(V a, V b) { return a - b; }
};

template <class T> struct Mul : Binary<T>, SingleOperation {
    template <class V> static V formula(V a, V b) { return orderedMul(a, b); }
};

template <class T> struct Sqr : Unary<T>, SingleOperation {
    template <class V> static V formula(V x) { return x * x; }
};

} // namespace

struct Abs_32f_A24 : Abs<float> {};
struct Abs_64f_A53 : Abs<double> {};
struct Add_32f_A24 : Add<float> {};
struct Add_64f_A53 : Add<double> {};
struct Sub_32f_A24 : Sub<float> {};
struct Sub_64f_A53 : Sub<double> {};
struct Mul_32f_A24 : Mul<float> {};
struct Mul_64f_A53 : Mul<double> {};
struct Sqr_32f_A24 : Sqr<float> {};
struct Sqr_64f_A53 : Sqr<double> {};

template struct Body<Abs_32f_A24>;
template struct Body<Abs_64f_A53>;
template struct Body<Add_32f_A24>;
template struct Body<Add_64f_A53>;
template struct Body<Sub_32f_A24>;
template struct Body<Sub_64f_A53>;
template struct Body<Mul_32f_A24>;
template struct Body<Mul_64f_A53>;
template struct Body<Sqr_32f_A24>;
template struct Body<Sqr_64f_A53>;

} // namespace nux
