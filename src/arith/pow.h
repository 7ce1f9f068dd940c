// What Pow and Powx share in both precisions: the special operands, the sign of the result, and Powx's small exponents.
// Overflow and underflow are not reported.
#pragma once

#include "frame/member.h"

namespace nux::power {

enum class IntegerKind { none, odd, even };

// For a finite nonzero y.
template <class T> IntegerKind integerKind(T y) {
    using F = Format<T>;
    const int exponent = exponentOf(abs(y));
    if (exponent < 0) return IntegerKind::none;
    if (exponent > F::fractionBits) return IntegerKind::even;
    const Word<T> fromUnits = bits(y) << exponent; // the units bit now stands just above the fraction field
    if ((fromUnits & F::fractionMask) != 0) return IntegerKind::none;
    return (fromUnits >> F::fractionBits & 1) != 0 ? IntegerKind::odd : IntegerKind::even;
}

// x^y for any operands, given magnitude(|x|, y) for finite nonzero ones. The special values are those of IEEE 754,
// except that a NaN passes bit for bit. A zero base with a negative exponent counts as outside the domain.
template <class T> Element<T> anyPower(T x, T y, T (*magnitude)(T, T)) {
    if (isZero(y) || bits(x) == bits(T(1))) return {1};
    if (isNan(x)) return {x};
    if (isNan(y)) return {y};

    const NuxStatus warning = isZero(x) && signBit(y) ? statusDomain : statusOk;
    const T limit = (abs(x) > T(1)) != signBit(y) ? infinity<T> : T(0);
    if (isInf(y)) return {x == T(-1) ? T(1) : limit, warning};

    const IntegerKind kind = integerKind(y);
    const T sign = kind == IntegerKind::odd ? signOf(x) : T(0);
    if (isZero(x) || isInf(x)) return {orBits(limit, sign), warning};
    if (signBit(x) && kind == IntegerKind::none) return {defaultNan<T>, statusDomain};
    return {orBits(magnitude(abs(x), y), sign)};
}

template <int Exponent> struct SmallPower {
    template <class V> static V formula(V x, V) {
        const V square = x * x;
        return Exponent == 2 ? square : square * (Exponent == 3 ? x : square);
    }
};

// Powx's loop: plain products for the exponents 2 to Highest, with no special cases, and otherwise the general loop.
template <int Highest, class General> struct SmallExponentsOr {
    template <class M, class C> static void run(const C& call, Status& status) {
        const auto y = std::get<1>(call.args);
        const auto is = [&](int n) { return n <= Highest && bits(y) == bits(decltype(y)(n)); };
        if (is(2)) Blocks<8>::run<SmallPower<2>>(call, status);
        else if (is(3)) Blocks<8>::run<SmallPower<3>>(call, status);
        else if (is(4)) Blocks<8>::run<SmallPower<4>>(call, status);
        else General::template run<M>(call, status);
    }
};

template <class T, class Method> struct Pow : Binary<T>, Method {};

template <class T, class Method, int HighestSmallExponent> struct Powx : WithValue<T>, Method {
    using Loop = SmallExponentsOr<HighestSmallExponent, typename Method::Loop>;
};

} // namespace nux::power
