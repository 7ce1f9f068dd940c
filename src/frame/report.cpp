// Each flag is raised by the plainest operation that has it, done in SSE2 so that it lands in the MXCSR.
#include "frame/report.h"

#include "simd/arithmetic.h"

namespace nux {

void signalFpException(NuxStatus code) {
    constexpr double tiny = f64(0x0010000000000001);
    switch (code) {
    case statusDomain: return discard(opaque(0.0) / opaque(0.0));
    case statusSingularity: return discard(1.0 / opaque(0.0));
    case statusOverflow: return discard(opaque(largest<double>) * largest<double>);
    case statusUnderflow: return discard(opaque(tiny) * tiny);
    default: return;
    }
}

} // namespace nux
