// Fractional powers of two for the 80-bit exponential and hyperbolic functions.
#include "tablegen.h"

namespace tablegen {
namespace {

void fill(TableFile& file) {
    file.add("exp2HiLoTableExt", "Entry j + 128 is {hi, lo} with hi + lo = 2^(j/256); hi has 32 bits.", 257, [](int k) {
        const Real power = exp2(Real(k - 128) / 256);
        return doublePair(power, nearestAt(power, 32));
    });
}

const Header header("exp_ext", fill);

} // namespace
} // namespace tablegen
