/*
 * Offers, for a member, a loop over the C library's function or a plain formula, with the same
 * signature as the member's own routine. Two maps, for real and complex operands, go from a
 * family's name to a float loop and a double loop. Each entry is a lambda whose type alone is
 * passed on to `loop`, so the result is an ordinary function pointer. baselineOf chooses the map
 * and the precision.
 */
#include "support/c_library.h"

#include <cmath>
#include <complex>
#include <map>

namespace nux::test {
namespace {

using Kind = Baseline::Kind;

// F{} builds the lambda from its type, which works because it captures nothing. Whether it accepts
// one argument decides if `y` is read at all, so a function of one operand needs no second source.
template <class F, class T> auto valueAt(const T* x, const T* y, size_t i, size_t stride) {
    if constexpr (std::is_invocable_v<F, T>) return F{}(x[i]);
    else return F{}(x[i], y[i * stride]);
}

// Stride 0 reads a by-value operand. A function with two real results returns them as an array.
template <class F, class T, Kind K, size_t Stride> NuxStatus loop(const Arrays& arrays, int32_t len) {
    const auto* x = static_cast<const T*>(arrays.source[0]);
    const auto* y = static_cast<const T*>(arrays.source[1]);
    void* const first = arrays.destination[0];
    void* const second = arrays.destination[1];
    for (size_t i = 0; i < size_t(len); ++i) {
        if constexpr (K != Kind::vectorised) asm(""); // keeps the loop scalar
        auto result = valueAt<F>(x, y, i, Stride);
        // The type of the result picks the layout: an array of two goes to two destinations,
        // anything else to the first.
        if constexpr (std::is_same_v<decltype(result), std::array<T, 2>>) {
            static_cast<T*>(first)[i] = result[0];
            static_cast<T*>(second)[i] = result[1];
        } else {
            // The cast uses the result's type rather than T, because they can differ: the absolute
            // value of a complex number is real, and CIS makes a complex number from a real one.
            static_cast<decltype(result)*>(first)[i] = result;
        }
    }
    return statusOk;
}

// The kind is kept beside the loops so that it can be read at run time, as well as being compiled
// into them.
struct Loops {
    Kind kind;
    Routine ofFloat, ofDouble;
};

// The unnamed argument is there so that F can be deduced; a lambda's type can't be written out.
// Stride and kind come first, so they can be given while F is left out.
template <Kind K = Kind::function, size_t Stride = 1, class F> Loops real(F) {
    return {K, loop<F, float, K, Stride>, loop<F, double, K, Stride>};
}

template <Kind K = Kind::function, size_t Stride = 1, class F> Loops complex(F) {
    return {K, loop<F, std::complex<float>, K, Stride>, loop<F, std::complex<double>, K, Stride>};
}

// The parameter is `auto`, so one expression serves both precisions, and a float picks the float
// overload of the library function.
#define NUX_OF_X(expression) [](auto x) { return expression; }
#define NUX_OF_XY(expression) [](auto x, auto y) { return expression; }

// Puts the integral part first, the reverse of what modf returns directly. -2.75 gives -2 and
// -0.75.
template <class T> std::array<T, 2> parts(T x) {
    T integral;
    const T fraction = std::modf(x, &integral);
    return {integral, fraction};
}

// The default kind is a single library call, `expression` marks a formula, and `vectorised` leaves
// the compiler free to use vectors. Constants are cast to the operand's type, as in CdfNorm, since
// a double constant would lift a float formula to double. Powx has stride 0, as its exponent is
// one value for the whole call. SinCos needs its extra parentheses: the comma inside the braces
// would otherwise split the macro's argument.
const std::map<std::string, Loops> realLoops{
    {"Abs", real<Kind::vectorised>(NUX_OF_X(std::fabs(x)))},
    {"Acos", real(NUX_OF_X(std::acos(x)))},
    {"Acosh", real(NUX_OF_X(std::acosh(x)))},
    {"Add", real<Kind::vectorised>(NUX_OF_XY(x + y))},
    {"Asin", real(NUX_OF_X(std::asin(x)))},
    {"Asinh", real(NUX_OF_X(std::asinh(x)))},
    {"Atan", real(NUX_OF_X(std::atan(x)))},
    {"Atan2", real(NUX_OF_XY(std::atan2(x, y)))},
    {"Atanh", real(NUX_OF_X(std::atanh(x)))},
    {"CIS", real<Kind::expression>(NUX_OF_X(std::complex(std::cos(x), std::sin(x))))},
    {"Cbrt", real(NUX_OF_X(std::cbrt(x)))},
    {"CdfNorm", real<Kind::expression>(NUX_OF_X(std::erfc(x* decltype(x)(-M_SQRT1_2)) / 2))},
    {"Ceil", real(NUX_OF_X(std::ceil(x)))},
    {"Cos", real(NUX_OF_X(std::cos(x)))},
    {"Cosh", real(NUX_OF_X(std::cosh(x)))},
    {"Div", real<Kind::expression>(NUX_OF_XY(x / y))},
    {"Erf", real(NUX_OF_X(std::erf(x)))},
    {"Erfc", real(NUX_OF_X(std::erfc(x)))},
    {"Exp", real(NUX_OF_X(std::exp(x)))},
    {"Expm1", real(NUX_OF_X(std::expm1(x)))},
    {"Floor", real(NUX_OF_X(std::floor(x)))},
    {"Hypot", real(NUX_OF_XY(std::hypot(x, y)))},
    {"Inv", real<Kind::expression>(NUX_OF_X(1 / x))},
    {"InvCbrt", real<Kind::expression>(NUX_OF_X(1 / std::cbrt(x)))},
    {"InvSqrt", real<Kind::expression>(NUX_OF_X(1 / std::sqrt(x)))},
    {"Ln", real(NUX_OF_X(std::log(x)))},
    {"Log10", real(NUX_OF_X(std::log10(x)))},
    {"Log1p", real(NUX_OF_X(std::log1p(x)))},
    {"Modf", real(NUX_OF_X(parts(x)))},
    {"Mul", real<Kind::vectorised>(NUX_OF_XY(x* y))},
    {"NearbyInt", real(NUX_OF_X(std::nearbyint(x)))},
    {"Pow", real(NUX_OF_XY(std::pow(x, y)))},
    {"Pow2o3", real<Kind::expression>(NUX_OF_X(std::cbrt(x) * std::cbrt(x)))},
    {"Pow3o2", real<Kind::expression>(NUX_OF_X(x* std::sqrt(x)))},
    {"Powx", real<Kind::function, 0>(NUX_OF_XY(std::pow(x, y)))},
    {"Rint", real(NUX_OF_X(std::rint(x)))},
    {"Round", real(NUX_OF_X(std::round(x)))},
    {"Sin", real(NUX_OF_X(std::sin(x)))},
    {"SinCos", real(NUX_OF_X((std::array{std::sin(x), std::cos(x)})))},
    {"Sinh", real(NUX_OF_X(std::sinh(x)))},
    {"Sqr", real<Kind::vectorised>(NUX_OF_X(x* x))},
    {"Sqrt", real(NUX_OF_X(std::sqrt(x)))},
    {"Sub", real<Kind::vectorised>(NUX_OF_XY(x - y))},
    {"Tan", real(NUX_OF_X(std::tan(x)))},
    {"Tanh", real(NUX_OF_X(std::tanh(x)))},
    {"Trunc", real(NUX_OF_X(std::trunc(x)))},
};

// Names may appear in both maps with another kind: a complex Mul is a formula of several
// operations, while the real one is a single multiplication. Arg, MulByConj and Conj are found
// only here.
const std::map<std::string, Loops> complexLoops{
    {"Abs", complex(NUX_OF_X(std::abs(x)))},
    {"Acos", complex(NUX_OF_X(std::acos(x)))},
    {"Acosh", complex(NUX_OF_X(std::acosh(x)))},
    {"Add", complex<Kind::vectorised>(NUX_OF_XY(x + y))},
    {"Arg", complex(NUX_OF_X(std::arg(x)))},
    {"Asin", complex(NUX_OF_X(std::asin(x)))},
    {"Asinh", complex(NUX_OF_X(std::asinh(x)))},
    {"Atan", complex(NUX_OF_X(std::atan(x)))},
    {"Atanh", complex(NUX_OF_X(std::atanh(x)))},
    {"Conj", complex<Kind::vectorised>(NUX_OF_X(std::conj(x)))},
    {"Cos", complex(NUX_OF_X(std::cos(x)))},
    {"Cosh", complex(NUX_OF_X(std::cosh(x)))},
    {"Div", complex<Kind::expression>(NUX_OF_XY(x / y))},
    {"Exp", complex(NUX_OF_X(std::exp(x)))},
    {"Ln", complex(NUX_OF_X(std::log(x)))},
    {"Log10", complex(NUX_OF_X(std::log10(x)))},
    {"Mul", complex<Kind::expression>(NUX_OF_XY(x* y))},
    {"MulByConj", complex<Kind::expression>(NUX_OF_XY(x* std::conj(y)))},
    {"Pow", complex(NUX_OF_XY(std::pow(x, y)))},
    {"Powx", complex<Kind::function, 0>(NUX_OF_XY(std::pow(x, y)))},
    {"Sin", complex(NUX_OF_X(std::sin(x)))},
    {"Sinh", complex(NUX_OF_X(std::sinh(x)))},
    {"Sqrt", complex(NUX_OF_X(std::sqrt(x)))},
    {"Sub", complex<Kind::vectorised>(NUX_OF_XY(x - y))},
    {"Tan", complex(NUX_OF_X(std::tan(x)))},
    {"Tanh", complex(NUX_OF_X(std::tanh(x)))},
};

#undef NUX_OF_X
#undef NUX_OF_XY

} // namespace

Baseline baselineOf(const Member& member) {
    // The operand decides, not the result, so CIS is looked up among the real loops although it
    // returns complex numbers.
    const auto& loops = member.sourceParts == 1 ? realLoops : complexLoops;
    const auto found = loops.find(member.family);
    // A family without a counterpart, such as ErfInv, gets a null routine. Callers must look at
    // the kind before they call it.
    if (found == loops.end()) return {Kind::none, nullptr};
    return {found->second.kind, member.single ? found->second.ofFloat : found->second.ofDouble};
}

} // namespace nux::test
