// Cbrt, InvCbrt and Pow2o3, double precision.
//
// x = +-2^(3q + k) c (1 + r), where c is the centre of one of 32 cells of [1, 2) and |r| <= 1/65. A table holds
// (2^k c)^(+-1/3) and a polynomial gives (1 + r)^(+-1/3). Normal numbers are fast; subnormals are scaled by 2^996.
#include "frame/member.h"
#include "tables/cbrt.h"

namespace nux {
namespace {

template <class V> struct Reduced {
    Like<uint32_t, V> cell; // 32 k + j
    V scale, r;             // scale = +-2^(Sign q)
};

// For x = -40 = -1.25 * 2^5, biased is 1028, third 342 and k 2, so q is 1; j is 8, cell 72, c
// 1.265625, r -1/81, and scale -2, or -1/2 when Sign is -1.
template <int Sign, class V> Reduced<V> reduce(V x) {
    const auto biased = highWord(binade(x)) >> 20;
    // 0x5558 / 2^16 is slightly over 1/3, but the excess stays under 0.09 for biased up to 2047,
    // too little to carry the quotient past the next integer.
    const auto third = mulHigh16(biased, 0x5558U); // q + 341
    const auto k = biased - (third + third + third);
    const auto j = highWord(x) >> 15 & 31U;
    const V scale = fromWords((Sign > 0 ? third + 682U : 1364U - third) << 20);
    // Six leading bits give 1 + j/32, and the OR sets the 1/64 bit, the middle of the cell.
    const V centre = orBits(head<6>(mantissa(x)), 1 + 0x1p-6);
    // The difference is centre minus mantissa, so the table has to hold -1/c for r to fit x = c (1
    // + r).
    return {(k << 5) + j, orBits(scale, signOf(x)), lookup(cbrtRecipTable_64f, j) * (centre - mantissa(x))};
}

template <class V> V cbrtCore_64f(V x) {
    constexpr std::array e{f64(0xBF980B1460624130), f64(0x3F9EE8E4463C649D), f64(0xBFA511E8C911A960),
                           f64(0x3FAF9ADD36935873), f64(0xBFBC71C71C71D347), f64(0x3FD55555555555F1)};
    const auto [cell, scale, r] = reduce<1>(x);
    // Only the high column is read. horner gives ((1 + r)^(1/3) - 1) / r, so the small correction
    // is added to a last.
    const V a = rowsOf(cbrtCellTableHiLo_64f, cell)[0] * scale;
    return horner(r, e) * (a * r) + a;
}

// hi is the scaled table entry; lo gathers the correction and the table's low part. The pair is
// not renormalised: lo can reach about 1/195 of hi, so callers must use both.
template <int Sign, class V> HiLo<V> twoPartRoot(V x, const double (&table)[96][2], const std::array<double, 8>& c) {
    const auto [cell, scale, r] = reduce<Sign>(x);
    const auto [hi, lo] = lookup(table, cell);
    return {hi * scale, horner(r, c) * ((hi * scale) * r) + lo * scale};
}

template <class V> HiLo<V> cbrtCoreDd_64f(V x) {
    constexpr std::array binomial{f64(0xBF9036DE5C9CC8E7), f64(0x3F93750AD588F115), f64(0xBF98090D6221A247),
                                  f64(0x3F9EE7113506AC12), f64(0xBFA511E8D2B3183B), f64(0x3FAF9ADD3C0CA458),
                                  f64(0xBFBC71C71C71C71C), f64(0x3FD5555555555555)};
    return twoPartRoot<1>(x, cbrtCellTableHiLo_64f, binomial);
}

struct CubeRootFamily : Unary<double> {
    // special multiplies subnormals by 2^996, which would give 0 if they were read as zero.
    static constexpr Modes modes = roundToNearest | readSubnormals;
    using Loop = Blocks<2, RedoLanes>;
    static constexpr int lanes = 4;

