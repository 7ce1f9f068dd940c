// Pow and Powx, double precision.
//
// x^y = 2^t with t = y log2 x. With x = 2^k m, and r_j near L/m from a table (L is 1/ln2 in 23 bits),
// log2 x = k + T_j + v + P(v) for v = r_j m - L. A50 and A53 carry the logarithm and t in two parts. Then
// 2^t = 2^M * 2^(j/128) * 2^r with |r| <= 1/256. Blocks are fast for positive normal x and -964 < t < 1023.
#include "arith/pow.h"
#include "tables/pow.h"

namespace nux {
namespace {

// ---- t = y log2 x ----

template <class V> struct Log2Terms {
    V kT, tLo; // k + T_j
    V vHi, vLo, p;
};

template <int CellBits> constexpr const auto& log2Table() {
    if constexpr (CellBits == 6) return powLog2Table65_64f;
    else return powLog2Table1025_64f;
}

// For x 2^-scaledBy, with x positive and normal.
template <int CellBits, int Degree, class V> Log2Terms<V> log2Terms(V x, int32_t scaledBy) {
    constexpr double shortInvLn2 = f64(0x3FF7154740000000);
    constexpr std::array c{f64(0xBF83AE00F98BCA56), f64(0x3F903950CF599C56), f64(0xBF9B4EA0E9419F52),
                           f64(0x3FA7A334DDFC9F86), f64(0xBFB550472A8BB463), f64(0x3FC47FD462B3B816),
                           f64(0xBFD62E4346694107), f64(0x3E79C3A6966457EE)};
    constexpr uint32_t foldAt = highWord(0.75) - (0x80000 >> CellBits); // from the cell of 1.5 on, k is one more

    const auto [r, tHi, tLo] = lookup(log2Table<CellBits>(), nearestCell<CellBits>(x));
    const V k = toDouble((asSigned(highWord(x) - foldAt) >> 20) - scaledBy);
    const V m = mantissa(x);
    const auto [mHi, mLo] = split<26>(m);
    const V product = r * m;
    const V vHi = product - shortInvLn2;
    const V vLo = (r * mHi - product) + r * mLo;
    const V v = vHi + vLo;
    return {k + tHi, tLo, vHi, vLo, horner(v, lowestTerms<Degree>(c)) * v};
}

template <class V> struct Exponent {
    V hi, lo;
    V roughLog;
};

// Whether |t| is at least 2^12, by the exponent fields alone.
template <class V> auto beyondRange(V roughLog, V y) {
    return asSigned((highWord(binade(roughLog)) >> 1) + (highWord(binade(y)) >> 1)) > 0x40480000;
}

template <class V> Exponent<V> plainExponent(const Log2Terms<V>& s, V y) {
    const V rough = (s.kT + s.tLo) + s.vHi;
    return {y * ((rough + s.vLo) + s.p), 0.0, rough};
}

// Blocks and single elements sum the small terms in different orders, so they may differ in the last bit.
template <class V> Exponent<V> twoPartExponent(const Log2Terms<V>& s, V y) {
    const auto [rough, e1] = fastTwoSum(s.kT, s.vHi);
    const V h = rough + s.vLo;
    const V small = Scalar<V> ? ((s.tLo + s.vLo) + e1) + (rough - h) : (((rough - h) + s.vLo) + e1) + s.tLo;
    const auto [lg, rest] = fastTwoSum(h, small + s.p);
    const auto [lgHi, lgLo] = split<26>(lg);
    const auto [yHi, yLo] = split<26>(y);
    return {yHi * lgHi, ((lgLo * yLo + lgLo * yHi) + yLo * lgHi) + rest * y, rough};
}

// ---- 2^r times a table entry {hi, lo} ----

constexpr double a1 = ln2<double>; // ln2^k / k!
constexpr double a2 = f64(0x3FCEBFBDFF82C58E);
constexpr double a3 = f64(0x3FAC6B08D704A0BF);
constexpr double a4 = f64(0x3F83B2AB6FBA4E77);
constexpr double a5 = f64(0x3F55D87FE78A6731);

template <class V> V slope(V r) { return horner(r, a5, a4, a3, a2, a1); } // (2^r - 1)/r

// Everything but hi itself, smallest terms first.
template <class V> V smallTerms(V r, V hi, V lo) {
    const V u = ((((a5 * r + a4) * r) * r) * r) * r;
    return ((u * hi + lo) + (((a3 * r + a2) * r) * r) * hi) + (a1 * r) * hi;
}

enum class Series { quadratic, quintic, termwise, nested, grouped };

template <Series S, class V> V exp2Times(V r, V hi, V lo) {
    switch (S) {
    case Series::quadratic: return horner(r, a2, a1, 1.0) * hi;
    case Series::quintic: return (slope(r) * r + 1.0) * hi;
    case Series::termwise: return smallTerms(r, hi, lo) + hi;
    case Series::nested: return ((slope(r) * hi) * r + lo) + hi;
    default: return (((((((a5 * r + a4) * r) * r + (a3 * r + a2)) * hi) * r) * r + lo) + (a1 * r) * hi) + hi;
    }
}

template <class V> struct Reduced {
    V shifted; // holds 128 M + j in its low bits
    V d, r;    // r = d + t.lo
};

template <bool TwoParts, class V> Reduced<V> reduce(const Exponent<V>& t) {
    const V shifted = t.hi + 0x1.8p45;
    const V d = (0x1.8p45 - shifted) + t.hi;
    return {shifted, d, TwoParts ? t.lo + d : d};
}

// ---- Results below 2^-963, whose low terms would underflow ----

enum class LowBand { unsplit, split, corrected };

template <LowBand Form> double lowResult(int m, double r, double roundingOfR, double hi, double lo) {
    const double z = pow2(int64_t{m + 111});
    const double scale = 0x1p-111 * z;
    if (magnitudeWord((z * hi) * 0x1p-111) <= magnitudeWord(smallestNormal<double>)) {
        const auto [hiHead, hiRest] = split<5>(hi);
        const auto [pHead, pRest] = split<21>(smallTerms(r, hi, lo));
        return (z * hiHead) * 0x1p-111 + ((pRest + hiRest) + pHead) * scale;
    }
    const double p = slope(r) * r;
    const auto [hh, hl] = split<21>(hi);
    if (Form == LowBand::unsplit) return scale * (hl * p + (hh * p + ((lo + p * lo) + hi)));
    const auto [pHi, pRest] = split<29>(p);
    const double pLo = Form == LowBand::corrected ? pRest + slope(r) * roundingOfR : pRest;
    return scale * (((((lo + (p * lo + hl * pLo)) + pLo * hh) + hl * pHi) + pHi * hh) + hi);
}

// ---- The members ----

struct Recipe {
    int cellBits, logDegree;
    Series inBlocks, alone;
    LowBand lowBand;
};

template <Recipe R> struct Method {
    static constexpr Modes modes = roundToNearest | readSubnormals;
    using Loop = Blocks<4, RedoBlock, SpecialTail>;
    static constexpr int lanes = 8;

    static constexpr bool twoParts = R.inBlocks != Series::quadratic;
    static constexpr int32_t lowestFast = -964 * 128 + 1; // of 128 M + j
    static constexpr int32_t highestFast = 1023 * 128 - 1;

    template <class V> static Exponent<V> exponent(V x, V y, int32_t scaledBy) {
        const Log2Terms<V> terms = log2Terms<R.cellBits, R.logDegree>(x, scaledBy);
        return twoParts ? twoPartExponent(terms, y) : plainExponent(terms, y);
    }

    template <class V> static auto formula(V x, V y) {
        const Exponent<V> t = exponent(x, y, 0);
        const auto [shifted, d, r] = reduce<twoParts>(t);
        const auto [hi, lo] = lookup(powExp2Table128_64f, lowWord(shifted) & 127U);
        return Attempt{exp2Times<R.inBlocks>(r, hi, lo) * pow2(bits(shifted) >> 7),
                       notPositiveNormal(x) || !isFinite(y) || beyondRange(t.roughLog, y) ||
                           outside(lowWord(shifted), lowestFast, highestFast + 1) || y == 0.0};
    }

    static double magnitude(double x, double y) {
        y = copySign(min(abs(y), 0x1p100), y); // beyond range for every x but 1, and t does not overflow
        const Exponent<double> t = isSubnormal(x) ? exponent(x * 0x1p52, y, 52) : exponent(x, y, 0);
        if (beyondRange(t.roughLog, y)) return signBit(y) == signBit(t.roughLog) ? infinity<double> : 0.0;

        const auto [shifted, d, r] = reduce<twoParts>(t);
        const int32_t n = asSigned(lowWord(shifted));
        const int32_t m = n >> 7;
        if (m > 1024) return infinity<double>;
        if (m < -1075) return 0.0;
        const auto [hi, lo] = lookup(powExp2Table128_64f, n & 127);
        if (R.cellBits == 6 ? n < lowestFast : m <= -964) return lowResult<R.lowBand>(m, r, t.lo - (r - d), hi, lo);
        return (2.0 * exp2Times<R.alone>(r, hi, lo)) * pow2(int64_t{m - 1}); // m may be 1024
    }

    static Element<double> special(double x, double y) { return power::anyPower(x, y, magnitude); }
};

using enum Series;
using Method_A26 = Method<Recipe{6, 5, quadratic, quadratic, LowBand::unsplit}>;
using PowMethod_A50 = Method<Recipe{6, 8, quintic, quintic, LowBand::split}>;
using PowMethod_A53 = Method<Recipe{10, 7, termwise, nested, LowBand::split}>;
using PowxMethod_A50 = Method<Recipe{10, 7, termwise, grouped, LowBand::unsplit}>;
using PowxMethod_A53 = Method<Recipe{10, 7, termwise, termwise, LowBand::corrected}>;

} // namespace

struct Pow_64f_A26 : power::Pow<double, Method_A26> {};
struct Pow_64f_A50 : power::Pow<double, PowMethod_A50> {};
struct Pow_64f_A53 : power::Pow<double, PowMethod_A53> {};
struct Powx_64f_A26 : power::Powx<double, Method_A26, 4> {};
struct Powx_64f_A50 : power::Powx<double, PowxMethod_A50, 4> {};
struct Powx_64f_A53 : power::Powx<double, PowxMethod_A53, 2> {};

template struct Body<Pow_64f_A26>;
template struct Body<Pow_64f_A50>;
template struct Body<Pow_64f_A53>;
template struct Body<Powx_64f_A26>;
template struct Body<Powx_64f_A50>;
template struct Body<Powx_64f_A53>;

} // namespace nux
