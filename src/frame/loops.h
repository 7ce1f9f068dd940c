// The loops. A member names one as its `Loop`, and supplies what that loop asks for:
//
//   formula(x...)        the fast path, on vectors and on scalars
//   refused(x...)        the lanes that the formula cannot serve. Where that shows only in the computing, there is no
//                        such function and the formula returns an Attempt.
//   block(call, i)       in place of those two, for a method that mixes the lanes: does what tryBlock would
//   special(x...)        one element the slow way: a value, or an Element if it may carry a warning
//   lanes                how many elements the formula takes at a time, if not 4. It changes only the speed: more lanes
//                        hide more latency and need more registers.
//
// No result of a block is stored before all its operands are read, so a destination may be a source.
#pragma once

#include "frame/call.h"

namespace nux {

template <class R, class Truth> struct Attempt {
    R value;
    Truth refused;
};
template <class R, class Truth> Attempt(R, Truth) -> Attempt<R, Truth>;

namespace detail {

template <class M, int Width> consteval int lanesFor() {
    int lanes = 4;
    if constexpr (requires { M::lanes; }) lanes = M::lanes;
    return lanes < Width ? lanes : Width;
}

template <class M, class... X> auto formulaOf(const std::tuple<X...>& x) {
    return std::apply([](auto... v) { return M::formula(v...); }, x);
}

template <class M, class... X> auto refusedOf(const std::tuple<X...>& x) -> decltype(M::refused(std::declval<X>()...)) {
    return std::apply([](auto... v) { return M::refused(v...); }, x);
}

template <class M, class Operands> concept TestsFirst = requires(Operands x) { refusedOf<M>(x); };
template <class M, class Operands> concept TestsAfter = requires(Operands x) { formulaOf<M>(x).refused; };

template <class M, class Operands> auto attemptOf(const Operands& x) {
    if constexpr (TestsFirst<M, Operands>) return Attempt{formulaOf<M>(x), refusedOf<M>(x)};
    else return formulaOf<M>(x);
}

template <int Count, class F> bool anyOf(F truth) {
    auto merged = truth(0);
    unrolled<Count - 1>([&](auto k) { merged = merged || truth(k + 1); });
    return any(merged);
}

} // namespace detail

// Computes and stores the block of Width elements at i, unless it has a refused lane: then nothing is stored.
template <class M, int Width, class C> bool tryBlock(const C& call, size_t i) requires requires { M::block(call, i); } {
    return M::block(call, i);
}

template <class M, int Width, class C> [[gnu::flatten]] bool tryBlock(const C& call, size_t i) {
    constexpr int lanes = detail::lanesFor<M, Width>();
    constexpr int count = Width / lanes;
    const auto x = tabulate<count>([&](size_t k) { return call.template operands<lanes>(i + k * lanes); });
    using Operands = typename decltype(x)::value_type;

    if constexpr (detail::TestsAfter<M, Operands>) {
        const auto y = tabulate<count>([&](int k) { return detail::formulaOf<M>(x[k]); });
        if (detail::anyOf<count>([&](int k) { return y[k].refused; })) return false;
        unrolled<count>([&](size_t k) { call.store(i + k * lanes, y[k].value); });
    } else {
        if constexpr (detail::TestsFirst<M, Operands>) {
            if (detail::anyOf<count>([&](int k) { return detail::refusedOf<M>(x[k]); })) return false;
        }
        unrolled<count>([&](size_t k) { call.store(i + k * lanes, detail::formulaOf<M>(x[k])); });
    }
    return true;
}

// The hot loop: whole blocks from i on, up to the tail or the first refused block, whose index it returns.
// It calls nothing, so the constants can stay in registers.
template <class M, int Width, class C>
[[gnu::flatten, gnu::noinline]] size_t acceptedBlocks(const C& shared, size_t i) {
    const C call = shared; // a copy that no store can alias
    const size_t end = call.len - (call.len - i) % Width;
    if constexpr (requires { requires M::lanes > Width; }) {
        while (end - i >= M::lanes && tryBlock<M, M::lanes>(call, i)) i += M::lanes;
    }
    while (i != end && tryBlock<M, Width>(call, i)) i += Width;
    return i;
}

template <class M, class C> void runSpecial(const C& call, size_t i, Status& status) {
    call.finish(i, std::apply([](auto... x) { return M::special(x...); }, call.template operands<1>(i)), status);
}

// Where the real elements of the block at i end; only a padded tail ends early.
template <int Width, class C> size_t blockEnd(const C& call, size_t i) {
    return call.len - i < Width ? call.len : i + Width;
}

// ---- What becomes of a refused block ----

// The formula serves every input.
struct NeverRefused {
    template <class M, int Width, class C> static void redo(const C&, size_t, Status&) {}
};

// Every element goes to the special routine, so the ordinary ones may differ from what the formula gives them.
struct RedoBlock {
    template <class M, int Width, class C> static void redo(const C& call, size_t i, Status& status) {
        for (const size_t end = blockEnd<Width>(call, i); i < end; ++i) runSpecial<M>(call, i, status);
    }
};

// Each element is tested again on its own, and only the refused ones go to the special routine.
struct RedoLanes {
    template <class M, int Width, class C> static void redo(const C& call, size_t i, Status& status) {
        for (const size_t end = blockEnd<Width>(call, i); i < end; ++i) {
            if (!tryBlock<M, 1>(call, i)) runSpecial<M>(call, i, status);
        }
    }
};

// The same results, but from the vector formula run on all lanes, with the refused ones then overwritten: faster
// where refusals are common, at the price of the flags that the discarded lanes raise.
struct PatchLanes {
    template <class M, int Width, class C> static void redo(const C& call, size_t i, Status& status) {
        constexpr int lanes = detail::lanesFor<M, Width>();
        for (const size_t end = blockEnd<Width>(call, i); i < end; i += lanes) {
            const auto x = tabulate<lanes>([&](size_t k) { return call.template operands<1>(i + k); });
            const unsigned refused = storeAttempt<M, lanes>(call, i);
            for (size_t k = 0; k < lanes && i + k < end; ++k) {
                if ((refused >> k & 1) == 0) continue;
                call.finish(i + k, std::apply([](auto... v) { return M::special(v...); }, x[k]), status);
            }
        }
    }

private:
    template <class M, int N, class C> [[gnu::flatten]] static unsigned storeAttempt(const C& call, size_t i) {
        const auto attempt = detail::attemptOf<M>(call.template operands<N>(i));
        call.store(i, attempt.value);
        return laneBits(attempt.refused);
    }
};

// The block is computed by secondFormula(x...), which serves every input. If the member has warning(x...), that names
// each element's warning, and each is reported once, in index order, when the block is stored; in a whole block, those
// equal to the member's reportedLast, if it has one, come after all the others.
struct SecondFormula {
    template <class M, int Width, class C> [[gnu::flatten]] static void redo(const C& call, size_t i, Status& status) {
        constexpr int lanes = detail::lanesFor<M, Width>();
        const auto warningOf = []([[maybe_unused]] auto... x) -> NuxStatus {
            if constexpr (requires { M::warning(x...); }) return M::warning(x...);
            else return statusOk;
        };
        const size_t count = blockEnd<Width>(call, i) - i;
        std::array<NuxStatus, Width> warnings{};
        for (size_t k = 0; k < count; ++k) warnings[k] = std::apply(warningOf, call.template operands<1>(i + k));
        for (size_t k = i; k < i + count; k += lanes) {
            call.store(k,
                       std::apply([](auto... x) { return M::secondFormula(x...); }, call.template operands<lanes>(k)));
        }
        const auto deferred = [&]([[maybe_unused]] NuxStatus warning) {
            if constexpr (requires { M::reportedLast; }) return count == Width && warning == M::reportedLast;
            else return false;
        };
        for (const NuxStatus warning : warnings) {
            if (!deferred(warning)) status.report(warning);
        }
        for (const NuxStatus warning : warnings) {
            if (deferred(warning)) status.report(warning);
        }
    }
};

// ---- What becomes of the elements after the last whole block ----

// Each is a block of its own, with the formula in scalar form.
struct ScalarTail {
    template <class M, int Width, class Refusal, class C> static void run(const C& call, size_t i, Status& status) {
        for (; i < call.len; ++i) {
            if (!tryBlock<M, 1>(call, i)) Refusal::template redo<M, 1>(call, i, status);
        }
    }
};

// All go to the special routine.
struct SpecialTail {
    template <class M, int Width, class Refusal, class C> static void run(const C& call, size_t i, Status& status) {
        for (; i < call.len; ++i) runSpecial<M>(call, i, status);
    }
};

// They are padded to a whole block.
struct PaddedTail {
    template <class M, int Width, class Refusal, class... Args>
    static void run(const Call<Args...>& call, size_t i, Status& status) {
        PaddedBlock<Width, Args...> block(call, i);
        const Call<Args...> local = block.local();
        if (acceptedBlocks<M, Width>(Call<Args...>{local.args, Width}, 0) == 0) {
            Refusal::template redo<M, Width>(local, 0, status);
        }
        block.copyResults();
    }
};

// ---- The loops ----

template <int Width, class Refusal = NeverRefused, class Tail = ScalarTail> struct Blocks {
    template <class M, class C> static void run(const C& call, Status& status, size_t i = 0) {
        while (call.len - i >= Width) {
            i = acceptedBlocks<M, Width>(call, i);
            if (call.len - i < Width) break;
            Refusal::template redo<M, Width>(call, i, status);
            i += Width;
        }
        if (i < call.len) Tail::template run<M, Width, Refusal>(call, i, status);
    }
};

// No vector path: element(x...) computes each element in turn, as a value or an Element.
struct EveryElement {
    template <class M, class C> static void run(const C& call, Status& status) {
        for (size_t i = 0; i < call.len; ++i) {
            call.finish(i, std::apply([](auto... x) { return M::element(x...); }, call.template operands<1>(i)),
                        status);
        }
    }
};

// For a single IEEE operation on real arrays, where memory sets the pace. The blocks start where the destination is
// aligned. A destination that overlaps a source in part gets no blocks, so each result is stored before the next
// operands are read.
struct Streaming {
    template <class M, class C> static void run(const C& call, Status& status) {
        const auto* dst = std::get<C::sources>(call.args);
        constexpr size_t size = sizeof(*dst);
        const auto address = reinterpret_cast<std::uintptr_t>(dst);

        bool overlaps = false;
        unrolled<C::sources>([&](auto k) {
            const auto source = reinterpret_cast<std::uintptr_t>(std::get<k>(call.args));
            const size_t distance = source > address ? source - address : address - source;
            overlaps = overlaps || (distance != 0 && distance / size < call.len);
        });

        const size_t unaligned = (0 - address) % 16 / size;
        const size_t singly = overlaps || unaligned > call.len ? call.len : unaligned;
        for (size_t i = 0; i < singly; ++i) tryBlock<M, 1>(call, i);
        Blocks<64 / size>::template run<M>(call, status, singly);
    }
};

} // namespace nux
