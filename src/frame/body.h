// What the dispatch table and the families agree on: the argument forms, and the name of a member's body.
#pragma once

#include "nuxka.h"

namespace nux {

// The arguments before len: sources, a value if there is one, destinations.
template <class... Args> struct Form {
    using Arguments = Form;
};

template <class T> using Unary = Form<const T*, T*>;
template <class T> using Binary = Form<const T*, const T*, T*>;
template <class T> using WithValue = Form<const T*, T, T*>;
template <class T> using TwoResults = Form<const T*, T*, T*>;
template <class T> using ToReal = Form<const T*, decltype(T::re)*>;
template <class T> using FromReal = Form<const decltype(T::re)*, T*>;

// A member derives from its form, and its family's file ends with `template struct Body<Member>;`.
template <class Member, class Arguments = typename Member::Arguments> struct Body;

template <class Member, class... Args> struct Body<Member, Form<Args...>> {
    static NuxStatus NUX_CALL run(Args... args, int32_t len);
};

} // namespace nux
