/*
 * Chooses sample points for complex arithmetic, where a point {a, b, c, d} holds the operands a +
 * bi and c + di. Besides ordinary values they aim at terms that cancel and at operands of very
 * different sizes. For the tiers that do not scale, unscaled lifts the bound where a product
 * leaves the range.
 */
#include "support/profile.h"

#include <algorithm>
#include <cmath>

namespace nux::test {
namespace {

// With c = b t (1 + e) and d = a t, the real part ac - bd shrinks to a b t e, so some 10 to 50
// leading bits cancel. The other sign of d does the same to ac + bd, the real part of a product by
// a conjugate.
Point cancelling(Random& r) {
    const Point a = uniform(-2, 2)(r);
    return {a[0], a[1], a[1] * a[2] * (1 + r.eitherSign(0x1p-50, 0x1p-10)), a[0] * a[2] * r.sign()};
}

Point anySizes(Random& r) {
    const double a = r.anyFinite(), b = r.anyFinite();
    return {a * r.uniform(-1, 1), a * r.uniform(-1, 1), b * r.eitherSign(0.6, 1), b * r.uniform(-1, 1)};
}

// The wider exponent range of an 80-bit long double holds a product such as 2^1000 * 2^1000, which
// would overflow a double before it could be compared.
long double size(const Point& x, int operand) {
    return std::max(std::fabs(x[2 * operand]), std::fabs(x[2 * operand + 1]));
}

// No bound where a product of the plain formula leaves the range 2^-Range to 2^Range.
template <int Range, bool Divides> double unscaled(const Point& x, const Point&) {
    // A zero operand makes the product 0, which counts as leaving the range too.
    const auto leaves = [](long double product) {
        return product < std::ldexp(1.0L, -Range) || product > std::ldexp(1.0L, Range);
    };
    // For a divisor of size 2^70, |b|^2 = 2^140 is beyond 2^125, so Div_32fc_A11 has no bound
    // there.
    return leaves(size(x, 0) * size(x, 1)) || (Divides && leaves(size(x, 1) * size(x, 1))) ? inf : 0;
}

const Profiles profiles{
    {.members = "(Add|Sub|Conj)_..fc_", .everyday = uniform(-100, 100), .correctlyRounded = ".*"},
    {.members = "(Mul|MulByConj|Div)_..fc_",
        .everyday = uniform(-100, 100),
        .regions = {cancelling, anySizes},
        .edges = {0x1p-484, 0x1p480, 0x1p511, 0x1.00001p511},
        .allowances = {{"Mul.*_32fc_A11", "None where |a||b| is beyond 2^+-126: the products are not scaled.",
                           unscaled<126, false>},
            {"Mul.*_64fc_A26", "None where |a||b| is beyond 2^+-1022: the products are not scaled.",
                unscaled<1022, false>},
            {"Div_32fc_A11", "None where |a||b| or |b|^2 is beyond 2^+-125: the products are not scaled.",
                unscaled<125, true>},
            {"Div_64fc_A26", "None where |a||b| or |b|^2 is beyond 2^+-1021: the products are not scaled.",
                unscaled<1021, true>},
            {"Div_32fc_A11", "Under denormals-are-zero that range starts at 2^-114.", unscaled<114, true>, true},
            {"Div_64fc_A26", "Under denormals-are-zero that range starts at 2^-995.", unscaled<995, true>, true}},
        .byLargerPart = ".*_A(11|26|50|53)"},
};

} // namespace
} // namespace nux::test
