// Fractional powers of two, for every family that rebuilds an exponential.
#include "tablegen.h"

#include <bit>

namespace tablegen {
namespace {

Real power(int j, int n) { return exp2(Real(j) / n); }

void fill(TableFile& file) {
    // Here lo is a relative correction, not an addend: the power is hi + hi lo. Since hi is
    // rounded down, lo is not negative.
    file.add("exp2FracHiLo128_32f", "{hi, lo} with hi (1 + lo) = 2^(j/128); hi is rounded toward zero.", 128,
             [](int j) {
                 const Real hi = truncatedAt(power(j, 128), 24);
                 return std::array{toFloat(hi), toFloat(power(j, 128) / hi - 1)};
             });
    file.add("exp2FracHiLo64_64f", "{hi, lo} with hi (1 + lo) = 2^(j/64); hi is rounded to nearest.", 64, [](int j) {
        const Real hi = nearestAt(power(j, 64), 53);
        return std::array{toDouble(hi), toDouble(power(j, 64) / hi - 1)};
    });
    // The mask may drop the exponent since each of these powers lies in [1, 2) and so has the same
    // one. For j = 64, sqrt 2 is 0x3FB504F3 and the entry is 0x3504F3.
    file.add("exp2FracMant128_32f", "The fraction field of 2^(j/128), to be joined to the pattern of a power of two.",
             128, [](int j) { return std::bit_cast<uint32_t>(toFloat(power(j, 128))) & 0x007FFFFF; });
    file.add("exp2FracMant128_64f", "The same in double precision.", 128,
             [](int j) { return std::bit_cast<uint64_t>(toDouble(power(j, 128))) & 0x000FFFFFFFFFFFFF; });
    // Without the remainder, entry 128 would be 2 instead of 1.
    file.add("exp2Table128_64f", "2^(j/128). Entry 128 repeats entry 0, for the mirrored index 128 - j.", 129,
             [](int j) { return toDouble(power(j % 128, 128)); });
    file.add(
        "exp2HiLoTable64_64f",
        "{hi, lo} with hi + lo = 2^(j/64); hi has 45 bits. Entry 64 repeats entry 0, for the mirrored index 64 - j.",
        65, [](int j) { return doublePair(power(j % 64, 64), truncatedAt(power(j % 64, 64), 45)); });
    // A product of two such hi parts has at most 52 bits and is exact in a double. Rounding to
    // nearest lets lo be negative.
    file.add("exp2HiLoTable128_64f", "{hi, lo} with hi + lo = 2^(j/128); hi has 26 bits.", 128,
             [](int j) { return doublePair(power(j, 128), nearestAt(power(j, 128), 26)); });
    // Entry 64 is exactly 1, and the powers run from 2^(-1/2) to 2^(63/128).
    file.add("exp2CentredTable128_64f", "{hi, lo} with hi + lo = 2^((j - 64)/128); hi has 32 bits.", 128,
             [](int j) { return doublePair(power(j - 64, 128), truncatedAt(power(j - 64, 128), 32)); });
}

const Header header("exp2", fill);

} // namespace
} // namespace tablegen
