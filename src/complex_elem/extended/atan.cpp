// atan x in the 80-bit format: a series below 2^-7, and pi/2 less a series in 1/|x| from 2^11 on. In between, with b
// the multiple of 1/128 nearest to a = |x| or to 1/a:
//
//   atan a = atan b + atan((a - b)/(1 + a b))            for a < 1
//   atan a = (pi/2 - atan b) + atan((a b - 1)/(a + b))   otherwise
#include "complex_elem/extended/atan2.h"
#include "complex_elem/extended/inverses.h"
#include "complex_elem/extended/series.h"
#include "tables/atan_pi.h"

namespace nux {
namespace {

constexpr series::OddNearZero nearZero{{f80(0x3FFB, 0xE38521D9D93223AC), f80(0xBFFC, 0x9249247C9586E873),
                                        f80(0x3FFC, 0xCCCCCCCCCC9BA8E3), f80(0xBFFD, 0xAAAAAAAAAAAAAA90)},
                                       {f80(0x3FFC, 0xCCCCCBBA83A9592E), f80(0xBFFD, 0xAAAAAAAAAAAA5CAB)},
                                       {f80(0xBFFD, 0xAAAAAAAAA2AAAAAB)}};

// The angle of the table's row, plus atan(n/d). The heads have about 15 bits.
Extended beyondRow(uint32_t row, HiLo<Extended> n, HiLo<Extended> d) {
    const Extended inverse = 1 / (d.hi + d.lo);
    const auto [inverseHi, inverseLo] = splitByScaling<48>(inverse);
    const Extended excess = (d.hi * inverse + (d.lo * inverse - 1)) * inverse;
    const Extended qh = inverseHi * n.hi;
    const Extended ql = n.lo * inverse + (inverseLo - excess) * n.hi;
    const Extended q = ql + qh;

    const auto [hi, lo] = splitByScaling<32>(qh + atanPiTable[row][0]);
    return ((series::inSquare(q, nearZero.degree9) * q + ql) + (lo + atanPiTable[row][1])) + hi;
}

Extended byTable(Extended a) {
    constexpr Extended shift = 0x1.8p63L;
    const bool steep = exponentOf(a) >= 0;
    const Extended t = 128 * (steep ? 1 / a : a) + shift;
    const auto k = uint32_t(significandOf(t));
    const Extended b = (t - shift) * 0x1p-7L;

    const auto [ah, al] = splitByScaling<48>(a);
    if (!steep) return beyondRow(k, splitByScaling<48>(a - b), {ah * b + 1, al * b});
    const auto [dh, dl] = splitByScaling<48>(b + ah);
    return beyondRow(256 - k, {ah * b - 1, al * b}, {dh, al + dl});
}

} // namespace

Extended atanExt(Extended x) {
    const int e = exponentOf(x);
    if (e < -7) return nearZero(x);
    if (e < 11) return negatedIf(signBit(x), byTable(abs(x)));
    if (e < 65) return negatedIf(signBit(x), piExt / 2 + series::odd(-1 / abs(x), nearZero.degree5));
    return isNan(x) ? x + x : negatedIf(signBit(x), inexactly(piExt / 2));
}

} // namespace nux
