// The loop that a caller would write without this library. The benchmark times it, and the sweep screens with it.
#pragma once

#include "support/catalogue.h"

namespace nux::test {

struct Baseline {
    enum class Kind {
        function,   // one call of the C library's scalar function an element
        expression, // the C library has no such function: a scalar expression, or a few calls
        vectorised, // an operator, in a loop that the compiler vectorises
        none
    };
    Kind kind;
    Routine call;
};

Baseline baselineOf(const Member& member);

} // namespace nux::test
