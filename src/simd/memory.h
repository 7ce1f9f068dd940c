// Lanes from and to memory: runs of consecutive elements at any alignment, and rows of lookup tables.
#pragma once

#include "simd/bits.h"

namespace nux {

// N consecutive elements as lanes.
template <int N, Scalar T> Lanes<T, N> load(const T* from) {
    if constexpr (N == 1) {
        T x;
        __builtin_memcpy(&x, static_cast<const void*>(from), sizeof x);
        return x;
    } else if constexpr (N * sizeof(T) < 16) {
        const __m128i pair = _mm_loadl_epi64(reinterpret_cast<const __m128i_u*>(from));
        return sse::fromRegisters<Vec<T, N>>([&](int) { return _mm_unpacklo_epi32(pair, pair); });
    } else {
        return sse::fromRegisters<Vec<T, N>>(
            [&](int k) { return _mm_loadu_si128(reinterpret_cast<const __m128i_u*>(from) + k); });
    }
}

template <class V> void store(Lane<V>* to, V x) {
    if constexpr (Scalar<V>) {
        __builtin_memcpy(static_cast<void*>(to), &x, sizeof x);
    } else if constexpr (laneCount<V> * sizeof(Lane<V>) < 16) {
        _mm_storel_epi64(reinterpret_cast<__m128i_u*>(to), _mm_shuffle_epi32((__m128i)x.reg[0], 0x88));
    } else {
        unrolled<V::registers>(
            [&](auto k) { _mm_storeu_si128(reinterpret_cast<__m128i_u*>(to) + k, (__m128i)x.reg[k]); });
    }
}

namespace sse {

// One lane from each of the addresses at(0), ..., at(N - 1).
template <class T, int N, class F> Lanes<T, N> gather(F at) {
    if constexpr (N == 1) {
        return *at(0);
    } else {
        return fromRegisters<Vec<T, N>>([&](int k) {
            if constexpr (sizeof(T) == 8) return Register<T>{*at(2 * k), *at(2 * k + 1)};
            else if constexpr (N == 2) return Register<T>{*at(0), *at(0), *at(1), *at(1)};
            else return Register<T>{*at(4 * k), *at(4 * k + 1), *at(4 * k + 2), *at(4 * k + 3)};
        });
    }
}

// Two neighbouring values from each address, transposed.
template <class T, int N, class F> std::array<Lanes<T, N>, 2> gatherPairs(F at) {
    using V = Lanes<T, N>;
    if constexpr (N == 1) {
        return {load<1>(at(0)), load<1>(at(0) + 1)};
    } else if constexpr (sizeof(T) == 4) {
        const auto pair = [&](int lane) { return load<1>(reinterpret_cast<const double*>(at(lane))); };
        const auto pairs = fromRegisters<Vec<double, N>>([&](int k) { return __m128d{pair(2 * k), pair(2 * k + 1)}; });
        return {wordsOf<V, 0>(pairs), wordsOf<V, 1>(pairs)};
    } else {
        const auto pair = [&](int lane) { return (__m128d)load<2>(at(lane)).reg[0]; };
        return {fromRegisters<V>([&](int k) { return _mm_unpacklo_pd(pair(2 * k), pair(2 * k + 1)); }),
                fromRegisters<V>([&](int k) { return _mm_unpackhi_pd(pair(2 * k), pair(2 * k + 1)); })};
    }
}

// Four neighbouring 32-bit values from each address, transposed.
template <class T, int N, class F> std::array<Vec<T, N>, 4> gatherQuads(F at) {
    const auto halves = gatherPairs<double, N>([&](int lane) { return reinterpret_cast<const double*>(at(lane)); });
    return tabulate<4>([&](auto k) { return wordsOf<Vec<T, N>, k % 2>(halves[k / 2]); });
}

// The indices go through memory: one store and a load for each lane cost less than extracting them one by one.
template <class Row, size_t Size, Integers U> auto addressesIn(const Row (&table)[Size], U j) {
    static_assert(sizeof(Lane<U>) >= sizeof(uint32_t));
    if constexpr (!Scalar<U>) asm("" : "+m"(j));
    return tabulate<laneCount<U>>([&](size_t lane) {
        uint32_t index;
        __builtin_memcpy(&index, reinterpret_cast<const char*>(&j) + lane * sizeof j / laneCount<U>, sizeof index);
#ifndef NDEBUG
        if (index >= Size) __builtin_trap();
#endif
        return &table[index];
    });
}

} // namespace sse

// N consecutive (re, im) pairs as lanes.
template <int N, Scalar T> Complex<Lanes<T, N>> loadComplex(const T* parts) {
    using V = Lanes<T, N>;
    if constexpr (N > 1 && sizeof(T) == 4) {
        const auto pairs = load<N>(reinterpret_cast<const double*>(parts));
        return {sse::wordsOf<V, 0>(pairs), sse::wordsOf<V, 1>(pairs)};
    } else {
        const auto [re, im] = sse::gatherPairs<T, N>([&](int lane) { return parts + 2 * lane; });
        return {re, im};
    }
}

template <class V> void storeComplex(Lane<V>* parts, Complex<V> z) {
    if constexpr (Scalar<V>) {
        store(parts, z.re);
        store(parts + 1, z.im);
    } else if constexpr (Floats<V>) {
        store(reinterpret_cast<double*>(parts), sse::interleave<Like<double, V>>(z.re, z.im));
    } else {
        unrolled<V::registers>([&](auto k) {
            _mm_storeu_pd(parts + 4 * k, _mm_unpacklo_pd(z.re.reg[k], z.im.reg[k]));
            _mm_storeu_pd(parts + 4 * k + 2, _mm_unpackhi_pd(z.re.reg[k], z.im.reg[k]));
        });
    }
}

// One row of a table for each lane. Columns are fetched when asked for, so a long row need not fit in the registers.
template <class T, size_t Width, int N> struct Rows {
    std::array<const T (*)[Width], N> row;

    Lanes<T, N> operator[](int column) const {
        return sse::gather<T, N>([&](int lane) { return *row[lane] + column; });
    }

    // Neighbouring columns come cheaper together than one by one.
    template <int First, int Count> std::array<Lanes<T, N>, Count> columns() const {
        static_assert(First + Count <= Width);
        constexpr int inQuads = sizeof(T) == 4 && N > 1 ? Count / 4 * 4 : 0;
        return tabulate<Count>([&](auto k) {
            const auto from = [&](int column) { return [=, this](int lane) { return *row[lane] + First + column; }; };
            if constexpr (k < inQuads) return sse::gatherQuads<T, N>(from(k / 4 * 4))[k % 4];
            else if constexpr (k < Count / 2 * 2) return sse::gatherPairs<T, N>(from(k / 2 * 2))[k % 2];
            else return (*this)[First + k];
        });
    }
};

// In all three, j must lie inside the table in every lane, refused or not: mask or clamp it.
template <class T, size_t Size, size_t Width, Integers U> auto rowsOf(const T (&table)[Size][Width], U j) {
    return Rows<T, Width, laneCount<U>>{sse::addressesIn(table, j)};
}

template <class T, size_t Size, size_t Width, Integers U> auto lookup(const T (&table)[Size][Width], U j) {
    return rowsOf(table, j).template columns<0, Width>();
}

template <Scalar T, size_t Size, Integers U> Like<T, U> lookup(const T (&table)[Size], U j) {
    const auto entries = sse::addressesIn(table, j);
    return sse::gather<T, laneCount<U>>([&](int lane) { return entries[lane]; });
}

} // namespace nux
