// The warnings of the functions whose domain ends in a pole or an edge. A NaN draws none.
#pragma once

#include "nuxka.h"
#include "simd/bits.h"

namespace nux {

// For x > 0, with a pole at zero: the logarithms and InvSqrt.
template <Reals T> NuxStatus unlessPositive(T x) {
    if (isZero(x)) return statusSingularity;
    return signBit(x) && !isNan(x) ? statusDomain : statusOk;
}

// For x >= 1: Acosh.
template <Reals T> NuxStatus unlessAtLeastOne(T x) {
    return !isNan(x) && asSigned(highWord(x)) < magnitudeWord(T(1)) ? statusDomain : statusOk;
}

// For |x| < 1, with a pole at either end: Atanh.
template <Reals T> NuxStatus unlessBetweenPoles(T x) {
    if (magnitudeWord(x) < magnitudeWord(T(1)) || isNan(x)) return statusOk;
    return abs(x) == T(1) ? statusSingularity : statusDomain;
}

} // namespace nux
