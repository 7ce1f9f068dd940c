// The body that every member shares: argument checks, mode guard, the member's loop, the status.
// A family includes this header and gets the lane types and the frame with it.
#pragma once

#include "frame/body.h"
#include "frame/loops.h"
#include "frame/modes.h"
#include "simd/arithmetic.h"

namespace nux {

namespace detail {

template <class Arg> bool isNull(const Arg& arg) {
    if constexpr (std::is_pointer_v<Arg>) return arg == nullptr;
    else return false;
}

// Never inlined, so that none of the arithmetic can be moved out from under the guard.
template <class Member, class C> [[gnu::noinline]] NuxStatus runLoop(const C& call) {
    Status status;
    Member::Loop::template run<Member>(call, status);
    return status.code();
}

} // namespace detail

template <class Member, class... Args> NuxStatus NUX_CALL Body<Member, Form<Args...>>::run(Args... args, int32_t len) {
    if (len <= 0) return statusSizeError;
    if ((detail::isNull(args) || ...)) return statusNullPointer;
    const ModeGuard<Member::modes> guard;
    return detail::runLoop<Member>(Call<Args...>{{args...}, size_t(len)});
}

} // namespace nux
