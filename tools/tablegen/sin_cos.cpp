// Sines and cosines over one turn, for the real families and for complex Exp, and the bits that reduce huge angles.
#include "tablegen.h"

namespace tablegen {
namespace {

// sin(j pi/32), rounded so far that the zeros and the ones are exact.
Real sine(int j) { return j % 32 == 0 ? Real(0) : nearestAt(sin(j * mpfr::const_pi() / 32), 200); }
Real cosine(int j) { return sine(j + 16); }

double withNegativeZero(double x) { return x == 0 ? -0.0 : x; }

std::array<double, 4> splitRow(int j) {
    const Real sinHead = nearestAt(sine(j), 53);
    const Real cosHead = nearestAt(cosine(j), 1);
    return {toDouble(cosine(j) - cosHead), withNegativeZero(toDouble(sinHead)),
            withNegativeZero(toFloat(sine(j) - sinHead)), withNegativeZero(toDouble(cosHead))};
}

double chunkOfFourOverPi(int i) {
    const Real scaled = ldexp(1 / mpfr::const_pi(1400), 202);
    const auto downToChunk = [&](int k) { return ldexp(floor(ldexp(scaled, 25 * k - 201)), 201 - 25 * k); };
    return toDouble(downToChunk(i) - downToChunk(i - 1));
}

void fill(TableFile& file) {
    file.add(
        "sinCosPi32Table",
        "{cosTail, sinHead, sinTail, cosHead} of j pi/32. cosHead has one bit. The -0 of row 0 lets e^(x - 0i) keep "
        "its sign.",
        64, splitRow);
    file.add("cosSinPi32PairTable", "{cos, sin} of j pi/32.", 64,
             [](int j) { return std::array{toDouble(cosine(j)), toDouble(sine(j))}; });
    file.add("trigFourOverPiBits", "2^200 * 4/pi as a sum of chunks of 25 bits, after a leading zero.", 50,
             chunkOfFourOverPi);
}

const Header header("sin_cos", fill);

} // namespace
} // namespace tablegen
