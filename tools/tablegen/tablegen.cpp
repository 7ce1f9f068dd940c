// Writes the headers of src/tables/: nuxka_tablegen <folder> [name...]. Everything is computed in MPFR, which rounds
// correctly, so the output is the same on every machine.
#include "tablegen.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <future>
#include <iostream>
#include <iterator>
#include <map>
#include <sstream>

namespace tablegen {
namespace {

// Turns registered fill functions into header files, one asynchronous job per name. Header
// constants enter their functions in a shared map before main runs, and from then on the map is
// only read. Each job fills a TableFile of its own, wraps its text in the fixed header frame and
// compares that with the file on disk. A failure in a job reaches main through its future and
// becomes exit code 1.
constexpr size_t columnLimit = 120;

// The map is built on first call, so Header constants of different source files can register in
// whatever order they are initialised.
std::map<std::string, void (*)(TableFile&)>& headers() {
    static std::map<std::string, void (*)(TableFile&)> all;
    return all;
}

template <class T> std::string printed(const char* format, T x) {
    char text[64];
    std::snprintf(text, sizeof text, format, x);
    return text;
}

// The words, as many to a line as fit.
std::string wrapped(const std::vector<std::string>& words, const std::string& first, const std::string& following) {
    std::string text;
    // words must not be empty. A single word longer than the limit still gets a line, unbroken.
    std::string line = first + words[0];
    for (size_t k = 1; k < words.size(); ++k) {
        if (line.size() + 1 + words[k].size() > columnLimit) {
            text += line + '\n';
            line = following + words[k];
        } else {
            line += ' ' + words[k];
        }
    }
    return text + line + '\n';
}

Real roundedAt(Real x, int digits, mpfr_rnd_t direction) {
    const auto precision = x.get_prec();
    // Rounds by shrinking the precision, then widens it again, which adds only zero bits, so that
    // later arithmetic on the result keeps its full precision.
    x.set_prec(digits, direction);
    x.set_prec(precision);
    return x;
}

// A file that would not change is left alone, so that nothing is rebuilt for it.
void writeHeader(const std::string& folder, const std::string& name) {
    // A thread-safe MPFR keeps the default precision per thread, so each job sets it, before the
    // fill function creates any Real.
    Real::set_default_prec(256);
    TableFile file;
    headers().at(name)(file);
    const std::string text = "// Written by tools/tablegen/" + name + ".cpp; run ./dev tables after changing that.\n" +
                             "#pragma once\n\n#include <cstdint>\n\nnamespace nux {\n" + file.text() +
                             "\n} // namespace nux\n";
    const std::string path = folder + '/' + name + ".h";
    std::ostringstream present;
    present << std::ifstream(path).rdbuf();
    // A missing file reads as empty text, so it differs and gets written. The flush makes a failed
    // write show in the stream's state here.
    if (present.str() != text && !(std::ofstream(path) << text << std::flush)) {
        throw std::runtime_error("cannot write " + path);
    }
}

} // namespace

Real nearestAt(const Real& x, int digits) { return roundedAt(x, digits, MPFR_RNDN); }
Real truncatedAt(const Real& x, int digits) { return roundedAt(x, digits, MPFR_RNDZ); }
// With x = 2.8 and exponent -1, 5.6 rounds to 6 and gives 3; truncatedMultiple takes 5 and gives
// 2.5.
Real nearestMultiple(const Real& x, int exponent) { return ldexp(rint(ldexp(x, -exponent)), exponent); }
Real truncatedMultiple(const Real& x, int exponent) { return ldexp(trunc(ldexp(x, -exponent)), exponent); }

// Hexadecimal floating-point literals carry the exact bits, with no decimal rounding.
std::string TableFile::literal(float x) { return printed("%aF", double(x)); }
std::string TableFile::literal(double x) { return printed("%a", x); }
std::string TableFile::literal(long double x) { return printed("%LaL", x); }
std::string TableFile::literal(std::uint32_t x) { return printed("0x%08X", x); }
std::string TableFile::literal(std::uint64_t x) { return printed("0x%016llX", static_cast<unsigned long long>(x)); }

void TableFile::write(const std::string& name, const std::string& comment, const std::string& type,
                      const std::vector<std::vector<std::string>>& rows, bool twoDimensional) {
    std::istringstream commentWords(comment);
    text_ += '\n' + wrapped({std::istream_iterator<std::string>(commentWords), {}}, "// ", "// ");
    text_ += "alignas(64) inline constexpr " + type + ' ' + name + '[' + std::to_string(rows.size()) + ']';
    if (twoDimensional) text_ += '[' + std::to_string(rows[0].size()) + ']';
    text_ += " = {\n";

    // Short rows share lines; a long one has lines of its own.
    std::vector<std::string> shortRows;
    for (std::vector<std::string> row : rows) {
        if (twoDimensional) {
            row.front().insert(0, "{");
            row.back() += '}';
        }
        // The braces and commas are part of the words, so wrapping cannot separate them from their
        // numbers.
        for (std::string& word : row) word += ',';
        if (row.size() > 2) {
            text_ += wrapped(row, "    ", "     ");
        } else {
            // A pair becomes one word, so it is never split over two lines. Rows from add all have
            // the same length, so holding the short ones back does not change their order.
            shortRows.push_back(row.size() == 1 ? row[0] : row[0] + ' ' + row[1]);
        }
    }
    if (!shortRows.empty()) text_ += wrapped(shortRows, "    ", "    ");
    text_ += "};\n";
}

Header::Header(const char* name, void (*fill)(TableFile&)) { headers()[name] = fill; }

} // namespace tablegen

int main(int argc, char** argv) try {
    if (argc < 2) throw std::runtime_error("usage: nuxka_tablegen <folder> [name...]");
    std::vector<std::string> names(argv + 2, argv + argc);
    if (names.empty()) {
        for (const auto& header : tablegen::headers()) names.push_back(header.first);
    }
    std::vector<std::future<void>> jobs;
    jobs.reserve(names.size());
    for (const std::string& name : names) {
        // Jobs already started still finish, because the futures of std::async wait in their
        // destructors.
        if (!tablegen::headers().contains(name)) throw std::runtime_error("there is no table file " + name);
        jobs.push_back(std::async(std::launch::async, tablegen::writeHeader, argv[1], name));
    }
    // get rethrows a job's exception, so the first failure in the order of names is the one
    // reported.
    for (auto& job : jobs) job.get();
    return 0;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
