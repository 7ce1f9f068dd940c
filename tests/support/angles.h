// Angles next to multiples of pi/2, where a sine or a cosine shows every flaw of the reduction.
#pragma once

#include "support/random.h"

#include <array>

namespace nux::test {

// Within a few ulp of a multiple below the limit, with either sign.
inline double nearQuarterTurn(Random& r, double limit) {
    constexpr double halfPi = 0x1.921fb54442d18p0;
    const double multiple = double(int64_t(r.logUniform(1, limit / halfPi))) * halfPi;
    const double nearby = multiple * (1 + r.integer(-2, 2) * r.pick(0x1p-24, 0x1p-53));
    return r.sign() * nearby;
}

// From continued fractions: for each method of reduction, the values of its range that come closest to an odd multiple.
// Twice each is as hard for the even multiples.
inline constexpr std::array hardestFloatAngles{
    0x1.f9cbe2p7, 0x1.17cc5p11, 0x1.9a48dep15, 0x1.4ac55cp21, 0x1.4665d2p25, 0x1.f37c8ap95};
inline constexpr std::array hardestDoubleAngles{0x1.6c6cbc45dc8dep5, 0x1.5a4fbea3a16b6p13, 0x1.67e57cdd4dc54p15,
    0x1.39c6fd67805a7p18, 0x1.b951f1572eba5p23, 0x1.6ac5b262ca1ffp849};

} // namespace nux::test
