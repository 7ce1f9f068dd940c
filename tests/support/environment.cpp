#include "support/environment.h"

#include "frame/modes.h"

namespace nux::test {

std::ostream& operator<<(std::ostream& out, Environment environment) {
    return out << std::hex << "MXCSR modes 0x" << environment.sse << ", x87 modes 0x" << environment.x87 << std::dec;
}

Outcome callUnder(Environment environment, const Member& member, const Arrays& arrays, int32_t len) {
    constexpr unsigned flags = 0x3F;
    const uint32_t ownMxcsr = readMxcsr();
    const uint16_t ownControl = readX87Control();
    const uint32_t mxcsr = 0x1F80 | environment.sse;
    const auto control = uint16_t(0x007F | environment.x87);

    asm volatile("fnclex" : : : "memory");
    writeX87Control(control);
    writeMxcsr(mxcsr);
    const NuxStatus status = member.call(arrays, len);
    const uint32_t mxcsrAfter = readMxcsr();
    struct {
        uint32_t control, status, tags, pointers[4];
    } x87;
    asm volatile("fnstenv %0" : "=m"(x87) : : "memory");
    writeMxcsr(ownMxcsr);
    writeX87Control(ownControl);

    return {.status = status,
        .sseFlags = mxcsrAfter & flags,
        .x87Flags = x87.status & flags,
        .modesKept = (mxcsrAfter & ~flags) == mxcsr && uint16_t(x87.control) == control,
        .x87StackEmpty = uint16_t(x87.tags) == 0xFFFF};
}

} // namespace nux::test
