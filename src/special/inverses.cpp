// ErfInv, ErfcInv and CdfNormInv, as d V(q) by the binade polynomials, in the caller's modes:
//
//   ErfInv       d = x        q = 1 - |x|
//   ErfcInv      d = x - 1    q = min(x, 2 - x)      with the tables of ErfInv, negated
//   CdfNormInv   d = 2p - 1   q = min(2p, 2 - 2p)
//
// The fast range leaves out what lies closer to 0 than 2^-24 or 2^-53 (for 2p, not p). There ErfInv is linear, and the
// other two have a tail kernel. Refused lanes are computed as the centre of the domain, so they raise no false alarm.
#include "frame/member.h"
#include "special/binade_poly.h"
#include "special/inverse_tail.h"
#include "tables/erf_inv.h"

namespace nux {
namespace {

using namespace erfs;

enum class Records { plain, split };

template <const auto& Table, Records Kind> struct Inverse : Unary<std::remove_cvref_t<decltype(Table[0][0])>> {
    using T = std::remove_cvref_t<decltype(Table[0][0])>;
    static constexpr int degree = std::size(Table[0]) - (Kind == Records::split ? 3 : 1);

    static constexpr Modes modes = callersModes;
    using Loop = Blocks<32 / sizeof(T), PatchLanes>;
    static constexpr int lanes = 8;
};

template <class T> constexpr T leastServed = std::numeric_limits<T>::epsilon() / 2;

// These raise their flags as they make their results.
template <class T> Element<T> pole(T sign) { return {opaque(sign) / 0, statusSingularity}; }
template <class T> Element<T> nanOrOutside(T x) {
    if (isNan(x)) return {x * x};
    return {opaque(infinity<T>) * 0, statusDomain};
}

// ---- ErfInv ----

// sqrt(pi)/2 x, rounded once.
float tinyErfInv(float x) { return toFloat(toDouble(x) * f64(0x3FEC5BF891B4EF6B)); }

double tinyErfInv(double x) {
    constexpr double slopeHi = f64(0x3FEC5C0000000000); // 11 bits
    constexpr double slopeLo = f64(0xBECDB92C4255618F);
    constexpr double scaledNormal = 0x1p256 * smallestNormal<double>;

    const double scaled = x * 0x1p256;
    const auto [xh, xl] = split<26>(scaled);
    const double hi = slopeHi * xh;
    const double lo = slopeHi * xl + slopeLo * scaled;
    const double product = hi + lo;
    if (abs(product) >= scaledNormal) return product * 0x1p-256;

    // Beside this offset the product is rounded to the grid of the subnormals. A directed rounding may carry the sum
    // into the next binade, so the offset's pattern is subtracted, not masked off.
    const double offset = copySign(scaledNormal, x);
    const double top = head<26>(product + offset);
    const double sum = top + ((hi - (top - offset)) + lo);
    return copySign(fromBits(bits(abs(sum)) - bits(scaledNormal)), x);
}

template <const auto& Table, Records Kind = Records::plain> struct ErfInv : Inverse<Table, Kind> {
    using T = typename ErfInv::T;

    template <class V> static auto refused(V x) {
        return outside(magnitudeWord(x), highWord(leastServed<T>), highWord(T{1}));
    }

    template <class V> static V formula(V x) {
        const V d = onlyIf(!refused(x), x);
        const V q = T{1} - abs(d);
        const auto [record, u] = binadePolyLocate(Table, q);
        if constexpr (Kind == Records::plain) {
            return binadePolyEval<ErfInv::degree>(record, u, d);
        } else {
            const V lost = binadePolyFoldError(q, abs(d));
            const V uh = head<halfDigits<V>>(u);
            const V ul = Doubles<V> ? (u + lost) - uh : (u - uh) + lost;
            return binadePolyEvalSplit<ErfInv::degree>(record, u + lost, {uh, ul}, d, split<halfDigits<V>>(d));
        }
    }

    static Element<T> special(T x) {
        if (bits(abs(x)) < bits(T{1})) return {isZero(x) ? x : tinyErfInv(x)};
        return bits(abs(x)) == bits(T{1}) ? pole(x) : nanOrOutside(x);
    }
};

// ---- ErfcInv and CdfNormInv ----

// The domain is (0, end), and t is the operand scaled to (0, 2).
template <class Family, const auto& Table, Records Kind> struct OneSidedInverse : Inverse<Table, Kind> {
    using T = typename OneSidedInverse::T;
    static constexpr T end = Family::end;

    template <class V> static auto refused(V x) {
        return outside(highWord(x), highWord(leastServed<T> * end / 2), highWord(end));
    }

    template <class V> static V formula(V x) {
        constexpr int degree = OneSidedInverse::degree;
        const V t = Family::scaled(select(refused(x), end / 2, x));
        const V d = t - T{1};
        const auto [stored, u] = binadePolyLocate(Table, min(t, T{2} - t));
        const auto record = Family::oriented(stored);
        if constexpr (Kind == Records::plain) {
            return binadePolyEval<degree>(record, u, d);
        } else {
            const V dh = head<halfDigits<V>>(d); // the rest is taken from t, since d itself may be rounded
            return binadePolyEvalSplit<degree>(record, u, split<halfDigits<V>>(u), d, {dh, t - (T{1} + dh)});
        }
    }

    static Element<T> special(T x) {
        if (isZero(x)) return pole<T>(Family::signNearZero);
        if (bits(x) == bits(end)) return pole<T>(-Family::signNearZero);
        if (bits(x) > bits(end)) return nanOrOutside(x);
        if constexpr (Floats<T>) return {toFloat(Family::tail(widenExactly(x)))};
        else return {Family::tail(x)};
    }
};

struct Complementary {
    static constexpr int end = 2;
    static constexpr int signNearZero = 1;
    static constexpr auto tail = erfcInvTail_64f;

