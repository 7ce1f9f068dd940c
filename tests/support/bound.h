// What a suffix promises.
#pragma once

#include "support/catalogue.h"

#include <cmath>

namespace nux::test {

inline long double smallestNormalOf(const Member& member) { return member.single ? 0x1p-126L : 0x1p-1022L; }
inline long double overflowThresholdOf(const Member& member) { return member.single ? 0x1p128L : 0x1p1024L; }

// The unit in the last place of a result of this magnitude.
inline long double ulpAt(const Member& member, long double magnitude) {
    const int exponent = std::ilogb(std::fmax(magnitude, smallestNormalOf(member)));
    return std::ldexp(1.0L, exponent - (member.single ? 23 : 52));
}

inline bool isFullTier(const Member& member) { return member.tier == 24 || member.tier == 53; }

// One ulp for A24 and A53, a relative 2^-N for the other tiers. A subnormal result may be off by one unit more.
inline long double suffixBoundAt(const Member& member, long double magnitude) {
    if (member.tier == 0) return 0;
    return isFullTier(member) ? ulpAt(member, magnitude) : std::ldexp(magnitude, -member.tier);
}

inline long double subnormalSlackAt(const Member& member, long double magnitude) {
    return magnitude < smallestNormalOf(member) ? ulpAt(member, 0) : 0;
}

} // namespace nux::test
