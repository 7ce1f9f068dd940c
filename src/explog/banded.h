// The frame of Expm1 and Log1p. Each has a general method in double precision, which changes its formula from one band
// of x to the next, and a quick one for large x. A block with any element that the quick method refuses goes to the
// general one as a whole, so the last bit of a result may depend on its neighbours. The MXCSR stays the caller's.
//
// A Method supplies:
//   inCommonBands(x)   the general method in the bands where most operands lie, on vectors and on scalars
//   isRare(x)          the lanes outside those bands
//   ofRare(x)          the general method for one such element
#pragma once

#include "frame/member.h"
#include "simd/extended.h"

namespace nux::banded {

// Its square underflows.
constexpr double tiny = 0x1p-1000;

// Below this magnitude both functions round to x.
constexpr double identityLimit = 0x1p-57;

// The general method as a member of either type.
template <class Method, class T> struct General;

template <class Method> struct General<Method, double> : Unary<double> {
    static constexpr Modes modes = callersModes;

    template <class V> static auto refused(V x) { return Method::isRare(x); }
    template <class V> static V formula(V x) { return Method::inCommonBands(x); }

    static Element<double> special(double x) { return refused(x) ? Method::ofRare(x) : Element<double>{formula(x)}; }
};

// The results are narrowed to nearest whatever the MXCSR says: on their bits in the common bands, where they are
// normal floats, and otherwise by the x87.
template <class Method> struct General<Method, float> : Unary<float> {
    static constexpr Modes modes = x87Double;
    static constexpr int lanes = 8;

    template <class V> static auto refused(V x) { return Method::isRare(toDouble(x)); }

    template <class V> static V formula(V x) {
        constexpr uint64_t dropped = (1U << 29) - 1;
        const auto y = bits(Method::inCommonBands(toDouble(x)));
        return toFloat(fromBits((y + dropped / 2 + (y >> 29 & 1U)) & ~dropped));
    }

    static Element<float> special(float x) {
        const auto [wide, warning] = General<Method, double>::special(toDouble(x));
        const float y = toFloat(toExtended(wide));
        return {y, isInf(y) && isFinite(wide) ? statusOverflow : warning};
    }
};

// What becomes of a block that the quick method refuses.
template <class Fallback> struct RedoBy {
    template <class M, int Width, class C> static void redo(const C& call, size_t i, Status& status) {
        if (!tryBlock<Fallback, Width>(call, i)) RedoBlock::redo<Fallback, Width>(call, i, status);
    }
};

// A member that derives from this supplies the quick method, as its `refused` and `formula`.
template <class Method, class T> struct Quick : Unary<T> {
    static constexpr Modes modes = General<Method, T>::modes;
    static constexpr int lanes = 32 / sizeof(T);
    using Loop = Blocks<lanes, RedoBy<General<Method, T>>, PaddedTail>;
};

} // namespace nux::banded
