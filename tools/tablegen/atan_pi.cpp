// The angles behind the 80-bit arc tangents.
#include "tablegen.h"

namespace tablegen {
namespace {

// The path climbs the right side, crosses the top and descends the left: i = 128 is the corner
// (128, 128), i = 256 is (0, 128), i = 384 is (-128, 128), and i = 512 gives pi.
Real angle(int i) {
    if (i <= 128) return atan2(Real(i), Real(128));
    if (i <= 384) return atan2(Real(128), Real(256 - i));
    return atan2(Real(512 - i), Real(-128));
}

void fill(TableFile& file) {
    file.add("atanPiTable",
             "{hi, lo} of the angle i steps along a square from (128, 0) over the top to (-128, 0); hi has 32 bits.",
             513, [](int i) { return doublePair(angle(i), nearestAt(angle(i), 32)); });
}

const Header header("atan_pi", fill);

} // namespace
} // namespace tablegen
