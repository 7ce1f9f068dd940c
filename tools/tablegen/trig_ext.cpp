// The tables of the 80-bit sine, cosine and tangent.
#include "tablegen.h"

namespace tablegen {
namespace {

// Cuts 2/pi into consecutive 31-bit pieces and splits tangents and cotangents of multiples of
// pi/64 into a 24-bit head and a double tail.
constexpr int pieceBits = 31;
constexpr int pieceCount = 536; // enough for the largest 80-bit value

long double piece(int i) {
    // Computed once, with 64 bits more than the pieces use, so that the last piece still has
    // correct bits.
    static const Real twoOverPi = 2 / mpfr::const_pi(pieceBits * pieceCount + 64);
    const Real shifted = ldexp(twoOverPi, pieceBits * (i - 1));
    // frac drops the bits of earlier pieces and floor those of later ones: piece(1) is floor(2/pi
    // * 2^31) * 2^187 = 1367130551 * 2^187.
    return i == 0 ? 0 : toExtended(ldexp(floor(ldexp(frac(shifted), pieceBits)), 218 - pieceBits * i));
}

std::array<double, 6> tangents(int row) {
    // Here c = 0 and the cotangent is infinite, so the row is all zeros.
    if (row == 16) return {};
    const Real t = nearestAt(tan(mpfr::const_pi() * (row - 16) / 64), 200); // exactly 1 at pi/4
    const auto pair = [](const Real& x) { return doublePair(x, nearestAt(x, 24)); };
    const auto sum = pair(t + 1 / t);
    const auto minusCot = pair(-1 / t);
    const auto tangent = pair(t);
    return {sum[0], sum[1], minusCot[0], minusCot[1], tangent[0], tangent[1]};
}

void fill(TableFile& file) {
    file.add("trigTwoOverPiBitsExt", "A zero, and then 2^218 * 2/pi as a sum of consecutive 31-bit pieces.",
             pieceCount + 1, piece);
    file.add("tanPi64TableExt",
             "Row i + 16 is tan c + cot c, -cot c and tan c for c = i pi/64, each as {hi, lo}; hi has 24 bits.", 33,
             tangents);
}

const Header header("trig_ext", fill);

} // namespace
} // namespace tablegen
