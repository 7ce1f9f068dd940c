// Lane types. A formula is written once for a type V that is either one scalar or a Vec of 2 to 16 lanes; the
// operators here and the functions of the neighbouring headers mean the same for both. Comparing scalars gives a
// bool and comparing vectors a Mask, and either goes with &&, ||, !, select and any.
#pragma once

#include <emmintrin.h>

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>

namespace nux {

using std::int32_t;
using std::int64_t;
using std::size_t;
using std::uint32_t;
using std::uint64_t;

// Calls f(0), ..., f(Count - 1) with compile-time indices.
template <int Count, class F> constexpr void unrolled(F f) {
    [&]<int... K>(std::integer_sequence<int, K...>) {
        (f(std::integral_constant<int, K>{}), ...);
    }(std::make_integer_sequence<int, Count>{});
}

// The array {f(0), ..., f(Count - 1)}, likewise.
template <int Count, class F> constexpr auto tabulate(F f) {
    return [&]<int... K>(std::integer_sequence<int, K...>) {
        using Item = decltype(f(std::integral_constant<int, 0>{}));
        return std::array<Item, Count>{f(std::integral_constant<int, K>{})...};
    }(std::make_integer_sequence<int, Count>{});
}

namespace sse {

template <class T> struct RegisterOf {
    using Type [[gnu::vector_size(16)]] = T;
};
template <class T> using Register = typename RegisterOf<T>::Type;

// Two 32-bit lanes fill only half a register, so each is held twice: {a, a, b, b}. They then line up with two
// 64-bit lanes, and no operation ever meets a stray value.
constexpr int registersFor(size_t laneSize, int lanes) { return lanes == 2 ? 1 : int(laneSize) * lanes / 16; }

template <class R, class F> R fromRegisters(F f) {
    R result;
    unrolled<R::registers>([&](auto k) { result.reg[k] = (typename R::Register)f(k); });
    return result;
}

template <class R, class F, class... Vs> R perRegister(F f, const Vs&... v) {
    return fromRegisters<R>([&](int k) { return f(v.reg[k]...); });
}

// The even (Odd = 0) or odd (Odd = 1) 32-bit words of 64-bit lanes, as 32-bit lanes.
template <class R, int Odd, class V> R wordsOf(const V& v) {
    if constexpr (V::registers == 1) {
        return fromRegisters<R>([&](int) { return _mm_shuffle_epi32((__m128i)v.reg[0], Odd ? 0xF5 : 0xA0); });
    } else {
        return fromRegisters<R>(
            [&](int k) { return _mm_shuffle_ps((__m128)v.reg[2 * k], (__m128)v.reg[2 * k + 1], Odd ? 0xDD : 0x88); });
    }
}

// The inverse: 64-bit lanes from their low and high words.
template <class R, class V> R interleave(const V& low, const V& high) {
    return fromRegisters<R>([&](int k) {
        const auto a = (__m128i)low.reg[k / 2];
        const auto b = (__m128i)high.reg[k / 2];
        if constexpr (R::registers == 1) return _mm_srli_epi64(a, 32) | _mm_slli_epi64(b, 32);
        return k % 2 == 0 ? _mm_unpacklo_epi32(a, b) : _mm_unpackhi_epi32(a, b);
    });
}

} // namespace sse

// One truth value for each of N lanes of LaneSize bytes: all ones or all zeros. Masks of either size mix freely.
template <size_t LaneSize, int N> struct Mask {
    using Register = sse::Register<int32_t>;
    static constexpr int registers = sse::registersFor(LaneSize, N);
    Register reg[registers];

    template <size_t Size> Mask<Size, N> resized() const {
        if constexpr (Size == LaneSize || N == 2) {
            return sse::perRegister<Mask<Size, N>>([](auto r) { return r; }, *this);
        } else if constexpr (Size < LaneSize) {
            return sse::wordsOf<Mask<Size, N>, 1>(*this);
        } else {
            return sse::interleave<Mask<Size, N>>(*this, *this);
        }
    }

    Mask operator!() const {
        return sse::perRegister<Mask>([](auto a) { return ~a; }, *this);
    }
    template <size_t Size> Mask operator&&(Mask<Size, N> other) const {
        return sse::perRegister<Mask>([](auto a, auto b) { return a & b; }, *this, other.template resized<LaneSize>());
    }
    template <size_t Size> Mask operator||(Mask<Size, N> other) const {
        return sse::perRegister<Mask>([](auto a, auto b) { return a | b; }, *this, other.template resized<LaneSize>());
    }
    template <size_t Size> Mask operator!=(Mask<Size, N> other) const {
        return sse::perRegister<Mask>([](auto a, auto b) { return a ^ b; }, *this, other.template resized<LaneSize>());
    }
};

#define NUX_LANEWISE(Result, op, condition)                                                                            \
    friend Result operator op(Vec a, Vec b) requires(condition) {                                                      \
        return sse::perRegister<Result>([](auto x, auto y) { return x op y; }, a, b);                                  \
    }

// N lanes of T in as many SSE2 registers as they need. A scalar operand stands for itself in every lane.
// What SSE2 cannot do lane by lane is left out: ordering 64-bit integers (compare their words), dividing integers.
template <class T, int N> struct Vec {
    using Register = sse::Register<T>;
    using Truth = Mask<sizeof(T), N>;
    static constexpr int registers = sse::registersFor(sizeof(T), N);
    static constexpr bool real = std::floating_point<T>;
    static constexpr bool comparable = real || sizeof(T) == 4;
    Register reg[registers];

    Vec() = default;
    Vec(T x) {
        if constexpr (sizeof(T) == 4) {
            unrolled<registers>([&](auto k) { reg[k] = Register{x, x, x, x}; });
        } else {
            unrolled<registers>([&](auto k) { reg[k] = Register{x, x}; });
        }
    }

    T operator[](int lane) const {
        constexpr int lanesPerRegister = N / registers;
        constexpr int stride = 16 / sizeof(T) / lanesPerRegister;
        return reg[lane / lanesPerRegister][lane % lanesPerRegister * stride];
    }

    NUX_LANEWISE(Vec, +, true)
    NUX_LANEWISE(Vec, -, true)
    NUX_LANEWISE(Vec, *, true)
    NUX_LANEWISE(Vec, /, real)
    NUX_LANEWISE(Vec, &, !real)
    NUX_LANEWISE(Vec, |, !real)
    NUX_LANEWISE(Vec, ^, !real)
    NUX_LANEWISE(Truth, ==, comparable)
    NUX_LANEWISE(Truth, !=, comparable)
    NUX_LANEWISE(Truth, <, comparable)
    NUX_LANEWISE(Truth, <=, comparable)
    NUX_LANEWISE(Truth, >, comparable)
    NUX_LANEWISE(Truth, >=, comparable)

    Vec operator-() const {
        return sse::perRegister<Vec>([](auto x) { return -x; }, *this);
    }
    Vec operator~() const {
        return sse::perRegister<Vec>([](auto x) { return ~x; }, *this);
    }
    Vec operator<<(int count) const {
        return sse::perRegister<Vec>([count](auto x) { return x << count; }, *this);
    }
    Vec operator>>(int count) const {
        return sse::perRegister<Vec>([count](auto x) { return x >> count; }, *this);
    }
};

#undef NUX_LANEWISE

template <class V> struct LaneTraits {
    using Type = V;
    static constexpr int count = 1;
};
template <class T, int N> struct LaneTraits<Vec<T, N>> {
    using Type = T;
    static constexpr int count = N;
};

template <class V> using Lane = typename LaneTraits<V>::Type;
template <class V> constexpr int laneCount = LaneTraits<V>::count;
template <class T, int N> using Lanes = std::conditional_t<N == 1, T, Vec<T, N>>;
template <class T, class V> using Like = Lanes<T, laneCount<V>>; // as many lanes as V, each a T
template <class V> using Same = std::type_identity_t<V>;         // an argument that may also be a scalar constant

template <class V> concept Scalar = std::is_arithmetic_v<V>;
template <class V> concept Floats = std::same_as<Lane<V>, float>;
template <class V> concept Doubles = std::same_as<Lane<V>, double>;
template <class V> concept Reals = Floats<V> || Doubles<V>;
template <class V> concept Integers = std::integral<Lane<V>>;

template <class V> struct Complex {
    V re, im;
};

// A vector as shorter ones of whole registers, lowest lanes first, and back.
template <int Count, class T, int N> std::array<Vec<T, N / Count>, Count> slices(Vec<T, N> x) {
    using Slice = Vec<T, N / Count>;
    static_assert(Slice::registers * Count == Vec<T, N>::registers);
    return tabulate<Count>(
        [&](int s) { return sse::fromRegisters<Slice>([&](int k) { return x.reg[s * Slice::registers + k]; }); });
}
template <class T, int N, size_t Count> Vec<T, N * Count> joined(const std::array<Vec<T, N>, Count>& parts) {
    constexpr int each = Vec<T, N>::registers;
    static_assert(each * Count == Vec<T, N * Count>::registers);
    return sse::fromRegisters<Vec<T, N * Count>>([&](int k) { return parts[k / each].reg[k % each]; });
}

// Bit k of the result is lane k's truth.
constexpr unsigned laneBits(bool truth) { return truth ? 1 : 0; }
template <size_t Size, int N> unsigned laneBits(Mask<Size, N> mask) {
    unsigned result = 0;
    unrolled<Mask<Size, N>::registers>([&](auto k) {
        constexpr int lanesPerRegister = N / Mask<Size, N>::registers;
        const auto r = mask.reg[k];
        const int signs = lanesPerRegister == 2 ? _mm_movemask_pd((__m128d)r) : _mm_movemask_ps((__m128)r);
        result |= unsigned(signs) << (k * lanesPerRegister);
    });
    return result;
}

constexpr bool any(bool truth) { return truth; }
template <size_t Size, int N> bool any(Mask<Size, N> mask) {
    auto merged = mask.reg[0];
    unrolled<Mask<Size, N>::registers - 1>([&](auto k) { merged |= mask.reg[k + 1]; });
    return _mm_movemask_ps((__m128)merged) != 0;
}

template <class M> bool all(M mask) { return !any(!mask); }

// yes where the mask holds, no elsewhere, bit for bit. One of the two may be a scalar constant.
template <Scalar T> constexpr T select(bool truth, T yes, Same<T> no) { return truth ? yes : no; }
template <size_t Size, int N, class A, class B> auto select(Mask<Size, N> mask, A yes, B no) {
    using V = Vec<Lane<std::conditional_t<Scalar<A>, B, A>>, N>;
    const auto blend = [](auto m, auto a, auto b) { return (m & decltype(m)(a)) | (~m & decltype(m)(b)); };
    return sse::perRegister<V>(blend, mask.template resized<sizeof(Lane<V>)>(), V(yes), V(no));
}

// x where the mask holds, +0 elsewhere.
template <class M, class V> constexpr auto onlyIf(M mask, V x) { return select(mask, x, Lane<V>(0)); }

} // namespace nux
