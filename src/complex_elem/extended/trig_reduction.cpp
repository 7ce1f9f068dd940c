// Payne and Hanek's reduction: a * 4/pi modulo 8, from the few 31-bit pieces of 2/pi that matter at a's exponent. With
// a in two halves of 32 bits every product is exact, and those that are multiples of 8 are never formed.
#include "complex_elem/extended/trig_reduction.h"

#include "tables/trig_ext.h"

namespace nux::octants {
namespace {

Extended withoutLowBits(Extended x, int count) {
    return fromFields(signAndExponentOf(x), significandOf(x) >> count << count);
}

// a + b less a multiple of 8, where the sum is so large that its top 40 bits are one.
HiLo<Extended> sumWithoutTop(Extended a, Extended b) {
    const auto [sum, error] = fastTwoSum(a, b);
    return {sum - withoutLowBits(error + sum, 24), error};
}

} // namespace

Reduced reduceTrigArgLargeExt(Extended a) {
    const Extended y = a * 0x1p-217L; // the pieces add up to 2^217 * 4/pi
    const Extended yh = withoutLowBits(y, 32);
    const Extended yl = y - yh;

    const int offset = exponentOf(a) - 34;
    const Extended* piece = trigTwoOverPiBitsExt + offset / 31;
    HiLo<Extended> carried{0, 0};
    if (offset % 31 >= 17) {
        carried = sumWithoutTop(piece[0] * yl, piece[1] * yh);
        ++piece;
    }

    const Extended first = carried.hi + piece[0] * yl;
    const Extended sum = first + piece[1] * yh;
    const Extended error = piece[1] * yh + ((first + carried.lo) - sum);
    const Extended estimate = ((sum + error) + piece[1] * yl) + piece[2] * yh; // at least 1, as no piece is small
    const uint32_t n = integerPart(estimate);
    const Extended whole = withoutLowBits(estimate, 63 - exponentOf(estimate));

    Extended fraction = (error + (sum - whole)) - int(n & 1);
    for (int i = 1; i < 4; ++i) fraction = (fraction + piece[i] * yl) + piece[i + 1] * yh;
    const auto term = [&](int i) { return piece[i] * yl + piece[i + 1] * yh; };
    const auto [fh, fl] = fastTwoSum((fraction + term(4)) + term(5), term(6));

    constexpr Extended quarterPiHi = fiveParts[0];
    constexpr Extended quarterPiLo = f64(0x3DC0B4611A626331);
    return {n + (n & 1), splitByScaling<12>(fh * quarterPiHi + (fl * quarterPiHi + (fl + fh) * quarterPiLo))};
}

} // namespace nux::octants
