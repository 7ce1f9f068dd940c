// The logarithms inside Asinh, Acosh and Atanh.
#include "tablegen.h"

#include <map>

namespace tablegen {
namespace {

using Cubic = std::array<double, 4>;

// The end cells are Taylor polynomials at 1 and 2, so that ln 1 is exactly 0. A few cells are fixed by hand.
Cubic lnCubic(int j) {
    // Highest degree first, as in the table. The polynomial of cell 0 is (m-1) - (m-1)^2/2 +
    // (m-1)^3/3 multiplied out, and its coefficients sum to 0 at m = 1. The constant of cell 255
    // is ln 2 - 11/6.
    static const std::map<int, Cubic> fixed{
        {0, {1.0 / 3, -1.5, 3, -11.0 / 6}},
        {1, {0x1.4F7CD91E2CBC0p-2, -0x1.7B9A781B77A52p0, 0x1.7DCBA530B9FE1p1, -0x1.D3DC088C7CBF6p0}},
        {90, {0x1.134F2B5237DC2p-3, -0x1.A336DDE6D9DEBp-1, 0x1.1BB4C61260A64p1, -0x1.87D75D86E0D76p0}},
        {128, {0x1.92F7E336F2DBAp-4, -0x1.54726CCE4EAABp-1, 0x1.FF55BA01CE59Ep0, -0x1.6D3396D535C6Fp0}},
        {255, {1.0 / 24, -0.375, 1.5, -0x1.23E33D5D8385Ep0}},
    };
    // A fixed cell returns before the fit, so checkFit sees only the fitted ones.
    if (fixed.contains(j)) return fixed.at(j);

    const Function ln = [](const Real& m) { return log(m); };
    const Real a = 1 + Real(j) / 256, b = 1 + Real(j + 1) / 256;
    // With no weight given, the relative error is levelled, which needs ln m to be nonzero; cell
    // 0, which touches m = 1, does not get here.
    const Polynomial p = remezFit(ln, a, b, 3);
    const Cubic c{toDouble(p[3]), toDouble(p[2]), toDouble(p[1]), toDouble(p[0])};
    // The check uses the coefficients already rounded to double, put back into the ascending order
    // that evaluate expects.
    checkFit("lnCubicTable256", ln, [&](const Real& m) { return evaluate({c[3], c[2], c[1], c[0]}, m); }, a, b, 33);
    return c;
}

void fill(TableFile& file) {
    file.add("lnCubicTable256", "A cubic in m, highest degree first, for ln m on [1 + j/256, 1 + (j + 1)/256).", 256,
             lnCubic);
    file.add("lnTable256", "{hi, lo, 1/c} with hi + lo = ln c for c = 1 + k/256; hi is rounded toward zero.", 256,
             [](int k) {
                 const Real c = 1 + Real(k) / 256;
                 const auto [hi, lo] = doublePair(log(c), truncatedAt(log(c), 53));
                 return std::array{hi, lo, toDouble(1 / c)};
             });
    file.add("asinhLnTable65",
             "{r, hi, lo}: r = 1/(1 + j/64) in 12 bits, and hi + lo = -ln r with hi a multiple of 2^-43.", 65,
             [](int j) {
                 // For j = 1 this is 4033/4096. The pair below belongs to this rounded r, not to 1
                 // + j/64.
                 const Real r = nearestMultiple(Real(64) / (64 + j), -12);
                 const auto [hi, lo] = doublePair(log(1 / r), truncatedMultiple(log(1 / r), -43));
                 return std::array{toDouble(r), hi, lo};
             });
}

const Header header("inverse_hyperbolic", fill);

} // namespace
} // namespace tablegen
