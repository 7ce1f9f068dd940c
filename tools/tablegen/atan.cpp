// The bands of the double-precision arc tangents.
#include "tablegen.h"

namespace tablegen {
namespace {

void fill(TableFile& file) {
    file.add("atan2BandTable_64f",
             "{w, hi, lo} with hi + lo = atan w, for the slopes w = k/2. The last band is the vertical: {1, pi/2}.", 5,
             [](int k) {
                 // Band 4 has no finite slope, so it is set apart: its w is stored as 1 and its
                 // angle is pi/2 outright. Bands 0 to 3 have w = 0, 0.5, 1 and 1.5.
                 const bool vertical = k == 4;
                 const Real w = vertical ? 1 : k / 2.0;
                 const Real angle = vertical ? mpfr::const_pi() / 2 : atan(w);
                 const auto [hi, lo] = doublePair(angle, nearestAt(angle, 53));
                 return std::array{toDouble(w), hi, lo};
             });
}

const Header header("atan", fill);

} // namespace
} // namespace tablegen
