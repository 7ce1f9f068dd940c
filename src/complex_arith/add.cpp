// Add, Sub and Conj, which treat the two parts of a number separately, under the caller's modes.
#include "frame/member.h"

namespace nux {
namespace {

// The real loop, over twice as many values.
struct OverParts {
    template <class M, class T> static void run(const Call<const T*, const T*, T*>& call, Status& status) {
        using Part = decltype(T::re);
        const auto [a, b, dst] = call.args;
        const Call<const Part*, const Part*, Part*> parts{{partsOf(a), partsOf(b), partsOf(dst)}, 2 * call.len};
        Streaming::run<M>(parts, status);
    }
};

template <class T> struct Add : Binary<T> {
    static constexpr Modes modes = callersModes;
    using Loop = OverParts;

    template <class V> static V formula(V a, V b) { return orderedAdd(a, b); }
};

template <class T> struct Sub : Binary<T> {
    static constexpr Modes modes = callersModes;
    using Loop = OverParts;

    template <class V> static V formula(V a, V b) { return a - b; }
};

// Only a sign bit changes, so a signalling NaN stays signalling and no flag is raised.
template <class T> struct Conj : Unary<T> {
    static constexpr Modes modes = callersModes;
    using Loop = Blocks<4, NeverRefused, PaddedTail>;

    template <class C> static bool block(const C& call, size_t i) {
        using Part = decltype(T::re);
        static constexpr Part signs[8] = {0.0, -0.0, 0.0, -0.0, 0.0, -0.0, 0.0, -0.0};
        const auto [src, dst] = call.args;
        store(partsOf(dst + i), xorBits(load<8>(partsOf(src + i)), load<8>(signs)));
        return true;
    }
};

} // namespace

struct Add_32fc_A24 : Add<Cplx32f> {};
struct Add_64fc_A53 : Add<Cplx64f> {};
struct Sub_32fc_A24 : Sub<Cplx32f> {};
struct Sub_64fc_A53 : Sub<Cplx64f> {};
struct Conj_32fc_A24 : Conj<Cplx32f> {};
struct Conj_64fc_A53 : Conj<Cplx64f> {};

template struct Body<Add_32fc_A24>;
template struct Body<Add_64fc_A53>;
template struct Body<Sub_32fc_A24>;
template struct Body<Sub_64fc_A53>;
template struct Body<Conj_32fc_A24>;
template struct Body<Conj_64fc_A53>;

} // namespace nux
