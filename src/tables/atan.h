// Written by tools/tablegen/atan.cpp; run ./dev tables after changing that.
#pragma once

#include <cstdint>

namespace nux {

// {w, hi, lo} with hi + lo = atan w, for the slopes w = k/2. The last band is the vertical: {1, pi/2}.
alignas(64) inline constexpr double atan2BandTable_64f[5][3] = {
    {0x0p+0, 0x0p+0, 0x0p+0},
    {0x1p-1, 0x1.dac670561bb4fp-2, 0x1.a2b7f222f65e2p-56},
    {0x1p+0, 0x1.921fb54442d18p-1, 0x1.1a62633145c07p-55},
    {0x1.8p+0, 0x1.f730bd281f69bp-1, 0x1.007887af0cbbdp-56},
    {0x1p+0, 0x1.921fb54442d18p+0, 0x1.1a62633145c07p-54},
};

} // namespace nux
