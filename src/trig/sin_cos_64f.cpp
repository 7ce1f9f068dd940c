// Sin, Cos, SinCos and CIS, double precision.
//
// sin(a + r) = sin a cos r + cos a sin r, with a = k pi/32 from a table and |r| <= pi/64; the cosine is the sine 16
// rows on. A26 evaluates that as it stands. A50 and A53 carry r and the leading sum in two parts. The fast range ends
// near |x| = 90112. SinCos A50 alone needs no table: it reduces by pi/2, up to about 128000.
#include "tables/sin_cos.h"
#include "trig/kernels.h"

namespace nux {
namespace {

using namespace circle;

// A table method supplies ofRemainder(x, n), what it needs to know of r, and sineAt(row, that).
struct PlainTable {
    using Range = FastBelow<90112.0625>;

    template <class V> static SinCos<V> ofRemainder(V x, V n) {
        const V r = remainder(x, n, stepIn3Doubles);
        const V z = r * r;
        return {horner(z, f64(0x3F81111111111111), f64(0xBFC5555555555555), 1.0) * r,
                horner(z, f64(0x3FA5555555555555), -0.5, 1.0)};
    }

    template <class V, class J> static V sineAt(J row, const SinCos<V>& r) {
        const auto [cosA, sinA] = lookup(cosSinPi32PairTable, row);
        return r.cos * sinA + r.sin * cosA;
    }
};

struct CompensatedTable {
    using Range = FastBelow<90112.0>;

    template <class V> static SmallAngle<V> ofRemainder(V x, V n) {
        return smallAngle<4>(preciseRemainder(x, n, stepIn3Doubles));
    }

    template <class V, class J> static V sineAt(J row, const SmallAngle<V>& r) {
        return sineTerms(lookup(sinCosPi32Table, row), r).sum();
    }
};

template <class Table> struct TableSin : OneResultMember<sinScalar_64f, double, typename Table::Range> {
    template <class V> static V formula(V x) {
        const auto [n, k] = nearestCount(x * stepsPerRadian);
        return Table::sineAt(sineRow(k), Table::ofRemainder(x, n));
    }
};

template <class Table> struct TableCos : OneResultMember<cosScalar_64f, double, typename Table::Range> {
    template <class V> static V formula(V x) {
        const auto [n, k] = nearestCount(x * stepsPerRadian);
        return Table::sineAt(cosineRow(k), Table::ofRemainder(x, n));
    }
};

template <class Table> struct BothFrom {
    using Type = double;
    using Range = typename Table::Range;

    template <class V> static SinCos<V> sinCos(V x) {
        const auto [n, k] = nearestCount(x * stepsPerRadian);
        const auto r = Table::ofRemainder(x, n);
        return {Table::sineAt(sineRow(k), r), Table::sineAt(cosineRow(k), r)};
    }
};

struct QuarterTurns {
    using Type = double;
    using Range = FastBelow<128000.0625>;

    template <class V> static SinCos<V> sinCos(V x) {
        constexpr std::array s{f64(0x3DE5D93A5ACFD57C),
                               f64(0xBE5AE5E68A2B9CEB),
                               f64(0x3EC71DE357B1FE7D),
                               f64(0xBF2A01A019C161D5),
                               f64(0x3F8111111110F8A6),
                               f64(0xBFC5555555555549),
                               1.0};
        constexpr std::array c{f64(0xBDA8FAE9BE8838D4),
                               f64(0x3E21EE9EBDB4B1C4),
                               f64(0xBE927E4F809C52AD),
                               f64(0x3EFA01A019CB1590),
                               f64(0xBF56C16C16C15177),
                               f64(0x3FA555555555554C),
                               -0.5,
                               1.0};
        const auto [n, k] = nearestCount(x * twoOverPi<V>);
        const V r = remainder(x, n, halfPiIn4Doubles);
        const V z = r * r;
        return turned(k, horner(z, s) * r, horner(z, c));
    }
};

// A scalar tail that stores each cosine before its sine, which shows only if the two destinations are one array.
struct SineLastTail {
    template <class M, int Width, class Refusal, class C> static void run(const C& call, size_t i, Status& status) {
        const auto [src, dstSin, dstCos] = call.args;
        for (; i < call.len; ++i) {
            if (const double x = load<1>(src + i); M::refused(x)) {
                runSpecial<M>(call, i, status);
            } else {
                const auto [sin, cos] = M::formula(x);
                store(dstCos + i, cos);
                store(dstSin + i, sin);
            }
        }
    }
};

// Under directed rounding n would be off by one next to a zero of the function, and the sum would cancel.
template <class Member> struct CallersFlushing : Member {
    static constexpr Modes modes = onlyRoundToNearest;
};

} // namespace

struct Sin_64f_A26 : CallersFlushing<TableSin<PlainTable>> {};
struct Cos_64f_A26 : CallersFlushing<TableCos<PlainTable>> {};
struct SinCos_64f_A26 : CallersFlushing<SinCosMember<BothFrom<PlainTable>>> {};

struct Sin_64f_A50 : TableSin<CompensatedTable> {};
struct Sin_64f_A53 : TableSin<CompensatedTable> {};
struct Cos_64f_A50 : TableCos<CompensatedTable> {};
struct Cos_64f_A53 : TableCos<CompensatedTable> {};

struct SinCos_64f_A50 : SinCosMember<QuarterTurns> {
    using Loop = Blocks<4, RedoBlock, SineLastTail>;
    static constexpr int lanes = 16;
};

struct SinCos_64f_A53 : SinCosMember<BothFrom<CompensatedTable>> {
    using Loop = Blocks<4, RedoBlock, SineLastTail>;
};

struct CIS_64fc_A26 : CisMember<BothFrom<CompensatedTable>, Cplx64f> {};
struct CIS_64fc_A50 : CisMember<BothFrom<CompensatedTable>, Cplx64f> {};
struct CIS_64fc_A53 : CisMember<BothFrom<CompensatedTable>, Cplx64f> {};

template struct Body<Sin_64f_A26>;
template struct Body<Sin_64f_A50>;
template struct Body<Sin_64f_A53>;
template struct Body<Cos_64f_A26>;
template struct Body<Cos_64f_A50>;
template struct Body<Cos_64f_A53>;
template struct Body<SinCos_64f_A26>;
template struct Body<SinCos_64f_A50>;
template struct Body<SinCos_64f_A53>;
template struct Body<CIS_64fc_A26>;
template struct Body<CIS_64fc_A50>;
template struct Body<CIS_64fc_A53>;

} // namespace nux
