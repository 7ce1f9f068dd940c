// Cube roots at the centres of 32 cells of [1, 2).
#include "tablegen.h"

namespace tablegen {
namespace {

// The cells are 1/32 wide, so their centres run from 1 + 1/64 to 1 + 63/64.
Real centre(int j) { return 1 + Real(2 * j + 1) / 64; }
// The row number carries both indices: row 70 has k = 2 and j = 6, and gives cbrt(4 (1 + 13/64)).
Real root(int row) { return cbrt(ldexp(centre(row % 32), row / 32)); }
std::array<double, 2> truncatedPair(const Real& x) { return doublePair(x, truncatedAt(x, 53)); }

void fill(TableFile& file) {
    file.add("cbrtRecipTable_64f", "-1/c for c = 1 + (2j + 1)/64.", 32, [](int j) { return toDouble(-1 / centre(j)); });
    file.add("cbrtCellTableHiLo_64f", "Row 32 k + j: {hi, lo} with hi + lo = cbrt(2^k c); hi is rounded toward zero.",
             96, [](int row) { return truncatedPair(root(row)); });
    file.add("invCbrtCellTableHiLo_64f", "The same for 1/cbrt(2^k c).", 96,
             [](int row) { return truncatedPair(1 / root(row)); });
}

const Header header("cbrt", fill);

} // namespace
} // namespace tablegen
