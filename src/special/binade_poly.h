// The method of the three inverse functions: the result is d V(q), where d vanishes at the centre of the domain and q
// is the distance from its nearer end, 1 at the centre.
//
// Every binade of q is cut into equal parts with a polynomial each, so the steep ends get as many as the gentle middle.
// Record 0 is the part just below 1, and the last one starts at 2^-24 or 2^-53. The record and its variable u, the
// distance from the middle of the part in units of the binade, come straight from the bits of q.
#pragma once

#include "special/rows.h"

namespace nux::erfs {

// Products of two such heads are exact.
template <class V> constexpr int halfDigits = Format<V>::digits / 2;

// A record read with every sign reversed.
template <class Record> struct Negated {
    Record record;

    template <int First, int Count> auto columns() const {
        const auto c = record.template columns<First, Count>();
        return tabulate<Count>([&](int k) { return -c[k]; });
    }
};

template <class Record, class V> struct Located {
    Record record;
    V u;
};

// For q up to 1, which gets the middle of record 0.
template <class T, size_t Size, size_t Width, class V> auto binadePolyLocate(const T (&table)[Size][Width], V q) {
    constexpr unsigned parts = Size / Format<T>::digits;
    constexpr int shift = Format<T>::fractionBits - std::countr_zero(parts);
    constexpr T one = 1;
    const auto index = ((bits(one) >> shift) - 1) - (bits(q) >> shift);
    const V u = orBits(andBits(q, (Word<T>{1} << shift) - 1), one) - (one + one / (2 * parts));
    return Located<Rows<T, Width, laneCount<V>>, V>{rowsOf(table, onlyIf(q < one, index)), onlyIf(q < one, u)};
}

// What the rounding of q = 1 - a has lost, in the units of u.
template <class V> V binadePolyFoldError(V q, V a) {
    constexpr Lane<V> one = 1;
    return inverseBinade(q) * ((one - q) - a);
}

template <int Degree, class Record, class V> V binadePolyEval(const Record& record, V u, V d) {
    return hornerOnRow<Degree>(record, u) * d;
}

// The same for a split record. u and d come both rounded and as a short head with a rest.
template <int Degree, class Record, class V>
V binadePolyEvalSplit(const Record& record, V u, HiLo<V> uParts, V d, HiLo<V> dParts) {
    const V p = hornerOnRow<Degree>(record, u);
    const auto [c0Hi, c1Hi] = record.template columns<Degree + 1, 2>();
    const V linear = c1Hi * uParts.hi;
    V hi, lo;
    if constexpr (Doubles<V>) {
        hi = head<halfDigits<V>>(c0Hi + linear);
        lo = (((c0Hi - hi) + linear) + c1Hi * uParts.lo) + p;
    } else {
        const V rest = p + c1Hi * uParts.lo;
        hi = head<halfDigits<V>>((rest + linear) + c0Hi);
        lo = ((c0Hi - hi) + linear) + rest;
    }
    return dParts.hi * hi + (hi * dParts.lo + lo * d);
}

} // namespace nux::erfs
