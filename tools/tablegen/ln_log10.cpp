// The tables of Ln and Log10. Row j of N + 1 serves the significands nearest to c = 1 + j/N.
#include "tablegen.h"

namespace tablegen {
namespace {

Real point(int j, int n) { return 1 + Real(j) / n; }

// The fourth column only makes the size of a row a power of two.
std::array<float, 4> floatRow(const Real& factor, const Real& log, const Real& hi) {
    // The difference is taken in full precision and rounded once, so lo holds what hi leaves out.
    return {toFloat(factor), toFloat(hi), toFloat(log - hi), 0};
}
std::array<double, 4> doubleRow(const Real& factor, const Real& log, const Real& hi) {
    return {toDouble(factor), toDouble(hi), toDouble(log - hi), 0};
}

void addPointTables(TableFile& file, const std::string& name, const Function& logarithm) {
    const std::string comment = "{1/c, hi, lo, 0} with hi + lo = " + name + " c";
    file.add(name + "Table65_32f_A21", comment + ", for c = 1 + j/64; hi is a multiple of 2^-16.", 65, [&](int j) {
        const Real c = point(j, 64);
        // The logarithms are below 1, so hi needs at most 16 bits: ln 2 gives 45426/65536. Being
        // rounded to nearest, hi may exceed the logarithm and make lo negative.
        return floatRow(1 / c, logarithm(c), nearestMultiple(logarithm(c), -16));
    });
    file.add(name + "Table257_64f", comment + ", for c = 1 + j/256; hi is a multiple of 2^-39.", 257, [&](int j) {
        const Real c = point(j, 256);
        return doubleRow(1 / c, logarithm(c), nearestMultiple(logarithm(c), -39));
    });
}

// The logarithm of a reciprocal's inverse; written so, it is +0 for 1.
Real minusLn(const Real& q) { return log(1 / q); }
Real minusLog10(const Real& q) { return log10(1 / q); }

void addShortLnTables(TableFile& file) {
    file.add("lnTable65_32f_A24", "{q, hi, lo, 0} with q = 1/(1 + j/64) in 8 bits and hi + lo = -ln q.", 65, [](int j) {
        // Unlike the point tables, the factor is rounded first and the logarithm is taken of the
        // result, so the pair matches the stored q exactly up to its own rounding.
        const Real q = nearestMultiple(1 / point(j, 64), -8);
        return floatRow(q, minusLn(q), truncatedMultiple(minusLn(q), -14));
    });
    file.add("lnTable513_64f",
             "{q, hi, lo, 0} with q = 1/(1 + j/512) in 23 bits and hi + lo = -ln q, or -ln 2q from row 256 on.", 513,
             [](int j) {
                 const Real q = nearestAt(1 / point(j, 512), 23);
                 // From c = 1.5 on, the row holds ln c - ln 2, so the exponent that goes with it
                 // must count one higher. This keeps the values between about -0.41 and 0.41, and
                 // makes row 512, where q = 1/2, exactly 0 like row 0.
                 const Real t = minusLn(j < 256 ? q : 2 * q);
                 return doubleRow(q, t, truncatedAt(t, 25));
             });
}

void addShortLog10Tables(TableFile& file) {
    const Real unit = Real(111) / 256;
    file.add("log10Table129_32f_A24",
             "{111/256 q, hi, lo, 0} with q near 1/(1 + j/128) and hi + lo = -log10 q, or -log10 2q from row 64 on.",
             129, [&](int j) {
                 // The product with unit is what gets rounded, so q is only implied: it is factor
                 // / unit, and the next line divides by unit to take the logarithm of just that.
                 // In rows 0 and 128 the factor is exact and t is 0.
                 const Real factor = truncatedAt(unit / point(j, 128), 8);
                 const Real t = minusLog10((j < 64 ? factor : 2 * factor) / unit);
                 return floatRow(factor, t, truncatedAt(t, 9));
             });
    file.add("log10Table513_64f", "{111/256 q, hi, lo, 0} with q = 1/(1 + j/512) in 13 bits and hi + lo = -log10 q.",
             513, [&](int j) {
                 // Here q is rounded before the product: 13 bits times the 7 bits of 111 fit a
                 // double, so the stored factor is exact.
                 const Real q = truncatedMultiple(1 / point(j, 512), -13);
                 // There is no halving in this table, so t rises to log10 2 in row 512. For t
                 // below 2^-7 the grid of 2^-44 decides where hi ends; above that the limit of 37
                 // bits does.
                 const Real t = minusLog10(q);
                 // The last row must cancel the two parts of log10 2 exactly.
                 return doubleRow(unit * q, t, truncatedAt(truncatedMultiple(t, -44), j < 512 ? 37 : 42));
             });
}

void fill(TableFile& file) {
    addPointTables(file, "ln", [](const Real& c) { return log(c); });
    addPointTables(file, "log10", [](const Real& c) { return log10(c); });
    addShortLnTables(file);
    addShortLog10Tables(file);
}

const Header header("ln_log10", fill);

} // namespace
} // namespace tablegen
