// The table generator's toolbox. Each other file here describes one header of src/tables/.
#pragma once

#include <mpreal.h>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tablegen {

using Real = mpfr::mpreal; // 256 bits

// ---- Rounding ----

Real nearestAt(const Real& x, int digits); // to that many significant bits
Real truncatedAt(const Real& x, int digits);
Real nearestMultiple(const Real& x, int exponent); // to a multiple of 2^exponent
Real truncatedMultiple(const Real& x, int exponent);

inline float toFloat(const Real& x) { return x.toFloat(); }
inline double toDouble(const Real& x) { return x.toDouble(); }
inline long double toExtended(const Real& x) { return x.toLDouble(); }

// {hi, x - hi rounded to nearest}, for a head hi that the type holds exactly.
inline std::array<float, 2> floatPair(const Real& x, const Real& hi) { return {toFloat(hi), toFloat(x - hi)}; }
inline std::array<double, 2> doublePair(const Real& x, const Real& hi) { return {toDouble(hi), toDouble(x - hi)}; }

// ---- Fitting ----

using Function = std::function<Real(const Real&)>;
using Polynomial = std::vector<Real>; // the constant first

Real evaluate(const Polynomial& p, const Real& t);

// Interpolates f at the Chebyshev nodes of [a, b].
Polynomial chebyshevFit(const Function& f, const Real& a, const Real& b, int degree);

// Minimises the greatest |weight(t) (p(t) - f(t))| on [a, b]; without a weight, the relative error. The ends
// themselves are not evaluated.
Polynomial remezFit(const Function& f, const Real& a, const Real& b, int degree, const Function& weight = {});

// Stops the generator unless approximation is within a relative 2^-bits of f on [a, b].
void checkFit(const std::string& what, const Function& f, const Function& approximation, const Real& a, const Real& b,
              double bits);

// ---- Writing ----

class TableFile {
public:
    // Adds a table of entry(0), ..., entry(count - 1). An entry is a float, a double, a long double, an unsigned
    // integer, or a std::array of one of them.
    template <class F> void add(const std::string& name, const std::string& comment, int count, F entry) {
        std::vector<std::vector<std::string>> rows;
        rows.reserve(count);
        for (int j = 0; j < count; ++j) rows.push_back(literals(entry(j)));
        using Entry = decltype(entry(0));
        write(name, comment, typeName(Entry{}), rows, !std::is_arithmetic_v<Entry>);
    }

    const std::string& text() const { return text_; }

private:
    static std::string literal(float x);
    static std::string literal(double x);
    static std::string literal(long double x);
    static std::string literal(std::uint32_t x);
    static std::string literal(std::uint64_t x);

    template <class T> static std::vector<std::string> literals(T x) { return {literal(x)}; }
    template <class T, size_t K> static std::vector<std::string> literals(const std::array<T, K>& row) {
        std::vector<std::string> result;
        result.reserve(K);
        for (const T x : row) result.push_back(literal(x));
        return result;
    }

    static const char* typeName(float) { return "float"; }
    static const char* typeName(double) { return "double"; }
    static const char* typeName(long double) { return "long double"; }
    static const char* typeName(std::uint32_t) { return "std::uint32_t"; }
    static const char* typeName(std::uint64_t) { return "std::uint64_t"; }
    template <class T, size_t K> static const char* typeName(const std::array<T, K>&) { return typeName(T{}); }

    void write(const std::string& name, const std::string& comment, const std::string& type,
               const std::vector<std::vector<std::string>>& rows, bool twoDimensional);

    std::string text_;
};

// A constant of this type adds <name>.h to what the generator writes.
struct Header {
    Header(const char* name, void (*fill)(TableFile&));
};

} // namespace tablegen
