// The base-2 logarithm and exponential of the double-precision powers.
#include "tablegen.h"

namespace tablegen {
namespace {

// Builds two logarithm tables and one exponential table of double pairs, taking each logarithm
// from the already rounded r, so that rounding r adds no error to it.
std::array<double, 3> log2Row(int j, int cells) {
    const Real shortInvLn2 = truncatedAt(1 / mpfr::const_log2(), 23);
    const Real r = nearestAt(shortInvLn2 / (1 + Real(j) / cells), 23);
    // Both ends come out as exactly zero: j = 0 gives r = L and log2(1) = 0, and j = cells gives r
    // = L/2 and log2(2) - 1 = 0.
    const Real t = log2(shortInvLn2 / r) - (2 * j >= cells ? 1 : 0);
    const auto [hi, lo] = doublePair(t, truncatedAt(nearestAt(t, 53), 21));
    return {toDouble(r), hi, lo};
}

void fill(TableFile& file) {
    file.add("powLog2Table65_64f",
             "{r, hi, lo}: r = L/(1 + j/64) in 23 bits, for L = 1/ln2 in 23 bits; hi + lo = log2(L/r), less 1 in the "
             "upper half; hi has 21 bits.",
             65, [](int j) { return log2Row(j, 64); });
    file.add("powLog2Table1025_64f", "The same for 1 + j/1024.", 1025, [](int j) { return log2Row(j, 1024); });
    file.add("powExp2Table128_64f", "{hi, lo} with hi + lo = 2^(j/128); hi is the nearest double.", 128, [](int j) {
        const Real power = exp2(Real(j) / 128);
        return doublePair(power, nearestAt(power, 53));
    });
}

const Header header("pow", fill);

} // namespace
} // namespace tablegen
