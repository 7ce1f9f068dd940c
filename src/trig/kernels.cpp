// The scalar sine, cosine and tangent. Each writes x = k pi/32 + r, with r in two parts, and expands the function about
// k pi/32 with the help of a table. A large x first loses its multiples of pi/2.
#include "trig/kernels.h"

#include "tables/sin_cos.h"
#include "tables/tan.h"

namespace nux {
namespace {

using namespace circle;

bool isTiny(double x) { return magnitudeWord(x) < magnitudeWord(0x1p-252); }

// The sine and the tangent of a tiny x, and its cosine: x and 1, with inexact raised unless x is zero.
double oddOfTiny(double x) { return x == 0 ? x : (x * 0x1p55 - x) * 0x1p-55; }
double evenOfTiny(double x) { return 1 - abs(x); }

ReducedAngle reducedFrom(double limit, double x) {
    return abs(x) < limit ? ReducedAngle{0, {x, 0}} : reduceTrigArgLarge_64f(x);
}

struct Steps {
    uint32_t k;
    HiLo<double> r;
};

Steps inSteps(ReducedAngle x, const std::array<double, 3>& step) {
    const auto [n, k] = nearestCount(x.r.hi * stepsPerRadian);
    const auto [r, rLo] = preciseRemainder(x.r.hi, n, step);
    return {lowWord(k) + 16 * x.quadrant, {r, rLo + x.r.lo}};
}

Steps inSineSteps(double x) { return inSteps(reducedFrom(0x1p17, x), stepIn3Doubles); }

double sineAt(uint32_t row, HiLo<double> r) {
    const auto t = sineTerms(lookup(sinCosPi32Table, row), smallAngle<4>(r));
    return t.head + ((((t.low + t.odd) + t.even) + t.error1) + t.error2);
}

// The terms of degree 2 to 15.
double higherTerms(const double* c, double r) {
    const double r2 = r * r;
    const double r4 = r2 * r2;
    const double r5 = r * r4;
    const double lower = ((c[3] * r + c[2]) * r2 + c[4] * r4) + ((c[6] * r + c[5]) + c[7] * r2) * r5;
    const double upper =
        (((c[9] * r + c[8]) + (c[11] * r + c[10]) * r2) + c[12] * r4) + ((c[14] * r + c[13]) + c[15] * r2) * r5;
    return lower + (r4 * r4) * upper;
}

// 1/d, for the distance d of x from the nearest multiple of pi/2. The head has 18 bits.
HiLo<double> reciprocalDistance(HiLo<double> x) {
    constexpr std::array step{f64(0x3FB921FB54444000), f64(0xBD32E7B967674000), f64(0x3AA8A2E03707344A)}; // pi/32
    constexpr double stepRest = f64(0xBD32E7B9676733AF); // the last two parts together
    constexpr double toSixteens = 16 * shifter<double>;
    const double m = (x.hi * stepsPerRadian + toSixteens) - toSixteens;
    const auto [d, dLo] = preciseRemainder(x.hi, m, step);
    const double dHead = head<35>((x.hi - m * step[0]) - m * stepRest);
    const double dTail = (d - dHead) + (dLo + x.lo);

    const double w = 1 / dHead;
    const double wHead = head<18>(w);
    return {wHead, w * ((1 - wHead * dHead) - w * dTail)};
}

} // namespace

double sinScalar_64f(double x) {
    if (!isFinite(x)) return x - x;
    if (isTiny(x)) return oddOfTiny(x);
    const auto [k, r] = inSineSteps(x);
    return sineAt(sineRow(k), r);
}

double cosScalar_64f(double x) {
    if (!isFinite(x)) return x - x;
    if (isTiny(x)) return evenOfTiny(x);
    const auto [k, r] = inSineSteps(x);
    return sineAt(cosineRow(k), r);
}

SinCos<double> sinCosScalar_64f(double x) {
    if (!isFinite(x)) return {x - x, x - x};
    if (isTiny(x)) return {oddOfTiny(x), evenOfTiny(x)};
    const auto [k, r] = inSineSteps(x);
    const auto small = smallAngle<4>(r);
    const auto at = [&](uint32_t row) {
        const auto t = sineTerms(lookup(sinCosPi32Table, row), small);
        return t.head + ((((t.odd + t.even) + t.low) + t.error1) + t.error2);
    };
    return {at(sineRow(k)), at(cosineRow(k))};
}

// Within 7 steps of a pole the table expands tan x + 1/d, which is smooth, and 1/d is subtracted here.
double tanScalar_64f(double x) {
    constexpr std::array step{f64(0x3FB921FB54440000), f64(0x3D468C234C4C0000), f64(0x3AE98A2E03707345)}; // pi/32
    if (!isFinite(x)) return x - x;
    if (isTiny(x)) return oddOfTiny(x);
    const ReducedAngle reduced = reducedFrom(12800, x);
    const auto [k, r] = inSteps(reduced, step);
    const uint32_t j = k % 32;
    const auto pole = j > 8 && j < 24 ? reciprocalDistance(reduced.r) : HiLo<double>{0, 0};

    const auto [c0Hi, c0Lo, c1Hi, c1Lo] = rowsOf(tanPi32Table, j).columns<0, 4>();
    const auto [linear, error1] = fastTwoSum(r.hi * c1Hi, r.hi * c1Lo);
    const auto [sum, error2] = fastTwoSum(c0Hi - pole.hi, linear);
    const double low = ((c1Hi + c1Lo) * r.lo + c0Lo) + error1;
    const double* c = &tanPi32Table[j][2]; // from degree 2 on, c[k] goes with r^k
    return sum + (((higherTerms(c, r.hi) + low) + error2) - pole.lo);
}

} // namespace nux
