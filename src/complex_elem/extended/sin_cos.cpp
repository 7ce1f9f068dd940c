// sin x and cos x in the 80-bit format: short series below 1/32, and from there on a reduction to |r| <= pi/4 and
// series of degree 19 and 18 in r.
//
// A function computed alone sums its series in two chains. Computed together, each is one chain and the two overlap,
// so the results may differ in the last bit.
#include "complex_elem/extended/series.h"
#include "complex_elem/extended/trig_reduction.h"
#include "complex_elem/extended/trigonometric.h"

namespace nux {
namespace {

// ---- Below 1/32 ----

constexpr auto sinDegree9 = std::array{f80(0x3FEC, 0xB8EE0E12BDEADA13), f80(0xBFF2, 0xD00D00CF1CE4A850),
                                       f80(0x3FF8, 0x88888888888830E6), f80(0xBFFC, 0xAAAAAAAAAAAAAAAA)};
constexpr auto sinDegree5 = std::array{f80(0x3FF8, 0x88888874E04E0633), f80(0xBFFC, 0xAAAAAAAAAAAAA8CA)};
constexpr auto sinDegree3 = std::array{f80(0xBFFC, 0xAAAAAAAAAA884444)};

constexpr auto cosDegree8 = std::array{f80(0x3FEF, 0xD00B8C0F465D9116), f80(0xBFF5, 0xB60B60B4C13A3733),
                                       f80(0x3FFA, 0xAAAAAAAAAAA9B9AD), f80(0xBFFD, 0xFFFFFFFFFFFFFFFF)};
constexpr auto cosDegree4 = std::array{f80(0x3FFA, 0xAAAAAA884444473E), f80(0xBFFD, 0xFFFFFFFFFFFFF96F)};
constexpr auto cosDegree2 = std::array{f80(0xBFFD, 0xFFFFFFFFFFAA0000)};

// Fewer terms are enough as x shrinks. sinDegree5 leaves out about x^7/5040, which below 2^-11 is
// less than 2^-78 of x, and sinDegree3 leaves out about x^5/120, which below 2^-19 is less than
// 2^-82 of x.
Extended sinNearZero(Extended x) {
    const int e = exponentOf(x);
    if (e >= -11) return series::odd(x, sinDegree9);
    if (e >= -19) return series::odd(x, sinDegree5);
    return e >= series::negligibleExponent ? series::odd(x, sinDegree3) : nearlyItself(x);
}

Extended cosNearZero(Extended x) {
    const int e = exponentOf(x);
    if (e >= -11) return 1 + series::inSquare(x, cosDegree8);
    if (e >= -19) return 1 + series::inSquare(x, cosDegree4);
    if (e >= series::negligibleExponent) return 1 + series::inSquare(x, cosDegree2);
    // The cosine of zero is exactly 1. For any other x this small it lies just under 1, hence the
    // separate path.
    return isZero(x) ? 1 : inexactly(1);
}

SinCosExt bothNearZero(Extended x) {
    // Below 2^-11 the series have at most two coefficients, which inSquare already sums without a
    // second chain, so the results here equal those of sinExt and cosExt.
    if (exponentOf(x) < -11) return {sinNearZero(x), cosNearZero(x)};
    const Extended z = x * x;
    return {x + series::chained(z, sinDegree9) * x, 1 + series::chained(z, cosDegree8)};
}

// ---- The reduction ----

// Cody and Waite's. The head follows the top 31 bits of the first difference through the subtractions, and the tail
// is what the whole difference has beyond that. For k = 0 they come to a and 0.
[[gnu::always_inline]] inline octants::Reduced reduce(Extended x) {
    // The multiple of pi/4 is counted in |x|, so the sine has to put the sign of x back
    // afterwards. x must be finite.
    const Extended a = abs(x);
    const int e = exponentOf(x);
    if (e >= octants::largeExponent) return octants::reduceLarge<52>(a);
    const int32_t count = octants::nearestEven(a);
    if (count == 0) return {0, {a, 0}};

    const Extended k = count;
    if (e < octants::fivePartsExponent) {
        const auto [p1, p2, p3] = octants::threeParts;
        const auto [rh, rl] = splitByScaling<32>(a - k * p1);
        const Extended h1 = rh - k * p2;
        const Extended head = h1 - k * p3;
        // This repeats the subtractions with rl carried along, which head leaves out. In exact
        // arithmetic the tail would be just rl. In floating point it depends on the order of the
        // operations, so the brackets must stay as they are.
        const Extended whole = (((rl - k * p2) + rh) - h1) + h1;
        return {uint32_t(count), {head, (whole - k * p3) - head}};
    }
    const auto [p1, p2, p3, p4, p5] = octants::fiveParts;
    const auto [rh, rl] = splitByScaling<32>(a - k * p1);
    const Extended h1 = rh - k * p2;
    const Extended h2 = h1 - k * p3;
    const Extended h3 = h2 - k * p4;
    const Extended head = h3 - k * p5;
    const Extended afterThree = ((((rl - k * p2) + rh) - h1) - k * p3) + h1;
    const Extended afterFour = ((((afterThree - h2) - k * p4) + h2) - h3) + h3;
    return {uint32_t(count), {head, (afterFour - k * p5) - head}};
}

// ---- |r| <= pi/4, with r = h + l ----

// sin(r)/r - 1 and cos r - 1, in r^2.
constexpr series::Split<9> sinSeries{
    f80(0xBFFC, 0xAAA0000000000000),
    f80(0x3FF8, 0x8800000000000000),
    {f80(0xBFC6, 0x967BC63B3FE9053C), f80(0x3FCE, 0xCA949FED3A4F8A69), f80(0xBFD6, 0xD73F9DF8B7A1CEF7),
     f80(0x3FDE, 0xB092309CA8E0B798), f80(0xBFE5, 0xD7322B3FA9C82DF0), f80(0x3FEC, 0xB8EF1D2AB6397771),
     f80(0xBFF2, 0xD00D00D00D00CFFB), f80(0x3FF0, 0x8888888888888884), f80(0xBFF0, 0xAAAAAAAAAAAAAAAB)}};
// The first head is exactly -1/2. The second is 0.041015625, and the coefficient before the last,
// about 0.000651, completes it to 1/24.
constexpr series::Split<9> cosSeries{
    f80(0xBFFE, 0x8000000000000000),
    f80(0x3FFA, 0xA800000000000000),
    {f80(0xBFCA, 0xB28DFB9BA5869F05), f80(0x3FD2, 0xD73D83472C35360A), f80(0xBFDA, 0xC9CBA3A10E36FE20),
     f80(0x3FE2, 0x8F76C77EFC0FC2CA), f80(0xBFE9, 0x93F27DBBC47E5D08), f80(0x3FEF, 0xD00D00D00D006EDC),
     f80(0xBFF5, 0xB60B60B60B60B5DD), f80(0x3FF4, 0xAAAAAAAAAAAAAAA5), f80(0x3FB2, 0xABEC40714050C9AF)}};

// sin(k pi/4 + r)
Extended sinAt(uint32_t k, HiLo<Extended> parts) {
    // Only bits 1 and 2 of k count, so k must be even, and a k beyond 7 does no harm. Bit 1 takes
    // cos r in place of sin r, and bit 2 negates. For x = 3, k = 4 and r = 3 - pi = -0.14159,
    // which gives -sin r = 0.14112.
    const auto [h, l] = parts;
    const Extended r = h + l;
    const series::Powers powers = series::powersOfSquare(r, parts);
    const bool negative = (k & 4) != 0;
    if ((k & 2) != 0) {
        const auto [bulk, rest] = cosSeries(powers);
        const auto [c, cError] = fastTwoSum(bulk, rest);
        // fastTwoSum needs the larger operand first. That holds because c = cos r - 1 is no larger
        // than 0.293 in size for |r| <= pi/4.
        const auto [cos, error] = fastTwoSum(1.0L, c);
        return negatedIf(negative, cos + (error + cError));
    }
    const auto [bulk, rest] = sinSeries(powers);
    const auto [s, sError] = fastTwoSum(bulk, rest);
    const auto [sin, error] = fastTwoSum(h, s * h);
    // With s + sError = sin(r)/r - 1, sin r = h + s h + l + l s + sError r. The first two terms
    // form the main sum, and the small ones are gathered before they join it.
    return negatedIf(negative, sin + ((sError * r + l * s) + (l + error)));
}

// bulk + rest anew, with a head of about 10 bits.
HiLo<Extended> withShortHead(Extended bulk, Extended rest) {
    const Extended head = splitByScaling<53>(bulk + rest).hi;
    return {head, (bulk - head) + rest};
}

SinCosExt bothAt(HiLo<Extended> parts) {
    const auto [h, l] = parts;
    const Extended r = h + l;
    const series::Powers p = series::powersOfSquare(r, parts);
    // The same sum as in Split, but with the rest in one chain, because the chains of sine and
    // cosine run side by side.
    const auto sum = [&p](const series::Split<9>& s) {
        return withShortHead(s.bulk(p), (series::chained(p.z, s.rest) + s.secondHead * p.wl) + s.firstHead * p.zl);
    };
    const auto [sh, sl] = sum(sinSeries);
    const auto [ch, cl] = sum(cosSeries);
    const auto [sin, sinError] = fastTwoSum(h, h * sh);
    const auto [cos, cosError] = fastTwoSum(1.0L, ch);
    return {sin + (((sh * l + sl * r) + l) + sinError), (cl + cosError) + cos};
}

} // namespace

Extended sinExt(Extended x) {
    if (exponentOf(x) < -5) return sinNearZero(x);
    if (!isFinite(x)) return octants::undefinedAt(x);
    const auto [k, r] = reduce(x);
    // sin(-a) = sin(a + pi), and pi is four steps of pi/4, so adding 4 to k flips the sign.
    return sinAt(signBit(x) ? k + 4 : k, r);
}

Extended cosExt(Extended x) {
    if (exponentOf(x) < -5) return cosNearZero(x);
    if (!isFinite(x)) return octants::undefinedAt(x);
    const auto [k, r] = reduce(x);
    // cos a = sin(a + pi/2), which is two steps more. The cosine is even, so the sign of x is not
    // needed.
    return sinAt(k + 2, r);
}

SinCosExt sinCosExt(Extended x) {
    if (exponentOf(x) < -5) return bothNearZero(x);
    if (!isFinite(x)) return {octants::undefinedAt(x), octants::undefinedAt(x)};
    const auto [k, r] = reduce(x);
    const auto [sin, cos] = bothAt(r);
    // An odd multiple of pi/2 swaps the two functions. For x = -2, k = 2 and r = 0.4292: the sine
    // is -cos r = -0.9093, negated for the sign of x, and the cosine is -sin r = -0.4161, negated
    // because k + 2 = 4.
    const bool exchanged = (k & 2) != 0;
    return {negatedIf(((k & 4) != 0) != signBit(x), exchanged ? cos : sin),
            negatedIf(((k + 2) & 4) != 0, exchanged ? sin : cos)};
}

} // namespace nux
