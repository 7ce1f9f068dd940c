// Erf.
//
// A11 is one odd polynomial up to |x| = 3. The others choose a polynomial in |x| by its exponent and leading bits,
// evaluate that in double precision, and give it the sign of x. Their last row, from 4 or 6 on, is the constant 1.
#include "tables/erf.h"

#include "frame/member.h"
#include "simd/extended.h"
#include "special/rows.h"

namespace nux {
namespace {

using namespace erfs;

template <const auto& Table, int FirstExponent, int Bits, int Degree> struct FloatErf : Unary<float> {
    static constexpr Modes modes = roundToNearest;
    using Loop = Blocks<4>;
    static constexpr int lanes = 8;

    template <class V> static V formula(V x) {
        const V a = min(V(4.0F), abs(x)); // keeps infinity from the zero coefficients, and lets a NaN through
        const auto p = hornerOnRow<Degree>(rowFor<FirstExponent, Bits>(Table, a), toDouble(a));
        return orBits(toFloat(p), signOf(x));
    }
};

// A tier supplies ofMagnitude(a), for 0 <= a <= 6.
template <class Tier> struct DoubleErf : Unary<double> {
    static constexpr Modes modes = roundToNearest;
    using Loop = Blocks<4, SecondFormula, PaddedTail>;
    static constexpr int lanes = 16;

    template <class V> static auto refused(V x) { return !isFinite(x); }

    template <class V> static V formula(V x) { return orBits(Tier::ofMagnitude(min(abs(x), 6.0)), signOf(x)); }

    template <class V> static V secondFormula(V x) {
        return select(isNan(x), x, formula(onlyIf(!isNan(x), x))); // a signalling NaN stays signalling
    }
};

template <const auto& Table> struct PlainErf : DoubleErf<PlainErf<Table>> {
    template <class V> static V ofMagnitude(V a) { return plainRowAt(rowFor<-3, 2>(Table, a), a); }
};

} // namespace

struct Erf_32f_A11 : Unary<float> {
    static constexpr Modes modes = roundToNearest;
    using Loop = Blocks<8>;
    static constexpr int lanes = 8;

    template <class V> static V formula(V x) {
        constexpr std::array c{f32(0xB4F3CA91), f32(0x379E229C), f32(0xB9B15ECB), f32(0x3B64AF55),
                               f32(0xBCBF4D5E), f32(0x3DDF6459), f32(0xBEBFBD73), f32(0x3F906A96)};
        const auto unsaturated = outside(magnitudeWord(x), bits(3.0F) + 1, bits(infinity<float>) + 1); // NaNs too
        return select(unsaturated, horner(x * x, c) * x, copySign(1.0F, x));
    }
};

struct Erf_32f_A21 : FloatErf<erfTable_32f_A21, -5, 4, 3> {};
struct Erf_32f_A24 : FloatErf<erfTable_32f_A24, -3, 2, 6> {};

struct Erf_64f_A26 : PlainErf<erfTable_64f_A26> {};
struct Erf_64f_A50 : PlainErf<erfTable_64f_A50> {};

struct Erf_64f_A53 : DoubleErf<Erf_64f_A53> {
    static constexpr Modes modes = roundToNearest | x87Extended;

    template <class V> static V ofMagnitude(V a) {
        const auto [hi, lo] = splitRowAt(rowFor<-3, 2>(erfTable_64f_A53, a), a);
        return lo + hi;
    }

    // Below this the low parts underflow, and the x87 forms 2/sqrt(pi) x instead.
    static constexpr double tinyLimit = 0x1p-1015;

    template <class V> static auto refused(V x) {
        return outside(magnitudeWord(x), highWord(tinyLimit), highWord(infinity<double>));
    }

    template <class V> static V secondFormula(V x) {
        constexpr Extended slope = f80(0x3FFF, 0x906EBA8214DB688D);
        const auto tiny = magnitudeWord(x) < magnitudeWord(tinyLimit);
        const V small = onlyIf(tiny, x);
        const auto products = tabulate<laneCount<V>>([&](int k) { return double(toExtended(small[k]) * slope); });
        return select(tiny, load<laneCount<V>>(products.data()), DoubleErf::secondFormula(x));
    }
};

template struct Body<Erf_32f_A11>;
template struct Body<Erf_32f_A21>;
template struct Body<Erf_32f_A24>;
template struct Body<Erf_64f_A26>;
template struct Body<Erf_64f_A50>;
template struct Body<Erf_64f_A53>;

} // namespace nux
