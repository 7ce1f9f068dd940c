// Floating-point values as bit patterns. Nothing here rounds, raises a flag or depends on a mode.
#pragma once

#include "simd/vec.h"

#include <bit>
#include <limits>

namespace nux {

// Constants by their exact bits.
constexpr float f32(uint32_t pattern) { return std::bit_cast<float>(pattern); }
constexpr double f64(uint64_t pattern) { return std::bit_cast<double>(pattern); }

template <class V> using Word = std::conditional_t<sizeof(Lane<V>) == 4, uint32_t, uint64_t>;

// The layout of V's lanes, float or double.
template <Reals V> struct Format {
    static constexpr int digits = std::numeric_limits<Lane<V>>::digits;
    static constexpr int fractionBits = digits - 1;
    static constexpr int bias = std::numeric_limits<Lane<V>>::max_exponent - 1;
    static constexpr Word<V> signMask = Word<V>{1} << (8 * sizeof(Lane<V>) - 1);
    static constexpr Word<V> fractionMask = (Word<V>{1} << fractionBits) - 1;
    static constexpr Word<V> exponentMask = ~signMask & ~fractionMask;
};

template <class T> constexpr T infinity = std::numeric_limits<T>::infinity();
template <class T> constexpr T largest = std::numeric_limits<T>::max();
template <class T> constexpr T smallestNormal = std::numeric_limits<T>::min();
template <class T> constexpr T defaultNan = -std::numeric_limits<T>::quiet_NaN(); // what an invalid operation gives

// The same bits as lanes of another type of the same size.
template <class T, Scalar S> constexpr T as(S x) { return std::bit_cast<T>(x); }
template <class T, class S, int N> Vec<T, N> as(Vec<S, N> x) {
    static_assert(sizeof(T) == sizeof(S));
    return sse::perRegister<Vec<T, N>>([](auto r) { return r; }, x);
}

template <Reals V> constexpr auto bits(V x) { return as<Word<V>>(x); }
template <Integers U> constexpr auto fromBits(U u) {
    return as<std::conditional_t<sizeof(Lane<U>) == 4, float, double>>(u);
}
template <Integers U> constexpr auto asSigned(U u) { return as<std::make_signed_t<Lane<U>>>(u); }
template <Integers U> constexpr auto asUnsigned(U u) { return as<std::make_unsigned_t<Lane<U>>>(u); }

// The upper and lower 32 bits of each lane; a 32-bit lane is its own upper and lower word.
template <class V> constexpr Like<uint32_t, V> highWord(V x) {
    if constexpr (sizeof(Lane<V>) == 4) {
        return as<uint32_t>(x);
    } else if constexpr (Scalar<V>) {
        return uint32_t(as<uint64_t>(x) >> 32);
    } else {
        return sse::wordsOf<Like<uint32_t, V>, 1>(x);
    }
}
template <class V> constexpr Like<uint32_t, V> lowWord(V x) {
    if constexpr (sizeof(Lane<V>) == 4 || Scalar<V>) {
        return Like<uint32_t, V>(as<Word<V>>(x));
    } else {
        return sse::wordsOf<Like<uint32_t, V>, 0>(x);
    }
}

// The doubles with these upper and lower words.
template <Integers U> constexpr Like<double, U> fromWords(U high, Same<U> low = 0) {
    static_assert(sizeof(Lane<U>) == 4);
    if constexpr (Scalar<U>) {
        return f64(uint64_t(uint32_t(high)) << 32 | uint32_t(low));
    } else {
        return sse::interleave<Like<double, U>>(low, high);
    }
}

// The upper word without its sign: it orders magnitudes, with infinities and then NaNs above all finite ones.
// Signed, because that is the comparison SSE2 has.
template <Reals V> constexpr auto magnitudeWord(V x) { return asSigned(highWord(x) & 0x7FFFFFFFU); }

// Whether a word lies outside [low, high), in one subtraction and one signed comparison.
template <Integers U> constexpr auto outside(U word, uint32_t low, uint32_t high) {
    return asSigned(asUnsigned(word) + (0x80000000U - low)) > asSigned((high - low - 1) ^ 0x80000000U);
}

template <Reals V> constexpr V andBits(V x, Same<Like<Word<V>, V>> mask) { return fromBits(bits(x) & mask); }
template <Reals V> constexpr V orBits(V x, Same<V> y) { return fromBits(bits(x) | bits(y)); }
template <Reals V> constexpr V xorBits(V x, Same<V> y) { return fromBits(bits(x) ^ bits(y)); }

template <Reals V> constexpr V abs(V x) { return andBits(x, ~Format<V>::signMask); }
template <Reals V> constexpr V signOf(V x) { return andBits(x, Format<V>::signMask); } // +0 or -0
template <Reals V> constexpr V copySign(Same<V> magnitude, V sign) { return orBits(abs(magnitude), signOf(sign)); }

// x cut toward zero to its leading Digits significant bits.
template <int Digits, Reals V> constexpr V head(V x) { return andBits(x, ~Word<V>{0} << (Format<V>::digits - Digits)); }

// 2^m for m in the normal range, from integer lanes of the result's width. Only as many low bits of m count as the
// sign and exponent fields hold.
template <Integers U> constexpr auto pow2(U m) {
    using F = Format<decltype(fromBits(m))>;
    return fromBits((asUnsigned(m) + F::bias) << F::fractionBits);
}

template <Reals V> constexpr auto signBit(V x) { return asSigned(highWord(x)) < 0; }
template <Reals V> constexpr auto isFinite(V x) { return magnitudeWord(x) < magnitudeWord(infinity<Lane<V>>); }

template <Reals V> constexpr auto notPositiveNormal(V x) {
    return outside(highWord(x), highWord(smallestNormal<Lane<V>>), highWord(infinity<Lane<V>>));
}
template <Reals V> constexpr auto notNormal(V x) {
    return outside(magnitudeWord(x), highWord(smallestNormal<Lane<V>>), highWord(infinity<Lane<V>>));
}

// For a normal x = +-m 2^e: m, in [1, 2), and 2^e.
template <Reals V> constexpr V mantissa(V x) { return orBits(andBits(x, Format<V>::fractionMask), Lane<V>(1)); }
template <Reals V> constexpr V binade(V x) { return andBits(x, Format<V>::exponentMask); }

// And 2^-e, short of the top binade.
template <Reals V> constexpr V inverseBinade(V x) { return fromBits(2 * bits(Lane<V>(1)) - bits(binade(x))); }

// And e, for a positive x.
template <Reals V> constexpr auto exponentOf(V x) {
    return asSigned(highWord(x) >> Format<V>::fractionBits % 32) - Format<V>::bias;
}

// Of the points 1 + j/2^Bits, the one nearest to the significand of x, a tie going up.
template <int Bits, class V> auto nearestCell(V x) {
    constexpr int shift = (Floats<V> ? 23 : 20) - Bits;
    return ((highWord(x) >> (shift - 1) & ((2U << Bits) - 1)) + 1U) >> 1;
}

namespace detail {

// magnitudeWord, with a double's lower word folded into the last bit: exact beside any power of two, 0 or infinity.
template <Reals V> constexpr auto stickyMagnitude(V x) {
    if constexpr (Floats<V>) {
        return magnitudeWord(x);
    } else {
        return magnitudeWord(x) | onlyIf(lowWord(x) != 0U, int32_t{1});
    }
}

} // namespace detail

template <Reals V> constexpr auto isNan(V x) { return detail::stickyMagnitude(x) > magnitudeWord(infinity<Lane<V>>); }
template <Reals V> constexpr auto isInf(V x) { return detail::stickyMagnitude(x) == magnitudeWord(infinity<Lane<V>>); }
template <Reals V> constexpr V quieted(V x) { // any value but a signalling NaN is unchanged
    return select(isNan(x), orBits(x, std::numeric_limits<Lane<V>>::quiet_NaN()), x);
}
template <Reals V> constexpr auto isZero(V x) { return detail::stickyMagnitude(x) == 0; }
template <Reals V> constexpr auto isSubnormal(V x) {
    return !outside(detail::stickyMagnitude(x), 1, highWord(smallestNormal<Lane<V>>));
}

} // namespace nux
