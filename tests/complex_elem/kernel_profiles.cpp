// The complex families that take every element through a kernel, but for Log10.
#include "support/profile.h"

#include <cmath>
#include <complex>
#include <numbers>

namespace nux::test {
namespace {

// A region of a hyperbolic function serves its circular sibling with the parts exchanged, and the reverse.
Region eitherWay(Point (*draw)(Random&)) {
    return [draw](Random& r) {
        Point z = draw(r);
        if (r.bits() % 2 == 0) std::swap(z[0], z[1]);
        return z;
    };
}

Point nearZerosAndPoles(Random& r) {
    return {r.eitherSign(0x1p-70, 4), r.sign() * std::floor(r.logUniform(1, 0x1p40)) * (std::numbers::pi / 2)};
}

// One factor overflows, and the other may bring the product back.
Point nearOverflow(Random& r) {
    return {r.sign() * r.uniform(r.pick(40, 340), r.pick(200, 1500)), r.eitherSign(r.pick(0x1p-149, 0x1p-1074), 8)};
}

Point nearBranchPoints(Random& r) { return {r.sign() * (1 + r.eitherSign(0x1p-56, 0.5)), r.eitherSign(0x1p-120, 1)}; }

Point onAnAxis(Random& r) { return {r.eitherSign(0x1p-30, 0x1p45), r.sign() * 0.0}; }
Point onAnAxisNearOne(Random& r) {
    return {r.sign() * (1 + r.eitherSign(r.pick(0x1p-23, 0x1p-52), 1)), r.sign() * 0.0};
}

Point nearUnitCircle(Random& r) {
    const double t = r.uniform(-1, 1);
    const double scale = (1 + r.eitherSign(0x1p-56, 0.1)) / (1 + t * t);
    return {r.sign() * (1 - t * t) * scale, 2 * t * scale};
}

Point everydayPower(Random& r) { return {r.uniform(-10, 10), r.uniform(-10, 10), r.uniform(-4, 4), r.uniform(-4, 4)}; }

Point highPowerNearUnitCircle(Random& r) {
    const Point a = nearUnitCircle(r);
    return {a[0], a[1], r.eitherSign(1, 0x1p20), r.uniform(-1, 1)};
}

// A relative error of 3 (1 + |w|) 2^-53 in the result, as ulp of its larger part, on top of the final rounding.
Allowance powerAllowance(int tier) {
    const int digits = tier <= 24 ? 24 : 53;
    const auto ulps = [=](const Point& x, const Point&) {
        using Wide = std::complex<long double>;
        const Wide w = Wide(x[2], x[3]) * std::log(Wide(x[0], x[1]));
        const auto error = double(3 * (1 + std::abs(w)) * 0x1p-53L);
        // Where the reference overflows too, a wrong sign in a negligible part cannot be measured.
        const bool signInDoubt = w.real() > 11000 && std::abs(std::sin(2 * w.imag())) < 2 * error;
        if (error > 0.5 || signInDoubt) return inf;
        const double bound = std::ldexp(std::numbers::sqrt2 * std::expm1(error), digits) + 0.5;
        return bound > std::ldexp(1, digits - tier) ? bound : 0;
    };
    return {"Powx?_..fc_A" + std::to_string(tier),
        "The exponent w = b ln a is rounded to double, so the error is up to about 3 (1 + |w|) 2^-53 of the result's "
        "magnitude; from |w| = 2^50 on no bit is certain.",
        ulps};
}

const Profiles profiles{
    {.members = "(Sin|Cos|Tan)h?_..fc_",
        .everyday = uniform(-5, 5),
        .regions = {uniform(-40, 40), eitherWay(nearZerosAndPoles), eitherWay(nearOverflow), eitherWay(onAnAxis)},
        .edges = {0x1p-75, 0x1p-19, 0x1p-18, 0x1p-11, 0x1p-5, 0.5, std::numbers::pi / 4, 26.166015625, 512, 2048,
            0x1p17, 0x1p30, 0x1.6ac5b262ca1ffp849}}, // the last is the double nearest to a multiple of pi/2
    {.members = "A(sin|cos|tan)h?_..fc_",
        .everyday = uniform(-3, 3),
        .regions = {uniform(-1.5, 1.5), eitherWay(nearBranchPoints), eitherWay(nearUnitCircle), eitherWay(onAnAxis),
            eitherWay(onAnAxisNearOne)},
        .edges = {0.6417, 0.9, 1, 1.5},
        .points = {{1, 0x1p-149}, {0x1p-149, -1}, {-1, 1e-300}, {0x1p-1074, 0x1p-1074}, {3e38, -3e38}}},
    {.members = "Powx?_..fc_",
        .everyday = everydayPower,
        .regions = {uniform(-2, 2), uniform(-150, 150), highPowerNearUnitCircle},
        .edges = {1},
        .points = {{-4, 0.0, 0.5, 0}, {-4, -0.0, 0.5, 0}, {2, 0, -140, 0}, {2, 0, -1060, 0}},
        .allowances = {powerAllowance(11), powerAllowance(21), powerAllowance(24), powerAllowance(26),
            powerAllowance(50), powerAllowance(53)},
        .byLargerPart = "Pow"},
};

} // namespace
} // namespace nux::test
