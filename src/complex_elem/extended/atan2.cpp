// The two-argument arc tangent in the 80-bit format.
//
// With a the larger magnitude and b the smaller, the angle is that of the nearer half axis, plus or minus
// atan(b/a) = atan w + atan((b - w a)/(a + w b)), where w = j/128 is nearest to b/a. One row of atanPiTable holds
// the first two terms together. A quotient below 2^-12 needs only the series, and one below 2^-75 not even that.
#include "complex_elem/extended/atan2.h"

#include "tables/atan_pi.h"

namespace nux {
namespace {

// Where the angle is measured from: a half axis, as a row of atanPiTable, and the direction.
struct Octant {
    int axis;
    bool clockwise;
};

// atan t - t for |t| up to about 1/256.
Extended atanCurvature(Extended t) {
    constexpr std::array ofT3{f80(0xBFFC, 0x9249247C9586E873), f80(0xBFFD, 0xAAAAAAAAAAAAAA90)};
    constexpr std::array ofT5{f80(0x3FFB, 0xE38521D9D93223AC), f80(0x3FFC, 0xCCCCCCCCCC9BA8E3)};
    const Extended t2 = t * t;
    const Extended t4 = t2 * t2;
    return t * (horner(t4, ofT5) * t4 + t2 * horner(t4, ofT3));
}

// 1/(d.hi + d.lo) with a head as short as that of d, and a tail corrected by one Newton step.
template <int K> HiLo<Extended> refinedReciprocal(HiLo<Extended> d) {
    const Extended r = 1 / (d.lo + d.hi);
    const auto [hi, lo] = splitByScaling<K>(r);
    const Extended error = d.hi * (hi + lo) + (d.lo * r - 1);
    return {hi, lo - error * r};
}

Extended angleByTable(Extended a, Extended b, Octant octant) {
    constexpr Extended shift = 0x1.8p63L;
    const Extended steps = ((128 * b) / a + shift) - shift;
    const int j = truncateToInt(toDouble(steps));
    const Extended w = steps * 0x1p-7L;

    const auto [aHi, aLo] = splitByScaling<48>(a);
    const auto [bHi, bLo] = splitByScaling<48>(b);
    const Extended nHi = bHi - w * aHi;
    const Extended nLo = bLo - w * aLo;
    const auto [rHi, rLo] = refinedReciprocal<48>({aHi + w * bHi, aLo + w * bLo});
    const Extended tHi = rHi * nHi;
    const Extended tLo = rLo * (nLo + nHi) + nLo * rHi;
    const Extended tail = tLo + atanCurvature(tLo + tHi);

    const auto [hi, lo] = atanPiTable[octant.clockwise ? octant.axis - j : octant.axis + j];
    const Extended direction = octant.clockwise ? -1.0F : 1.0F;
    return (lo + direction * tail) + (hi + direction * tHi);
}

Extended angleBySeries(Extended a, Extended b, Octant octant) {
    const Extended q = b / a;
    if (octant.axis == 0) { // nothing larger hides the error of the quotient
        const auto [rHi, rLo] = refinedReciprocal<32>(splitByScaling<32>(a));
        return atanCurvature(q) + (rLo + rHi) * b;
    }
    const auto [hi, lo] = atanPiTable[octant.axis];
    return hi + (lo + negatedIf(octant.clockwise, q + atanCurvature(q)));
}

// For finite nonzero operands.
Extended unsignedAngle(Extended y, Extended x) {
    const int gap = biasedExponent(x) - biasedExponent(y);
    const bool left = signBit(x);
    if (gap < -75) return inexactly(piExt / 2);
    if (gap > 75) return left ? inexactly(piExt) : nearlyItself(abs(y) / x);

    const bool flat = abs(x) > abs(y);
    const Extended a = abs(flat ? x : y);
    const Extended b = abs(flat ? y : x);
    const Octant octant{flat ? (left ? 512 : 0) : 256, flat == left};
    return gap < -12 || gap > 12 ? angleBySeries(a, b, octant) : angleByTable(a, b, octant);
}

// Where an operand is zero or infinite.
Extended unsignedSpecialAngle(Extended y, Extended x) {
    constexpr Extended threeQuartersPi = f80(0x4000, 0x96CBE3F9990E91A8);
    if (!isFinite(y) && !isFinite(x)) return inexactly(signBit(x) ? threeQuartersPi : piExt / 4);
    if (isZero(y) || !isFinite(x)) return signBit(x) ? inexactly(piExt) : 0;
    return inexactly(piExt / 2);
}

} // namespace

Extended atan2Ext(Extended y, Extended x) {
    const bool below = signBit(y);
    if (!isFinite(y) || !isFinite(x) || isZero(y) || isZero(x)) {
        return isNan(y) || isNan(x) ? x * y : negatedIf(below, unsignedSpecialAngle(y, x));
    }

    // Near either end of the range, the splits and the reciprocal would leave it.
    const bool tiny = biasedExponent(x) <= 0x1FFF && biasedExponent(y) <= 0x1FFF;
    const bool huge = biasedExponent(x) >= 0x5FFF && biasedExponent(y) >= 0x5FFF;
    if (tiny || huge) {
        const Extended scale = tiny ? 0x1p8192L : 0x1p-8192L;
        x *= scale;
        y *= scale;
    }
    return negatedIf(below, unsignedAngle(y, x));
}

} // namespace nux