    template <class V> static auto refused(V x) { return notNormal(x); }
};

template <bool TwoParts> struct Cbrt : CubeRootFamily {
    template <class V> static V formula(V x) {
        if constexpr (TwoParts) {
            const auto [hi, lo] = cbrtCoreDd_64f(x);
            return lo + hi;
        } else {
            return cbrtCore_64f(x);
        }
    }

    // 996 is 3 * 332, so the scale comes out of the root exactly: 2^-1074 becomes 2^-78, its root
    // 2^-26, the result 2^-358. x + x keeps a signed zero or infinity and makes a NaN quiet.
    static double special(double x) { return isSubnormal(x) ? formula(x * 0x1p996) * 0x1p-332 : x + x; }
};

struct InvCbrt : CubeRootFamily {
    template <class V> static V formula(V x) {
        constexpr std::array g{f64(0x3FB791D4F50A7B47), f64(0xBFB9B33CA7A65562), f64(0x3FBC67C9DD3D11BB),
                               f64(0xBFBFF4C33F90EF5F), f64(0x3FC26FABB85D0196), f64(0xBFC61F9ADD3C0CA3),
                               f64(0x3FCC71C71C71C71C), f64(0xBFD5555555555555)};
        const auto [hi, lo] = twoPartRoot<-1>(x, invCbrtCellTableHiLo_64f, g);
        return lo + hi;
    }

    // The inverse root is scaled back by 2^+332. An infinity gives a zero of its own sign.
    static Element<double> special(double x) {
        if (isZero(x)) return {copySign(infinity<double>, x), statusSingularity};
        if (isSubnormal(x)) return {formula(x * 0x1p996) * 0x1p332};
        return {isInf(x) ? signOf(x) : x + x};
    }
};

// The two-part root is cut again at 26 bits, so that its leading square is exact.
struct TwoPartPow2o3 : CubeRootFamily {
    template <class V> static V formula(V x) {
        const auto [a, b] = cbrtCoreDd_64f(x);
        const V s = b + a;
        // Recovers what rounding lost in s; it relies on round-to-nearest and on this order of
        // operations.
        const V error = ((a - s) + b) + (a - (s + (a - s)));
        const V h = head<26>(s);
        const V l = error + (s - h);
        // l * l + 2 h l is summed first, so that the large h * h enters only at the last rounding.
        return ((h + l) * l + l * h) + h * h;
    }

    static double special(double x) {
        if (isSubnormal(x)) return formula(x * 0x1p996) * 0x1p-664;
        return isZero(x) ? x : x * x;
    }
};

} // namespace

struct Pow2o3_64f_A26 : CubeRootFamily {
    template <class V> static V square(V c) { return c * c; }
    template <class V> static V formula(V x) { return square(cbrtCore_64f(x)); }
    // The root is already scaled back when it is squared, so no 2^-664 is needed here.
    static double special(double x) { return square(Cbrt<false>::special(x)); }
};

struct Cbrt_64f_A26 : Cbrt<false> {};
// Shares its code with A26, as the three InvCbrt structs do among themselves, so a change for one
// accuracy reaches the others.
struct Cbrt_64f_A50 : Cbrt<false> {};
struct Cbrt_64f_A53 : Cbrt<true> {};
struct InvCbrt_64f_A26 : InvCbrt {};
struct InvCbrt_64f_A50 : InvCbrt {};
struct InvCbrt_64f_A53 : InvCbrt {};
struct Pow2o3_64f_A50 : TwoPartPow2o3 {};
struct Pow2o3_64f_A53 : TwoPartPow2o3 {};

template struct Body<Cbrt_64f_A26>;
template struct Body<Cbrt_64f_A50>;
template struct Body<Cbrt_64f_A53>;
template struct Body<InvCbrt_64f_A26>;
template struct Body<InvCbrt_64f_A50>;
template struct Body<InvCbrt_64f_A53>;
template struct Body<Pow2o3_64f_A26>;
template struct Body<Pow2o3_64f_A50>;
template struct Body<Pow2o3_64f_A53>;

} // namespace nux
