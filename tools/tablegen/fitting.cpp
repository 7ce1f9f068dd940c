// Polynomial fits. Both kinds solve a small linear system in the monomial basis, which 256 bits can afford.
#include "tablegen.h"

#include <algorithm>

namespace tablegen {
namespace {

using Equation = std::vector<Real>; // the coefficients, then the right-hand side

// The Chebyshev nodes of [a, b], ascending.
std::vector<Real> nodes(const Real& a, const Real& b, int count) {
    std::vector<Real> t;
    t.reserve(count);
    for (int k = 0; k < count; ++k) {
        // The minus sign before the cosine makes the order ascending, on which alternatingPeaks
        // relies. The nodes lie strictly between a and b, so a function may be undefined at the
        // ends.
        t.push_back((a + b) / 2 - (b - a) / 2 * cos(mpfr::const_pi() * (2 * k + 1) / (2 * count)));
    }
    return t;
}

Equation powers(const Real& t, int degree) {
    Equation row{1};
    for (int k = 0; k < degree; ++k) row.push_back(row.back() * t);
    return row;
}

// Gauss-Jordan elimination on a copy. Each of the n equations must hold n coefficients and then
// its right-hand side, and they must be independent, or a pivot is 0.
std::vector<Real> solve(std::vector<Equation> system) {
    const size_t n = system.size();
    for (size_t k = 0; k < n; ++k) {
        const auto smaller = [k](const Equation& p, const Equation& q) { return abs(p[k]) < abs(q[k]); };
        // The largest remaining entry of column k becomes the pivot, which keeps the factors
        // small.
        std::swap(system[k], *std::max_element(system.begin() + long(k), system.end(), smaller));
        for (size_t i = 0; i < n; ++i) {
            if (i == k) continue;
            // Computed before the inner loop, whose first pass clears system[i][k]. Columns left
            // of k are already 0 in row k and can be skipped.
            const Real factor = system[i][k] / system[k][k];
            for (size_t j = k; j <= n; ++j) system[i][j] -= factor * system[k][j];
        }
    }
    std::vector<Real> solution;
    solution.reserve(n);
    for (size_t k = 0; k < n; ++k) solution.push_back(system[k][n] / system[k][k]);
    return solution;
}

// The peak of each run of errors of one sign, with the smaller end dropped until at most count remain.
std::vector<size_t> alternatingPeaks(const std::vector<Real>& error, size_t count) {
    std::vector<size_t> peaks{0};
    for (size_t i = 1; i < error.size(); ++i) {
        if (signbit(error[i]) != signbit(error[peaks.back()])) {
            peaks.push_back(i);
        } else if (abs(error[i]) > abs(error[peaks.back()])) {
            peaks.back() = i;
        }
    }
    while (peaks.size() > count) {
        // Only an end may go: removing a peak from the middle would put two of the same sign side
        // by side.
        peaks.erase(abs(error[peaks.front()]) < abs(error[peaks.back()]) ? peaks.begin() : peaks.end() - 1);
    }
    return peaks;
}

} // namespace

Real evaluate(const Polynomial& p, const Real& t) {
    Real sum = 0;
    for (auto c = p.rbegin(); c != p.rend(); ++c) sum = sum * t + *c;
    return sum;
}

Polynomial chebyshevFit(const Function& f, const Real& a, const Real& b, int degree) {
    std::vector<Equation> system;
    // As many nodes as coefficients, so the polynomial meets f at each node, and f is called just
    // degree + 1 times.
    for (const Real& t : nodes(a, b, degree + 1)) {
        system.push_back(powers(t, degree));
        system.back().push_back(f(t));
    }
    return solve(system);
}

// The exchange algorithm, on a grid fine enough to put the result within a percent of the true minimax error.
Polynomial remezFit(const Function& f, const Real& a, const Real& b, int degree, const Function& weight) {
    // The unknowns are degree + 1 coefficients and the levelled error.
    const size_t count = degree + 2;
    const std::vector<Real> grid = nodes(a, b, 24 * int(count));
    std::vector<Real> values, weights;
    for (const Real& t : grid) {
        values.push_back(f(t));
        // Without a weight the error is relative, so f must not be 0 on the grid.
        weights.push_back(abs(weight ? weight(t) : 1 / values.back()));
    }

    std::vector<size_t> reference;
    // Evenly spread, with both ends: a cubic has 120 grid points and starts from 0, 29, 59, 89 and
    // 119.
    for (size_t k = 0; k < count; ++k) reference.push_back(k * (grid.size() - 1) / (count - 1));

    for (int round = 0; round < 50; ++round) {
        std::vector<Equation> system;
        for (const size_t i : reference) {
            system.push_back(powers(grid[i], degree));
            // The equation is p(t) +- E/weight = f(t), with the sign alternating from point to
            // point. This column must precede the value, since solve reads the last one as the
            // right-hand side.
            system.back().push_back((system.size() % 2 == 0 ? 1 : -1) / weights[i]);
            system.back().push_back(values[i]);
        }
        Polynomial p = solve(system);
        p.pop_back(); // the levelled error

        std::vector<Real> error;
        for (size_t i = 0; i < grid.size(); ++i) error.push_back((evaluate(p, grid[i]) - values[i]) * weights[i]);
        const std::vector<size_t> peaks = alternatingPeaks(error, count);
        // An unchanged reference means the error is levelled. Too few peaks leave no new reference
        // to solve for, so the current polynomial is returned.
        if (peaks == reference || peaks.size() < count) return p;
        reference = peaks;
    }
    throw std::runtime_error("a minimax fit did not settle");
}

void checkFit(const std::string& what, const Function& f, const Function& approximation, const Real& a, const Real& b,
              double bits) {
    for (const Real& t : nodes(a, b, 48)) {
        const Real achieved = -log2(abs(approximation(t) / f(t) - 1));
        // Written as a negation so that a NaN fails too. An exact match gives infinitely many bits
        // and passes.
        if (!(achieved >= bits)) {
            throw std::runtime_error(what + " has only " + achieved.toString(4) + " bits at " + t.toString(17));
        }
    }
}

} // namespace tablegen
