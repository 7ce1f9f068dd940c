// The exported entries. Each is one indirect jump through its slot of nuxEntryTable, so the body finds the caller's
// arguments and return address in place. Written in assembly so that this holds in every build type.

        .text
        .set    slot, 0

        .macro  entry name
        .balign 8
#ifdef _WIN32
        .globl  _\name
        .def    _\name; .scl 2; .type 32; .endef
_\name: jmp     *_nuxEntryTable + 4 * slot
#else
        .globl  \name
        .type   \name, @function
\name:  jmp     *nuxEntryTable + 8 * slot(%rip)
        .size   \name, . - \name
#endif
        .set    slot, slot + 1
        .endm

#define NUX_EXPORT(name, form, member) entry name
#include "frame/exports.def"

#ifndef _WIN32
        .section .note.GNU-stack, "", @progbits
#endif
