// erf, piece by piece. The last row of each table is the constant 1.
#include "pieces.h"

namespace tablegen {
namespace {

Real errorFunction(const Real& t) { return erf(t); }

// The single-precision members evaluate in double precision, which can afford powers of |x| itself.
auto unshifted(int firstExponent, int perBinade) {
    // Captured by value, since the returned function outlives the two parameters. Neighbouring
    // rows share an end, so there are no gaps: with (-3, 4), row 1 runs from 1/8 to 5/32.
    return [=](int k) {
        return Piece{errorFunction, rowStart(k, firstExponent, perBinade), rowStart(k + 1, firstExponent, perBinade),
                     0};
    };
}

Piece centred(int k) {
    Piece piece = unshifted(-3, 4)(k);
    // Row 0 keeps the origin 0. There erf itself vanishes, and only a polynomial in t with c0 = 0
    // stays accurate in relative terms; a shifted one would leave the rounding error of its c0.
    if (k > 0) piece.origin = (piece.low + piece.high) / 2;
    return piece;
}

// Row 0 is the Taylor polynomial, which is as good in relative terms down to 0.
FixedRows endRows(const RowForm& form) {
    Polynomial taylor;
    // The term is 2/sqrt(pi) (-1)^n / n!, and the integration of the series of e^(-t^2) supplies
    // the divisor 2n + 1. Each pass appends an even and an odd coefficient: for degree 7, n runs
    // from 0 to 3 and fills c0 to c7.
    Real term = 2 / sqrt(mpfr::const_pi());
    for (int n = 0; 2 * n < form.degree; ++n) {
        taylor.insert(taylor.end(), {0, term / (2 * n + 1)});
        term /= -(n + 1);
    }
    // Row 23 starts at 6 and is the last only in a table of 24 rows, so the row count and this key
    // must change together. The padding in rowOf supplies the zeros after the 1.
    return {{0, form.rowOf(taylor)}, {23, form.rowOf({1})}};
}

void fill(TableFile& file) {
    addPieces<double, 4>(
        file, "erfTable_32f_A21", "c0 to c3 of erf in t, on [0, 2^-5), each sixteenth of a binade up to 4, and beyond.",
        114, unshifted(-5, 16), {3, 23},
        {{0, {0, 1.1283791739501194, -3.2405707223770887e-06, -0.3759264142243565}},
         {112, {0.9998569028611917, 1.0529730246271952e-04, -2.5853025753491036e-05, 2.1178270492008155e-06}},
         {113, {1, 0, 0, 0}}});
    addPieces<double, 8>(file, "erfTable_32f_A24",
                         "c0 to c6 of erf in t, and a zero, on [0, 1/8), each quarter binade up to 4, and beyond.", 22,
                         unshifted(-3, 4), {6, 25.5},
                         {{0,
                           {0, 1.12837916714481, -2.840555271518787e-08, -0.3761237365182307, -9.062286212828405e-05,
                            0.11423857381274713, -0.009995348258899566}},
                          {20,
                           {0.9237745872454826, 0.11612467706290816, -0.07383073080374326, 0.02507231615198697,
                            -0.004795909267749725, 4.898886351245386e-04, -2.0874766020861872e-05}},
                          {21, {1, 0, 0, 0, 0, 0, 0}}});

    const RowForm a26{7, 30};
    FixedRows fixed = endRows(a26);
    // This row covers 1/8 to 5/32, and its coefficients belong to t - 9/64, the midpoint that
    // centred gives it.
    fixed[1] = {0.15763852138168025,  1.1062842164768558,  -0.15557121794203432,  -0.35417660381046223,
                0.076760114627142287, 0.10193522645078898, -0.025244498851441879, -0.023258622728147237};
    addPieces<double, 9>(file, "erfTable_64f_A26",
                         "c0 to c7 of erf in t - b, and b, on [0, 1/8), each quarter binade up to 6, and beyond.", 24,
                         centred, a26, fixed);

    const RowForm a50{13, 52};
    addPieces<double, 15>(file, "erfTable_64f_A50", "The same with c0 to c13.", 24, centred, a50, endRows(a50));

    // 14 coefficients, two heads and the origin make up the 17 columns.
    const RowForm a53{13, 55, truncatedHead(26), truncatedHead(26)};
    addPieces<double, 17>(file, "erfTable_64f_A53",
                          "The same with c0lo, c1lo, c2 to c13, c0hi, c1hi; the heads have 26 bits.", 24, centred, a53,
                          endRows(a53));
}

const Header header("erf", fill);

} // namespace
} // namespace tablegen
