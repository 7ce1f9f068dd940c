// The reduction of an angle of any size by the nearest multiple of pi/2, to a remainder in two parts.
//
// Both methods count eighths of a turn, and round an odd count up: a = k pi/4 + r, with k even. Below 2^30, pi/4 is
// subtracted in parts whose products with k are exact. From there on, a is multiplied by just those bits of 4/pi that
// matter to the last three bits of k and to the fraction (Payne and Hanek).
#include "tables/sin_cos.h"
#include "trig/kernels.h"

namespace nux {
namespace {

uint32_t quarterTurns(uint32_t eighths) { return (eighths + 1) / 2; }

// For k < 2^24.
HiLo<double> lessFourParts(double a, double k) {
    const auto [t2, e2] = fastTwoDifference(a - k * f64(0x3FE921FB54000000), k * f64(0x3E010B4612000000));
    const auto [t3, e3] = fastTwoDifference(t2, k * f64(0xBC2676733C000000));
    return {t3, (e2 + e3) - k * f64(0x3A61701B839A2520)};
}

// For k < 2^31.
HiLo<double> lessFiveParts(double a, double k) {
    const auto [t2, e2] = fastTwoDifference(a - k * f64(0x3FE921FA00000000), k * f64(0x3EA5444300000000));
    const auto [t3, e3] = fastTwoDifference(t2, k * f64(0xBD373DCA00000000));
    const auto [u, g] = fastTwoSum(t3, e2 + e3);
    const auto [t4, e4] = fastTwoDifference(u, k * f64(0xBBF3B39A00000000));
    return {t4, (g + e4) - k * f64(0x3A845C06E0E68948)};
}

ReducedAngle bySubtraction(double a) {
    const uint32_t n = quarterTurns(truncateToInt(a * (2 * circle::twoOverPi<double>)));
    const double k = toDouble(int32_t(2 * n));
    const auto [hi, lo] = a < 0x1p23 ? lessFourParts(a, k) : lessFiveParts(a, k);
    return {n, fastTwoSum(hi, lo)};
}

// A running sum, with the rounding errors of its additions gathered beside it.
struct CompensatedSum {
    double value, error;

    void add(double term) {
        const auto [hi, lo] = fastTwoSum(value, term);
        value = hi;
        error += lo;
    }
};

// Without a conversion to integer, since x may exceed 2^31.
circle::Count<double> integerPart(double x) {
    const auto [n, k] = circle::nearestCount(x);
    return n > x ? circle::Count<double>{n - 1, k - 1} : circle::Count<double>{n, k};
}

// (sum + last) pi/4. A head of the sum and a head of pi/4 have an exact product.
HiLo<double> inRadians(CompensatedSum sum, double last) {
    constexpr double quarterPiHi = f64(0x3FE921FB40000000);
    constexpr double quarterPiLo = f64(0x3E64442D18469899);
    const double fraction = sum.value + last;
    const double scaled = fraction * 0x1.8p26;
    const double hi = (fraction + scaled) - scaled;
    const double lo = (last + (sum.value - hi)) + sum.error;
    return fastTwoSum(hi * quarterPiHi, lo * quarterPiHi + (lo + hi) * quarterPiLo);
}

// Every product is exact: the halves of a have at most 27 bits, the chunks of 4/pi 25.
ReducedAngle byBitsOfFourOverPi(double a) {
    const uint32_t binades = (highWord(a) - highWord(0x1p30)) >> 20;
    const double* p = &trigFourOverPiBits[binades / 25]; // earlier chunks would add only whole turns
    const auto [hi, lo] = split<26>(a * 0x1p-200);

    CompensatedSum sum{lo * p[0], 0};
    sum.add(hi * p[1]);
    const double wholeTurns = andBits(sum.value + sum.error, ~uint64_t{0} << (37 - binades % 25));
    sum.value -= wholeTurns;
    sum.add(lo * p[1]);
    sum.add(hi * p[2]);

    const auto [m, eighths] = integerPart(((sum.value + sum.error) + lo * p[2]) + hi * p[3]);
    const auto [fraction, error] = fastTwoSum(sum.value - m, sum.error);
    sum = {eighths % 2 == 0 ? fraction : fraction - 1, error};
    for (int i = 2; i < 5; ++i) {
        sum.add(lo * p[i]);
        sum.add(hi * p[i + 1]);
    }
    sum.add(lo * p[5] + hi * p[6]);
    sum.add(lo * p[6] + hi * p[7]);
    return {quarterTurns(lowWord(eighths)), inRadians(sum, lo * p[7] + hi * p[8])};
}

} // namespace

ReducedAngle reduceTrigArgLarge_64f(double x) {
    const double a = abs(x);
    const auto [n, r] = a < 0x1p30 ? bySubtraction(a) : byBitsOfFourOverPi(a);
    return signBit(x) ? ReducedAngle{(0 - n) % 4, {-r.hi, -r.lo}} : ReducedAngle{n % 4, r};
}

} // namespace nux
