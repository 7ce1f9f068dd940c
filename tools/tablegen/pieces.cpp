/*
 * Turns a piece of a function into a stored row and tests it. fittedRow interpolates in t - origin
 * and rowOf rounds and splits the coefficients; checkRow rejoins them through polynomialOf and
 * measures the stored values against the function.
 */
#include "pieces.h"

namespace tablegen {

// For large t, where MPFR's erfc is slow, by the continued fraction 1/(t + (1/2)/(t + 1/(t + (3/2)/(t + ...)))).
Real scaledErfc(const Real& t) {
    // Below 6 the subtraction cancels at most about 55 bits.
    if (t < 6) return (1 - erf(t)) * exp(t * t);
    Real denominator = t;
    for (int n = 80; n > 0; --n) denominator = t + 0.5 * n / denominator;
    return 1 / (denominator * sqrt(mpfr::const_pi()));
}

Real rowStart(int k, int firstExponent, int perBinade) {
    // With (-3, 4), k = 1 gives 1/8 and k = 6 gives 5/16.
    return k == 0 ? 0 : ldexp(1 + Real((k - 1) % perBinade) / perBinade, firstExponent + (k - 1) / perBinade);
}

Row RowForm::rowOf(Polynomial p) const {
    // Pads a short polynomial with zeros, so the heads land at degree + 1 and degree + 2.
    p.resize(degree + 1);
    if (c0Head) {
        p.insert(p.end(), {c0Head(p[0]), c1Head(p[1])});
        // Subtracted before the rounding to double, so the low part keeps what the head drops.
        p[0] -= p[degree + 1];
        p[1] -= p[degree + 2];
    }
    Row row(p.size());
    std::transform(p.begin(), p.end(), row.begin(), toDouble);
    return row;
}

Polynomial RowForm::polynomialOf(const Row& row) const {
    Polynomial p(row.begin(), row.begin() + degree + 1);
    if (c0Head) {
        p[0] += row.at(degree + 1);
        p[1] += row.at(degree + 2);
    }
    return p;
}

Function nearestHead(int digits) {
    return [digits](const Real& x) { return nearestAt(x, digits); };
}

Function truncatedHead(int digits) {
    return [digits](const Real& x) { return truncatedAt(x, digits); };
}

Row fittedRow(const Piece& piece, const RowForm& form) {
    const auto shifted = [&](const Real& w) { return piece.f(piece.origin + w); };
    return form.rowOf(chebyshevFit(shifted, piece.low - piece.origin, piece.high - piece.origin, form.degree));
}

void checkRow(const std::string& what, const Piece& piece, const RowForm& form, const Row& row) {
    const Polynomial p = form.polynomialOf(row);
    const auto approximation = [&](const Real& t) { return evaluate(p, t - piece.origin); };
    checkFit(what, piece.f, approximation, piece.low, piece.high, form.bits);
}

} // namespace tablegen
