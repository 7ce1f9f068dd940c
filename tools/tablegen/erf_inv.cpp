// The inverses of erf, erfc and the normal distribution function. With y(q) the inverse of erfc, the binade tables hold
// V(q) = y(q)/(1 - q), and the tail tables -t y(e^(-1/t^2)); the normal distribution's are those times +-sqrt 2.
#include "pieces.h"

namespace tablegen {
namespace {

// Solves erfc y = e^-z by Newton's method on ln erfc, which is concave: from above, it cannot overshoot.
Real erfcInvOfExp(const Real& z) {
    // For y >= 0, erfc y <= e^(-y^2), so the root is at most sqrt z and this start lies on the
    // side that the concavity needs. For z = 0 the loop does not run and the result is 0.
    Real y = sqrt(z);
    // A step is tested only after it has been added. Newton's error is roughly squared each time,
    // so a last step below 2^-60 y leaves about twice that many correct bits.
    for (Real step = y; abs(step) > ldexp(y, -60); y += step) {
        const Real scaled = scaledErfc(y);
        // With ln erfc y = ln scaled - y^2, the slope is -2/(sqrt(pi) scaled); the step is the
        // residual divided by the negated slope. Neither erfc y nor e^-z is formed, so neither can
        // underflow.
        step = (log(scaled) - y * y + z) * scaled * sqrt(mpfr::const_pi()) / 2;
    }
    return y;
}

// V(2^-n m) on each binade as one long polynomial in m - 3/2. The thousands of rows are fitted to these, since solving
// for each of their nodes would take minutes.
std::vector<Polynomial> wholeBinades() {
    std::vector<Polynomial> binades;
    for (int n = 1; n <= 53; ++n) {
        const auto v = [n](const Real& w) {
            // Binade n holds q from 2^-n to 2^(1-n), and is stored at index n - 1. For n = 1 the
            // upper end is q = 1, where V would be 0/0; the nodes of the fit and of the check lie
            // strictly inside, so it is not evaluated there.
            const Real q = ldexp(w + 1.5, -n);
            return erfcInvOfExp(-log(q)) / (1 - q);
        };
        binades.push_back(chebyshevFit(v, -0.5, 0.5, 28));
        // The margin over the 60 bits that the most accurate tables ask for keeps the error of
        // this intermediate fit out of theirs.
        checkFit("a whole binade", v, [&](const Real& w) { return evaluate(binades.back(), w); }, -0.5, 0.5, 72);
    }
    return binades;
}

// Rows are given as stored, with the factor applied and any heads at the end. A table without a
// member here is fitted throughout.
struct FixedRecords {
    FixedRows a11, a21, a24, a26;
};

void addBinadeTables(TableFile& file, const std::string& name, const std::vector<Polynomial>& binades,
                     const Real& factor, const FixedRecords& fixed) {
    const auto pieces = [&](int perBinade) {
        // perBinade is copied because it dies when pieces returns, and n is copied into v because
        // k does too. The references to binades and factor outlast the calls.
        return [&, perBinade](int k) {
            // Rows descend from q = 1, so m falls from 2 to 1 within a binade. With 16 rows to a
            // binade, k = 17 has n = 1 and m from 1.875 to 1.9375, which is q from 0.46875 to
            // 0.484375.
            const Real high = 2 - Real(k % perBinade) / perBinade;
            const Real low = high - Real(1) / perBinade;
            const auto v = [&, n = k / perBinade](const Real& m) { return factor * evaluate(binades[n], m - 1.5); };
            return Piece{v, low, high, (low + high) / 2};
        };
    };
    // The coefficients fill each Width in this function exactly, so no origin is stored; it is the
    // midpoint in m, which follows from the row number.
    addPieces<float, 2>(file, name + "_32f_A11", "c0 and c1 of V on each sixteenth of a binade, from 1 down to 2^-24.",
                        24 * 16, pieces(16), {1, 13.5}, fixed.a11);
    addPieces<float, 4>(file, name + "_32f_A21", "c0 to c3 on each eighth.", 24 * 8, pieces(8), {3, 22.3}, fixed.a21);
    addPieces<float, 8>(file, name + "_32f_A24", "c0lo, c1lo, c2 to c5, c0hi, c1hi on each eighth; c1hi has 12 bits.",
                        24 * 8, pieces(8), {5, 32, nearestHead(24), nearestHead(12)}, fixed.a24);
    addPieces<double, 4>(file, name + "_64f_A26", "c0 to c3 on each sixteenth, down to 2^-53.", 53 * 16, pieces(16),
                         {3, 26.5}, fixed.a26);
    addPieces<double, 12>(file, name + "_64f_A50", "c0 to c11 on each quarter.", 53 * 4, pieces(4), {11, 51.5});
    addPieces<double, 17>(file, name + "_64f_A53",
                          "c0lo, c1lo, c2 to c14, c0hi, c1hi on each quarter; the heads have 26 bits.", 53 * 4,
                          pieces(4), {14, 60, nearestHead(26), nearestHead(26)});
}

void addTailTable(TableFile& file, const std::string& name, const Real& factor) {
    const auto piece = [&](int row) {
        // Here t = 1/sqrt(-ln q), and the rows take it from 1/32 to 1/4, that is z = 1/t^2 from
        // 1024 down to 16. As y grows like 1/t, the product t y stays near 1 and suits a short
        // polynomial.
        const Real low = Real(row + 4) / 128;
        return Piece{[&](const Real& t) { return factor * t * erfcInvOfExp(1 / (t * t)); }, low, low + 1.0 / 128, low};
    };
    addPieces<double, 15>(
        file, name,
        "c0lo, c1lo, c2 to c12, c0hi, c1hi in t - k/128 on [k/128, (k + 1)/128), for k = 4 to 31; the "
        "heads have 16 and 17 bits.",
        28, piece, {12, 60, nearestHead(16), nearestHead(17)});
}

void fill(TableFile& file) {
    // Solved once for both families, which differ only by a factor: 53 binades with 29 nodes for
    // the fit and 48 for the check make 4081 solutions.
    const std::vector<Polynomial> binades = wholeBinades();
    addBinadeTables(
        file, "binadePolyTableErf", binades, 1,
        {.a11 = {{0, {0.886311948, -0.00362704508}}, {383, {3.82864356, -0.122733742}}},
         .a21 = {{0, {0.886453629, -0.00725821685, 0.058222048, -0.00200254866}},
                 {191, {3.82483602, -0.11920058, 0.0544385351, -0.033703573}}},
         .a24 = {{0,
                  {-5.51076607e-09, 1.14865895e-06, 0.0581905656, -0.00199967995, 0.00805986859, -0.000511604885,
                   0.886453629, -0.0072593689}},
                 {191,
                  {-8.42255403e-08, 9.47524256e-07, 0.0543464459, -0.0336015783, 0.0235751159, -0.0176523477,
                   3.82483625, -0.11920166}}},
         .a26 = {{0, {0.8862835760655767, -0.0036261868484023696, 0.058057954459971, -0.000997714689178581}},
                 {15, {0.9490435994471584, -0.15041719010394483, 0.12914447541282092, -0.07507695368847918}},
                 {847, {5.860996832724438, -0.08156957110578117, 0.0390144192395657, -0.025059345427477734}}}});
    addTailTable(file, "erfcInvTailCoeffs", -1);

    addBinadeTables(
        file, "binadePolyTableNorm", binades, sqrt(Real(2)),
        {.a11 = {{0, {1.2534343, -0.00512941647}}, {383, {5.41451931, -0.173571721}}},
         .a21 = {{0, {1.25363469, -0.0102646686, 0.0823384076, -0.00283203158}},
                 {191, {5.40913534, -0.168575078, 0.0769877136, -0.04766405}}},
         .a24 = {{0,
                  {4.48643611e-08, 6.76843172e-07, 0.082293883, -0.0028279745, 0.011398375, -0.000723518548, 1.25363469,
                   -0.0102653503}},
                 {191,
                  {-1.5632456e-07, 3.83711358e-06, 0.0768574774, -0.0475198105, 0.0333402492, -0.0249641892, 5.40913534,
                   -0.168579102}}},
         .a26 = {{0, {1.2533942533804652, -0.0051282026207095819, 0.08210634660093051, -0.0014109816448152064}},
                 {847, {8.2887012098646533, -0.11535679373475227, 0.055174720816703632, -0.035439266167731215}}}});
    // The normal quantile is -sqrt 2 times the inverse of erfc at twice the argument, which turns
    // the -1 of the other tail table into a positive factor.
    addTailTable(file, "cdfNormInvTailCoeffs", sqrt(Real(2)));
}

const Header header("erf_inv", fill);

} // namespace
} // namespace tablegen
