/*
 * Chooses bases and exponents for the power functions so that y log2(x) covers ordinary values and
 * also runs past both ends of the exponent range. Where pick is given two numbers, the first fits
 * single precision and the second double.
 */
#include "support/profile.h"

#include <cmath>

namespace nux::test {
namespace {

Point everyday(Random& r) { return {r.logUniform(0.01, 100), r.uniform(-8, 8)}; }
// The exponents are whole because a finite negative base to a fractional power is NaN.
Point negativeBase(Random& r) { return {-r.logUniform(0.1, 10), double(r.integer(-30, 30))}; }
Point smallExponent(Random& r) { return {r.eitherSign(1e-9, 1e9), double(r.integer(2, 4))}; }

// Powx keeps a call's first exponent, so these choose the exponent from few values and fit the base to it: the result
// is then anywhere in the range, up to and beyond both ends.
Point baseNearOne(Random& r) {
    // 1.037^2900 is about 2^152, past the end of the float range at 2^128.
    const double y = r.sign() * r.pick(2900, 90000);
    return {1 + r.uniform(-1, 1) * r.pick(0.037, 0.0084), y};
}
Point baseAtFirstCellEdge(Random& r) {
    const double y = r.sign() * r.pick(44000, 1.4e6);
    return {1 + r.uniform(-1, 1) * r.pick(0x1.1p-9, 0x1.1p-11), y};
}
Point baseVeryNearOne(Random& r) {
    // (1 + u/y)^y is close to e^u for so large a y, so u alone sets the size of the result: e^105
    // is about 2^151.
    const double y = r.sign() * r.pick(1.3e6, 1.3e12);
    return {1 + r.uniform(-1, 1) * r.pick(105, 750) / y, y};
}
Point resultAnywhere(Random& r) {
    const double y = r.sign() * 7.3;
    return {r.logUniform(r.pick(0x1p-21, 0x1p-148), r.pick(0x1p21, 0x1p148)), y};
}
Point anyExponent(Random& r) { return {r.uniform(0.5, 2), r.uniform(-1, 1) * r.pick(150, 1100)}; }

const Profiles profiles{
    {.members = "Powx?_..f_",
        .everyday = everyday,
        .regions = {negativeBase, smallExponent, baseNearOne, baseAtFirstCellEdge, baseVeryNearOne, resultAnywhere,
            anyExponent},
        .edges = {1, 1.5, 2, 3, 4},
        .points = {{10, 300}, {1.0078, 90000}, {2, 1023.999}, {2, -963.5}, {2, -1022.5}},
        .allowances = {{"Powx?_32f_A24",
                           "3.1 ulp for x within 3% of 1 with |y| > 100, where the logarithm's cubic runs out.",
                           [](const Point& x, const Point&) {
                               return std::fabs(std::fabs(x[0]) - 1) < 0.03 && std::fabs(x[1]) > 100 ? 3.1 : 0;
                           }},
            {"Pow_64f_A50", "16 ulp for x near 1 +- 2^-7 with |y| > 1000, where the logarithm's series runs out.",
                [](const Point& x, const Point&) {
                    // Taking |x| first covers bases near -1 too. The listed base 1.0078 is 0.0078
                    // away, between 2^-8 = 0.0039 and 2^-6 = 0.0156, so with y = 90000 it gets the
                    // 16 ulp.
                    const double distance = std::fabs(std::fabs(x[0]) - 1);
                    return distance > 0x1p-8 && distance < 0x1p-6 && std::fabs(x[1]) > 1000 ? 16 : 0;
                }}}},
};

} // namespace
} // namespace nux::test
