// Reciprocals and their logarithms over [1, 2), shared by the real and the complex families.
#include "tablegen.h"

namespace tablegen {
namespace {

// The fraction is 1/(1 + (k + 1/2)/256) with both parts doubled. k = 0 gives 2044/2048 and k = 255
// gives 1025/2048, so r stays between 1/2 and 1 and its logarithm is not 0.
Real shortReciprocal(int k) { return nearestMultiple(Real(512) / (513 + 2 * k), -11); }

void fill(TableFile& file) {
    file.add("lnRecipTable257", "{ln c, 1/c} for c = 1 + j/256.", 257, [](int j) {
        const Real c = 1 + Real(j) / 256;
        return std::array{toDouble(log(c)), toDouble(1 / c)};
    });
    // 11 bits fit a float, so the stored r is exact, and the two tables below take the logarithm
    // of the same number.
    file.add("logRecipTable", "r, the reciprocal of 1 + (k + 1/2)/256 in 11 bits.", 256,
             [](int k) { return toFloat(shortReciprocal(k)); });
    file.add("logRecipLnTable", "{hi, lo} with hi + lo = -ln r, for r from logRecipTable; hi has 40 bits.", 256,
             [](int k) {
                 const Real ln = -log(shortReciprocal(k));
                 return doublePair(ln, nearestAt(ln, 40));
             });
    file.add("logRecipLnTableB", "The same with hi cut to 21 bits.", 256, [](int k) {
        const Real ln = -log(shortReciprocal(k));
        return doublePair(ln, truncatedAt(ln, 21));
    });
}

const Header header("log_recip", fill);

} // namespace
} // namespace tablegen
