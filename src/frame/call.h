// The arrays of one call, read and written as lanes, so that the loops need not know the argument form.
#pragma once

#include "frame/report.h"
#include "simd/memory.h"

#include <tuple>

namespace nux {

// What a member with two destinations returns.
template <class V> struct Both {
    V first, second;
};

template <class T> concept ComplexElement = std::same_as<T, Cplx32f> || std::same_as<T, Cplx64f>;

template <class T> auto partsOf(T* elements) {
    using Part = decltype(T::re);
    return reinterpret_cast<std::conditional_t<std::is_const_v<T>, const Part, Part>*>(elements);
}

namespace detail {

template <class Arg>
constexpr bool isDestination = std::is_pointer_v<Arg> && !std::is_const_v<std::remove_pointer_t<Arg>>;

template <int N, class T> auto read(const T* source, size_t i) {
    if constexpr (ComplexElement<T>) return loadComplex<N>(partsOf(source + i));
    else return load<N>(source + i);
}

template <int N, class T> auto read(const T& value, size_t) requires(!std::is_pointer_v<T>) {
    if constexpr (ComplexElement<T>) return Complex<Lanes<decltype(T::re), N>>{value.re, value.im};
    else return Lanes<T, N>(value);
}

template <class T, class V> void write(T* to, V x) { store(to, x); }
template <class T, class V> void write(T* to, Complex<V> z) { storeComplex(partsOf(to), z); }

} // namespace detail

template <class... Args> struct Call {
    static constexpr int destinations = (int(detail::isDestination<Args>) + ...);
    static constexpr int sources = int(sizeof...(Args)) - destinations;

    std::tuple<Args...> args;
    size_t len;

    // The operands of elements i to i + N - 1, one lane value for each source.
    template <int N> auto operands(size_t i) const {
        return [&]<size_t... K>(std::index_sequence<K...>) {
            return std::tuple{detail::read<N>(std::get<K>(args), i)...};
        }(std::make_index_sequence<sources>{});
    }

    template <class R> void store(size_t i, R result) const { detail::write(std::get<sources>(args) + i, result); }

    template <class V> void store(size_t i, Both<V> result) const {
        detail::write(std::get<sources>(args) + i, result.first);
        detail::write(std::get<sources + 1>(args) + i, result.second);
    }

    // Stores what a special routine returned, and then reports its warning.
    template <class R> void finish(size_t i, R result, Status&) const { store(i, result); }

    template <class R> void finish(size_t i, Element<R> result, Status& status) const {
        store(i, result.value);
        status.report(result.warning);
    }
};

// The last, partial block of a call, copied into whole local blocks. The padding repeats the first element, so it
// brings no new reason to refuse the block.
template <int Width, class... Args> class PaddedBlock {
public:
    PaddedBlock(const Call<Args...>& call, size_t start) : call_(call), start_(start), count_(call.len - start) {
        unrolled<Call<Args...>::sources>([&](auto k) { fill(std::get<k>(blocks_), std::get<k>(call.args)); });
    }

    // A call over the local blocks, whose length counts only the real elements.
    Call<Args...> local() {
        return std::apply([&](auto&... block) { return Call<Args...>{{argument(block)...}, count_}; }, blocks_);
    }

    void copyResults() const {
        unrolled<Call<Args...>::destinations>([&](auto d) {
            constexpr int k = Call<Args...>::sources + d;
            for (size_t j = 0; j < count_; ++j) copy(std::get<k>(call_.args) + start_ + j, &std::get<k>(blocks_)[j]);
        });
    }

private:
    template <class Arg>
    using Block = std::conditional_t<std::is_pointer_v<Arg>,
                                     std::array<std::remove_cvref_t<std::remove_pointer_t<Arg>>, Width>, Arg>;

    template <class T> static void copy(T* to, const T* from) {
        __builtin_memcpy(static_cast<void*>(to), static_cast<const void*>(from), sizeof(T));
    }

    template <class T> void fill(std::array<T, Width>& block, const T* source) const {
        for (size_t j = 0; j < Width; ++j) copy(&block[j], source + start_ + (j < count_ ? j : 0));
    }
    template <class T> void fill(T& block, const T& value) const { copy(&block, &value); }

    template <class T> static T* argument(std::array<T, Width>& block) { return block.data(); }
    template <class T> static const T& argument(T& value) { return value; }

    const Call<Args...>& call_;
    size_t start_, count_;
    std::tuple<Block<Args>...> blocks_;
};

} // namespace nux
