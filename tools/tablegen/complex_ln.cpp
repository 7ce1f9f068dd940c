// Short reciprocals of 1 + j/64 and their logarithms, for the vector paths of the complex Ln.
#include "tablegen.h"

namespace tablegen {
namespace {

// The result is a multiple of 2^-digits: with 8 digits, j = 1 gives 252/256. The ends are exact, 1
// for j = 0 and 1/2 for j = 64.
Real reciprocal(int j, int digits) { return nearestMultiple(Real(64) / (64 + j), -digits); }

void fill(TableFile& file) {
    file.add("logRecipLnTable65_32f",
             "{hi, lo, r}: r is 1/(1 + j/64) in 8 bits, hi + lo = -ln r, and 2^14 hi is whole.", 65, [](int j) {
                 const Real r = reciprocal(j, 8);
                 // The logarithm is that of the rounded r, not of 1 + j/64, so the rounding of r
                 // adds no error to the pair. Taking log(1 / r) instead of -log(r) gives +0 for r
                 // = 1.
                 const Real ln = log(1 / r);
                 const auto [hi, lo] = floatPair(ln, truncatedMultiple(ln, -14));
                 return std::array{hi, lo, toFloat(r)};
             });
    file.add("lnRecipTable_64fc_A50",
             "{r, hi, lo}: r is 1/(1 + j/64) in 11 bits, hi + lo = -ln r, and 2^42 hi is whole.", 65, [](int j) {
                 const Real r = reciprocal(j, 11);
                 const Real ln = log(1 / r);
                 const auto [hi, lo] = doublePair(ln, nearestMultiple(ln, -42));
                 return std::array{toDouble(r), hi, lo};
             });
}

const Header header("complex_ln", fill);

} // namespace
} // namespace tablegen
