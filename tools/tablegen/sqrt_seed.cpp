// The seeds of the 80-bit square root.
#include "tablegen.h"

namespace tablegen {
namespace {

void fill(TableFile& file) {
    file.add("sqrtSeedTable", "1/sqrt(m) in 11 bits, for m in 256 equal steps from 1 to 2 and 256 more from 2 to 4.",
             513, [](int i) {
                 const Real m = i <= 256 ? 1 + Real(i) / 256 : Real(i) / 128;
                 return toDouble(nearestAt(1 / sqrt(m), 11));
             });
}

const Header header("sqrt_seed", fill);

} // namespace
} // namespace tablegen