    template <class V> static V scaled(V x) { return x; }
    template <class Record> static Negated<Record> oriented(Record record) { return {record}; }
};

struct Normal {
    static constexpr int end = 1;
    static constexpr int signNearZero = -1;
    static constexpr auto tail = cdfNormInvTail_64f;

    template <class V> static V scaled(V p) { return p + p; }
    template <class Record> static Record oriented(Record record) { return record; }
};

template <const auto& Table, Records Kind = Records::plain> using ErfcInv = OneSidedInverse<Complementary, Table, Kind>;
template <const auto& Table, Records Kind = Records::plain> using CdfNormInv = OneSidedInverse<Normal, Table, Kind>;

} // namespace

struct ErfInv_32f_A11 : ErfInv<binadePolyTableErf_32f_A11> {};
struct ErfInv_32f_A21 : ErfInv<binadePolyTableErf_32f_A21> {};
struct ErfInv_32f_A24 : ErfInv<binadePolyTableErf_32f_A24, Records::split> {};
struct ErfInv_64f_A26 : ErfInv<binadePolyTableErf_64f_A26> {};
struct ErfInv_64f_A50 : ErfInv<binadePolyTableErf_64f_A50> {};
struct ErfInv_64f_A53 : ErfInv<binadePolyTableErf_64f_A53, Records::split> {};

struct ErfcInv_32f_A11 : ErfcInv<binadePolyTableErf_32f_A11> {};
struct ErfcInv_32f_A21 : ErfcInv<binadePolyTableErf_32f_A21> {};
struct ErfcInv_32f_A24 : ErfcInv<binadePolyTableErf_32f_A24, Records::split> {};
struct ErfcInv_64f_A26 : ErfcInv<binadePolyTableErf_64f_A26> {};
struct ErfcInv_64f_A50 : ErfcInv<binadePolyTableErf_64f_A50> {};
struct ErfcInv_64f_A53 : ErfcInv<binadePolyTableErf_64f_A53, Records::split> {};

struct CdfNormInv_32f_A11 : CdfNormInv<binadePolyTableNorm_32f_A11> {};
struct CdfNormInv_32f_A21 : CdfNormInv<binadePolyTableNorm_32f_A21> {};
struct CdfNormInv_32f_A24 : CdfNormInv<binadePolyTableNorm_32f_A24, Records::split> {};
struct CdfNormInv_64f_A26 : CdfNormInv<binadePolyTableNorm_64f_A26> {};
struct CdfNormInv_64f_A50 : CdfNormInv<binadePolyTableNorm_64f_A50> {};
struct CdfNormInv_64f_A53 : CdfNormInv<binadePolyTableNorm_64f_A53, Records::split> {};

template struct Body<ErfInv_32f_A11>;
template struct Body<ErfInv_32f_A21>;
template struct Body<ErfInv_32f_A24>;
template struct Body<ErfInv_64f_A26>;
template struct Body<ErfInv_64f_A50>;
template struct Body<ErfInv_64f_A53>;
template struct Body<ErfcInv_32f_A11>;
template struct Body<ErfcInv_32f_A21>;
template struct Body<ErfcInv_32f_A24>;
template struct Body<ErfcInv_64f_A26>;
template struct Body<ErfcInv_64f_A50>;
template struct Body<ErfcInv_64f_A53>;
template struct Body<CdfNormInv_32f_A11>;
template struct Body<CdfNormInv_32f_A21>;
template struct Body<CdfNormInv_32f_A24>;
template struct Body<CdfNormInv_64f_A26>;
template struct Body<CdfNormInv_64f_A50>;
template struct Body<CdfNormInv_64f_A53>;

} // namespace nux
