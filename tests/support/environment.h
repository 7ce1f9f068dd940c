// The floating-point state around a call, set and read in the registers themselves: the C library's functions would
// merge the two units.
#pragma once

#include "support/catalogue.h"

#include <cstdint>

namespace nux::test {

// The caller's modes. All exceptions are masked.
struct Environment {
    uint32_t sse = 0;      // rounding, flush-to-zero and denormals-are-zero, as MXCSR bits
    uint16_t x87 = 0x0300; // precision and rounding, as control-word bits

    constexpr Environment operator|(Environment other) const {
        return {sse | other.sse, uint16_t((x87 & other.x87 & 0x0300) | ((x87 | other.x87) & 0x0C00))};
    }
};

constexpr Environment roundingDown{0x2000, 0x0700};
constexpr Environment roundingUp{0x4000, 0x0B00};
constexpr Environment roundingTowardZero{0x6000, 0x0F00};
constexpr Environment flushToZero{0x8000};
constexpr Environment denormalsAreZero{0x0040};
constexpr Environment x87At53Bits{0, 0x0200}; // as Windows programs usually start
constexpr Environment x87At24Bits{0, 0x0000};

inline constexpr std::array unusualEnvironments{roundingDown, roundingUp, roundingTowardZero, flushToZero, x87At53Bits,
    roundingDown | flushToZero | denormalsAreZero, denormalsAreZero, x87At24Bits};

std::ostream& operator<<(std::ostream& out, Environment environment);

// The exception flags, which stand in the same bits of the MXCSR and of the x87 status word.
enum Flag : unsigned { invalid = 0x01, divideByZero = 0x04, overflow = 0x08, underflow = 0x10, inexact = 0x20 };

struct Outcome {
    NuxStatus status;
    unsigned sseFlags, x87Flags; // all clear before the call
    bool modesKept;
    bool x87StackEmpty;
};

Outcome callUnder(Environment environment, const Member& member, const Arrays& arrays, int32_t len);

} // namespace nux::test
