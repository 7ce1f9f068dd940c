// tan x in the 80-bit format: short series below 2^-10. From there on x is reduced to |r| <= pi/4, and the result is
// tan r or -cot r. With r = c + b, c a multiple of pi/64 and |b| < pi/64:
//
//    tan r =  tan c + (tan c + cot c) tan b / (cot c - tan b)
//   -cot r = -cot c + (tan c + cot c) tan b / (tan c + tan b)
//
// Each path divides at most once, and corrects the quotient by its residual.
#include "complex_elem/extended/series.h"
#include "complex_elem/extended/trig_reduction.h"
#include "complex_elem/extended/trigonometric.h"
#include "tables/trig_ext.h"

namespace nux {
namespace {

Extended nearZero(Extended x) {
    constexpr std::array degree9{f80(0x3FF9, 0xB327AD54E4AE415D), f80(0x3FFA, 0xDD0DD0DD0DA37AD5),
                                 f80(0x3FFC, 0x8888888888888889), f80(0x3FFD, 0xAAAAAAAAAAAAAAAB)};
    constexpr std::array degree5{f80(0x3FFC, 0x888888BFCC6B5D1A), f80(0x3FFD, 0xAAAAAAAAAAAAA736)};
    constexpr Extended degree3 = f80(0x3FFD, 0xAAAAAAAAAB333444);
    const int e = exponentOf(x);
    if (e >= -12) return series::odd(x, degree9);
    if (e >= -19) return series::odd(x, degree5);
    return e >= series::negligibleExponent ? x + ((x * x) * degree3) * x : nearlyItself(x);
}

// a - k pi/4, with the rounding errors of the middle parts as the tail.
template <size_t Count> HiLo<Extended> remainder(Extended a, Extended k, const std::array<Extended, Count>& parts) {
    Extended head = a - k * parts.front();
    Extended tail = 0;
    for (size_t i = 1; i + 1 < Count; ++i) {
        const auto [next, error] = fastTwoSum(head, -(k * parts[i]));
        head = next;
        tail += error;
    }
    return {head - k * parts.back(), tail};
}

octants::Reduced reduce(Extended a) {
    const int e = exponentOf(a);
    if (e >= octants::largeExponent) return octants::reduceLarge<48>(a);
    const int32_t k = octants::nearestEven(a);
    if (k == 0) return {0, splitByScaling<48>(a)};
    if (e < octants::fivePartsExponent) return {uint32_t(k), remainder(a, k, octants::threeParts)};
    return {uint32_t(k), remainder(a, k, octants::fiveParts)};
}

// tan(b)/b - 1
Extended tanExcess(Extended b) {
    constexpr std::array c{f80(0x3FF6, 0xEC1ACDFA377C81F7), f80(0x3FF8, 0x9136FBF9450380C3),
                           f80(0x3FF9, 0xB327A4464A5BED85), f80(0x3FFA, 0xDD0DD0DD0D75E827),
                           f80(0x3FFC, 0x88888888888889BC), f80(0x3FFD, 0xAAAAAAAAAAAAAAAB)};
    return series::inSquare(b, c);
}

// ---- c = 0 ----

Extended smallTan(Extended h, Extended l) {
    const Extended q = tanExcess(h + l);
    const auto [sum, error] = fastTwoSum(h, h * q);
    return sum + ((l + q * l) + error);
}

Extended smallMinusCot(Extended h, Extended l) {
    constexpr std::array c{f80(0x3FEC, 0x915B6CEADEC1E375), f80(0x3FEF, 0xB35477029EF47093),
                           f80(0x3FF2, 0xDDEBBC99BFAA9234), f80(0x3FF6, 0x8AB355E008AAFD63),
                           f80(0x3FF9, 0xB60B60B60B60B60C), f80(0x3FFD, 0xAAAAAAAAAAAAAAAB)}; // (1/r - cot r)/r, in r^2
    const Extended r = h + l;
    const Extended q = -1 / r;
    const Extended z = r * h + l * r;
    const auto [even, odd] = hornerChains(z * z, c);
    const Extended residual = q * h + (l * q + 1);
    return q + (((z * odd) * r + even * r) + q * residual);
}

// ---- c = i pi/64, with b = bh + bl ----

auto tableRow(int i) {
    return tabulate<6>([i](int column) { return Extended(tanPi64TableExt[i + 16][column]); });
}

Extended tableTan(int i, Extended bh, Extended bl) {
    const auto [sumHi, sumLo, minusCotHi, minusCotLo, tanHi, tanLo] = tableRow(i);
    const Extended excess = tanExcess(bh + bl);
    const Extended bulk = bh + excess * bh;
    const Extended tail = bl + excess * bl;
    const Extended t = bulk + tail;
    const Extended th = splitByScaling<48>(t).hi;
    const Extended tl = (bulk - th) + tail;

    const Extended dh = th + minusCotHi;
    const Extended dl = tl + minusCotLo;
    const Extended q = -1 / (dh + dl);
    const Extended correction = (dh * q + (dl * q + 1)) * q;
    const Extended nh = sumHi * th;
    const Extended nl = sumHi * tl + t * sumLo;
    return ((correction * (nh + nl) + q * nl) + tanLo) + (q * nh + tanHi);
}

Extended tableMinusCot(int i, Extended bh, Extended bl) {
    const auto [sumHi, sumLo, minusCotHi, minusCotLo, tanHi, tanLo] = tableRow(i);
    const Extended b = bh + bl;
    const Extended tail = bl + b * tanExcess(b);
    const Extended n = (sumHi * tail + (bh + tail) * sumLo) + sumHi * bh;

    const Extended dh = bh + tanHi;
    const Extended dl = tail + tanLo;
    const Extended q = 1 / (dh + dl);
    const Extended residual = dh * q + (dl * q - 1);
    return n * (q - residual * q) + (minusCotHi + minusCotLo);
}

// tan(k pi/4 + r)
Extended tanAt(uint32_t k, HiLo<Extended> r) {
    constexpr Extended invStep = f80(0x4003, 0xA2F9836E4E44152A); // 64/pi
    constexpr Extended stepHi = f64(0x3FA921FB54400000);
    constexpr Extended stepLo = f64(0x3D80B4611A626331);
    const bool cotangent = (k & 2) != 0;
    const Extended steps = invStep * (r.hi + r.lo);
    const int count = int(octants::integerPart(steps));
    if (count == 0) return cotangent ? smallMinusCot(r.hi, r.lo) : smallTan(r.hi, r.lo);

    const int i = signBit(steps) ? -count : count;
    const Extended bh = r.hi - i * stepHi;
    const Extended bl = r.lo - i * stepLo;
    return cotangent ? tableMinusCot(i, bh, bl) : tableTan(i, bh, bl);
}

} // namespace

Extended tanExt(Extended x) {
    if (exponentOf(x) < -10) return nearZero(x);
    if (!isFinite(x)) return octants::undefinedAt(x);
    const auto [k, r] = reduce(abs(x));
    return negatedIf(signBit(x), tanAt(k, r));
}

} // namespace nux
