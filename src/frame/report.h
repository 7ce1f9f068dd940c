// Warnings: how a special element reaches the call's status and the thread's exception flags.
#pragma once

#include "nuxka.h"

namespace nux {

// The result of a special routine: the value, and the warning if it has one.
template <class T> struct Element {
    T value;
    NuxStatus warning = statusOk;
};

// Raises the MXCSR flag that belongs to a warning, by an operation that traps if the caller has unmasked it.
// Any other code raises nothing.
void signalFpException(NuxStatus code);

// The status of a call: the warning reported last.
class Status {
public:
    void report(NuxStatus warning) {
        if (warning == statusOk) return;
        code_ = warning;
        signalFpException(warning);
    }

    NuxStatus code() const { return code_; }

private:
    NuxStatus code_ = statusOk;
};

} // namespace nux
