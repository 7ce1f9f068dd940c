// Tables with one polynomial in each row, for the error functions and their inverses.
#pragma once

#include "tablegen.h"

#include <algorithm>
#include <map>

namespace tablegen {

// erfc(t) e^(t^2) for t >= 0, to 128 bits or more.
Real scaledErfc(const Real& t);

// What one row approximates: f(t) on [low, high], as a polynomial in t - origin.
struct Piece {
    Function f;
    Real low, high, origin;
};

// Where row k starts if row 0 is [0, 2^firstExponent) and each binade from there on has perBinade rows.
Real rowStart(int k, int firstExponent, int perBinade);

using Row = std::vector<double>;

// A plain row is c0, ..., cN. With heads it is split: c0lo, c1lo, c2, ..., cN, c0hi, c1hi.
struct RowForm {
    int degree;
    double bits; // the accuracy that every row must have as stored
    Function c0Head{}, c1Head{};

    Row rowOf(Polynomial p) const;
    Polynomial polynomialOf(const Row& row) const;
};

Function nearestHead(int digits);
Function truncatedHead(int digits);

// The rows that are set by hand, not fitted. They are checked like the others.
using FixedRows = std::map<int, Row>;

Row fittedRow(const Piece& piece, const RowForm& form);
void checkRow(const std::string& what, const Piece& piece, const RowForm& form, const Row& row);

// Adds the rows for piece(0), ..., piece(count - 1). If Width leaves a column over, it takes the origin.
template <class T, size_t Width>
void addPieces(TableFile& file, const std::string& name, const std::string& comment, int count,
               const std::function<Piece(int)>& pieceOf, const RowForm& form, const FixedRows& fixed = {}) {
    file.add(name, comment, count, [&](int k) {
        const Piece piece = pieceOf(k);
        Row row = fixed.contains(k) ? fixed.at(k) : fittedRow(piece, form);
        for (double& c : row) c = T(c);
        checkRow(name + '[' + std::to_string(k) + ']', piece, form, row);
        if (row.size() < Width) row.push_back(toDouble(piece.origin));
        if (row.size() != Width) throw std::runtime_error(name + " has a row of the wrong length");
        std::array<T, Width> stored;
        std::copy(row.begin(), row.end(), stored.begin());
        return stored;
    });
}

} // namespace tablegen
