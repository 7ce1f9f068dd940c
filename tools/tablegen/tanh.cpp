// Piecewise polynomials for tanh. Each table has a first cell that starts at 0, then equal parts of each binade, and a
// last cell where tanh rounds to 1. Most rows are minimax fits of the relative error; a few are fixed.
#include "tablegen.h"

#include <algorithm>
#include <map>

namespace tablegen {
namespace {

template <size_t K> using Row = std::array<double, K>;

struct Cell {
    int exponent;
    Real low, high;

    Real centre() const { return (low + high) / 2; }
};

// Cell k >= 1, where cell 1 starts at 2^firstExponent.
Cell cellAt(int k, int firstExponent, int perBinade) {
    const int exponent = firstExponent + (k - 1) / perBinade;
    const Real width = ldexp(Real(1) / perBinade, exponent);
    const Real low = width * (perBinade + (k - 1) % perBinade);
    return {exponent, low, low + width};
}

// tanh x over the cell, as a polynomial in t = scale x - shift.
Polynomial fitted(const Cell& cell, int degree, const Real& scale = 1, const Real& shift = 0) {
    return remezFit([&](const Real& t) { return tanh((t + shift) / scale); }, scale * cell.low - shift,
                    scale * cell.high - shift, degree);
}

template <size_t K> Row<K> highestFirst(const Polynomial& p) {
    Row<K> row{};
    std::transform(p.rbegin(), p.rend(), row.begin(), toDouble);
    return row;
}

template <size_t K>
void addSingle(TableFile& file, const std::string& name, int count, int firstExponent, int perBinade,
               std::map<int, Row<K>> fixed) {
    fixed[count - 1].back() = 1;
    const std::string comment =
        "tanh x as a polynomial in x, highest degree first, for " + std::to_string(perBinade) + " cells a binade.";
    file.add(name, comment, count, [&](int k) {
        return fixed.contains(k) ? fixed[k] : highestFirst<K>(fitted(cellAt(k, firstExponent, perBinade), K - 1));
    });
}

constexpr int lastDoubleCell = 30;

Cell doubleCell(int k) { return cellAt(k, -3, 4); }

// The first cell's polynomial is odd. These are its terms of degree 13 down to 2; the rest of the row is zero.
constexpr Row<16> oddTerms{0x1.cc8780ea6a00bp-9,  0, -0x1.22601bc42ca2cp-7, 0, 0x1.664f355233884p-6,  0,
                           -0x1.ba1ba1acb0632p-5, 0, 0x1.111111110ed4dp-3,  0, -0x1.5555555555551p-2, 0};

Row<16> withEnding(Row<16> row, const Row<4>& ending) {
    std::copy(ending.begin(), ending.end(), row.end() - 4);
    return row;
}

Row<16> plainRow(int k) {
    if (k == 0) return withEnding(oddTerms, {1, 0, 1, 0});
    if (k == lastDoubleCell) return withEnding({}, {0, 1, 0, 0});
    const Cell cell = doubleCell(k);
    Row<16> row = highestFirst<16>(fitted(cell, 13, 1, cell.centre()));
    row[14] = 1;
    row[15] = toDouble(cell.centre());
    return row;
}

Row<2> scaleAndShift(int k) {
    if (k == 0) return {1, 0};
    if (k == lastDoubleCell) return {0, 0};
    const Cell cell = doubleCell(k);
    const Real scale = ldexp(Real(1), -std::max(cell.exponent, 0));
    return {toDouble(scale), toDouble(scale * cell.centre())};
}

Row<16> splitRow(int k) {
    if (k == 0) return withEnding(oddTerms, {1 - 0x1p-26, 0x1.fffffffffa299p-27, 0, 0});
    if (k == lastDoubleCell) return withEnding({}, {0, 0, 1, 0});
    const auto [scale, shift] = scaleAndShift(k);
    const Polynomial p = fitted(doubleCell(k), 13, scale, shift);
    const auto c1 = doublePair(p[1], truncatedAt(p[1], 26));
    const auto c0 = doublePair(p[0], truncatedAt(p[0], 26));
    return withEnding(highestFirst<16>(p), {c1[0], c1[1], c0[0], c0[1]});
}

void fill(TableFile& file) {
    addSingle<2>(file, "tanhPoly1Table134_32f", 134, -5, 16,
                 {{0, {0x1.ffeaa0fcd8264p-1, 0}},
                  {1, {0x1.ff77fd75e60f6p-1, 0x1.75b074ed943b7p-16}},
                  {132, {0x1.e6c27b57171e2p-27, 0x1.fffffb1f71098p-1}}});
    addSingle<4>(file, "tanhPoly3Table134_32f", 134, -5, 16,
                 {{0, {-0x1.551766d0607a9p-2, -0x1.00e878cffa194p-18, 0x1.00000022c70ebp+0, 0}}});
    addSingle<7>(file, "tanhPoly6Table27_32f", 27, -3, 4,
                 {{0,
                   {-0x1.45bc4a4eaa3afp-6, 0x1.16be24561fb19p-3, -0x1.76cbdcccdb701p-13, -0x1.5553f7294f0ddp-2,
                    -0x1.defde92c4f79bp-25, 0x1.000000006a31dp+0, 0}}});

    file.add("tanhPoly13Table31_64f",
             "{c13, ..., c0, scale, shift}: tanh x as a polynomial in scale x - shift, for 4 cells a binade.",
             lastDoubleCell + 1, plainRow);
    file.add("tanhScaleTable31_64f", "{scale, shift} for tanhPoly13DdTable31_64f.", lastDoubleCell + 1, scaleAndShift);
    file.add("tanhPoly13DdTable31_64f",
             "{c13, ..., c2}, then {hi, lo} of c1 and of c0, for the same cells; each hi has 26 bits.",
             lastDoubleCell + 1, splitRow);
}

const Header header("tanh", fill);

} // namespace
} // namespace tablegen
