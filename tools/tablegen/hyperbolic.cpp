// The tables of Sinh and Cosh.
#include "tablegen.h"

namespace tablegen {
namespace {

// Negative j is allowed and gives the reciprocal powers.
Real power(int j) { return exp2(Real(j) / 64); }

void fill(TableFile& file) {
    file.add("exp2PairTable64_32f", "{2^(j/64), 2^(-j/64)}.", 64,
             [](int j) { return std::array{toFloat(power(j)), toFloat(power(-j))}; });
    file.add("exp2PairHiLoTable64_32f", "{hi, lo} of 2^(j/64), then of 2^(-j/64); each hi has 18 bits.", 64, [](int j) {
        // Each power is split from its own exact value, so neither pair inherits the rounding of
        // the other. Truncation keeps both lo parts from being negative.
        const auto up = floatPair(power(j), truncatedAt(power(j), 18));
        const auto down = floatPair(power(-j), truncatedAt(power(-j), 18));
        return std::array{up[0], up[1], down[0], down[1]};
    });
    // Row 0 is exactly {1, 0}; the last row is for 3/32.
    file.add("coshSinhTable32_64f", "{cosh(j/32), sinh(j/32)}, below 1/8.", 4,
             [](int j) { return std::array{toDouble(cosh(Real(j) / 32)), toDouble(sinh(Real(j) / 32))}; });
}

const Header header("hyperbolic", fill);

} // namespace
} // namespace tablegen
