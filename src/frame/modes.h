// The floating-point modes that a member asks for, and the guard that holds them for one call.
#pragma once

#include <cstdint>

namespace nux {

struct Modes {
    std::uint32_t sseField = 0; // the MXCSR bits that must have the value below
    std::uint32_t sseValue = 0;
    std::uint16_t x87Value = 0; // precision and rounding of the x87 control word; 0 leaves the word alone
    bool keepsFlags = false;    // put back only sseField, not the caller's whole MXCSR with its flags

    constexpr Modes operator|(Modes other) const {
        return {sseField | other.sseField, sseValue | other.sseValue, std::uint16_t(x87Value | other.x87Value),
                keepsFlags || other.keepsFlags};
    }
};

constexpr Modes callersModes{};

// A rounding direction, with flush-to-zero off. If the MXCSR has to change, the flags raised in the call are lost.
constexpr Modes roundToNearest{.sseField = 0xE000, .sseValue = 0x0000};
constexpr Modes roundDown{.sseField = 0xE000, .sseValue = 0x2000};
constexpr Modes roundUp{.sseField = 0xE000, .sseValue = 0x4000};
constexpr Modes roundTowardZero{.sseField = 0xE000, .sseValue = 0x6000};

// Round to nearest and nothing more: flush-to-zero stays the caller's, and raised flags stay raised.
constexpr Modes onlyRoundToNearest{.sseField = 0x6000, .keepsFlags = true};

// Denormals-are-zero off.
constexpr Modes readSubnormals{.sseField = 0x0040};

// The x87 rounds to nearest, to 53 or to 64 bits.
constexpr Modes x87Double{.x87Value = 0x0200};
constexpr Modes x87Extended{.x87Value = 0x0300};

inline std::uint32_t readMxcsr() {
    std::uint32_t word;
    asm volatile("stmxcsr %0" : "=m"(word) : : "memory");
    return word;
}

inline void writeMxcsr(std::uint32_t word) { asm volatile("ldmxcsr %0" : : "m"(word) : "memory"); }

inline std::uint16_t readX87Control() {
    std::uint16_t word;
    asm volatile("fnstcw %0" : "=m"(word) : : "memory");
    return word;
}

inline void writeX87Control(std::uint16_t word) { asm volatile("fldcw %0" : : "m"(word) : "memory"); }

// Loading a control register is slow, so each is written only if the caller's value will not do.
// The compiler may move arithmetic across a guard: keep that arithmetic in a function that is not inlined, or pass
// its operands and its result through opaque().
template <Modes Wanted> class ModeGuard {
public:
    ModeGuard() {
        if constexpr (Wanted.sseField != 0) mxcsr_ = readMxcsr();
        if constexpr (Wanted.x87Value != 0) x87Control_ = readX87Control();
        if (sseDiffers()) writeMxcsr((mxcsr_ & ~Wanted.sseField) | Wanted.sseValue);
        if (x87Differs()) writeX87Control((x87Control_ & ~x87Field) | Wanted.x87Value);
    }

    ~ModeGuard() {
        if (x87Differs()) writeX87Control(x87Control_);
        if (sseDiffers()) {
            writeMxcsr(Wanted.keepsFlags ? (readMxcsr() & ~Wanted.sseField) | (mxcsr_ & Wanted.sseField) : mxcsr_);
        }
    }

    ModeGuard(const ModeGuard&) = delete;
    ModeGuard& operator=(const ModeGuard&) = delete;

private:
    static constexpr std::uint16_t x87Field = 0x0F00;

    bool sseDiffers() const { return (mxcsr_ & Wanted.sseField) != Wanted.sseValue; }
    bool x87Differs() const { return Wanted.x87Value != 0 && (x87Control_ & x87Field) != Wanted.x87Value; }

    std::uint32_t mxcsr_ = 0;
    std::uint16_t x87Control_ = 0;
};

} // namespace nux
