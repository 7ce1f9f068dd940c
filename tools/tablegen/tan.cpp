// The local expansions of the scalar tangent.
#include "tablegen.h"

namespace tablegen {
namespace {

constexpr int degree = 15;

// The coefficient of r^k in g(r)^2.
Real ofSquare(const Polynomial& g, int k) {
    Real sum = 0;
    for (int i = 0; i <= k; ++i) sum += g[i] * g[k - i];
    return sum;
}

// g = tan(a + r), from g' = 1 + g^2. The constant is rounded so far that tan(pi/4) is exactly 1.
Polynomial tangentSeries(const Real& a) {
    Polynomial g{nearestAt(tan(a), 200)};
    for (int k = 0; k < degree; ++k) g.push_back((int(k == 0) + ofSquare(g, k)) / (k + 1));
    return g;
}

// g = 1/r - cot r, from g' + 2g/r = 1 + g^2.
Polynomial seriesAtPole() {
    Polynomial g{0};
    for (int k = 0; k < degree; ++k) g.push_back((int(k == 0) + ofSquare(g, k)) / (k + 3));
    return g;
}

// g = tan(pi/2 + d + r) + 1/(d + r).
Polynomial seriesNearPole(const Real& d) {
    if (d == 0) return seriesAtPole();
    Polynomial g = tangentSeries(mpfr::const_pi() / 2 + d);
    for (int k = 0; k <= degree; ++k) g[k] -= pow(-d, -k - 1);
    return g;
}

std::array<double, degree + 3> row(int j) {
    const Real step = mpfr::const_pi() / 32;
    const bool nearPole = j > 8 && j < 24;
    const Polynomial g = nearPole ? seriesNearPole((j - 16) * step) : tangentSeries(j * step);
    const auto c0 = doublePair(g[0], nearestAt(g[0], nearPole ? 40 : 53));
    const auto c1 = doublePair(g[1], nearPole ? Real(0) : nearestAt(g[1], 1));

    std::array<double, degree + 3> result{c0[0], c0[1], c1[0], c1[1]};
    for (int k = 2; k <= degree; ++k) result[k + 2] = toDouble(g[k]);
    return result;
}

void fill(TableFile& file) {
    file.add(
        "tanPi32Table",
        "{c0 hi, c0 lo, c1 hi, c1 lo, c2, ..., c15} of tan x about j pi/32; in rows 9 to 23, of tan x + 1/(x - pi/2).",
        32, row);
}

const Header header("tan", fill);

} // namespace
} // namespace tablegen
