// Polynomials whose coefficients each lane takes from its own row of a table.
//
// A plain row is c0, ..., cN. A split row is c0lo, c1lo, c2, ..., cN, c0hi, c1hi, with short heads c0hi and c1hi.
// Where the variable is measured from an origin that differs between the rows, that stands last.
#pragma once

#include "simd/arithmetic.h"
#include "simd/memory.h"

namespace nux::erfs {

// The row for a >= 0, if row 0 is [0, 2^FirstExponent) and each binade from there on has 2^Bits rows. A NaN, and
// whatever lies beyond the table, gets the last row.
template <int FirstExponent, int Bits, size_t Size, size_t Width, class V>
auto rowFor(const double (&table)[Size][Width], V a) {
    constexpr int shift = Format<V>::fractionBits - Bits;
    constexpr Word<V> first = (Word<V>(Format<V>::bias + FirstExponent) << Bits) - 1;
    constexpr Word<V> last = first + Size - 1;
    const V clamped = max(min(a, fromBits(last << shift)), fromBits(first << shift));
    return rowsOf(table, (bits(clamped) >> shift) - first);
}

// Horner's rule on the columns from Top down to Bottom, which are fetched a register's worth at a time.
template <int Top, int Bottom = 0, class Row, class V> V hornerOnRow(const Row& row, V w) {
    constexpr int group = 16 / sizeof(Lane<V>);
    constexpr bool highest = Top - Bottom < group;
    constexpr int count = highest ? Top - Bottom + 1 : group;
    V sum;
    if constexpr (!highest) sum = hornerOnRow<Top, Bottom + group>(row, w);
    const auto c = row.template columns<Bottom, count>();
    unrolled<count>([&](auto k) {
        if constexpr (highest && k == 0) sum = c[count - 1];
        else sum = sum * w + c[count - 1 - k];
    });
    return sum;
}

// A plain row with an origin, at a.
template <size_t Width, int N, class V> V plainRowAt(const Rows<double, Width, N>& row, V a) {
    return hornerOnRow<Width - 2>(row, a - row[Width - 1]);
}

// c + t and its rounding error. The error is counted twice, and so not mended, in the rare sum that reaches a higher
// binade than c.
template <class V> HiLo<V> addToHead(V c, V t) {
    const V sum = c + t;
    return {sum, (t - (sum - c)) + ((t - sum) + c)};
}

// The same value with a head of 26 bits.
template <class V> HiLo<V> shortened(HiLo<V> x) {
    const auto [hi, lo] = split<26>(x.hi);
    return {hi, x.lo + lo};
}

// A split row with an origin, at a. The last two steps of Horner's rule are carried in two parts.
template <size_t Width, int N, class V> HiLo<V> splitRowAt(const Rows<double, Width, N>& row, V a) {
    constexpr int degree = Width - 4;
    const V w = a - row[Width - 1];
    const V higher = hornerOnRow<degree, 2>(row, w) * w;
    const auto [c0Lo, c1Lo] = row.template columns<0, 2>();
    const auto [c0Hi, c1Hi] = row.template columns<degree + 1, 2>();

    const auto [slope, slopeError] = addToHead(c1Hi, higher);
    const auto [qh, ql] = shortened<V>({slope, slopeError + c1Lo});
    const auto [wh, wl] = split<26>(w);
    const auto [sum, error] = addToHead(c0Hi, qh * wh);
    return {sum, (error + ((ql * wl + wl * qh) + wh * ql)) + c0Lo};
}

} // namespace nux::erfs
