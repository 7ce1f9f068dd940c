// Tables of special operands: operand, result, status.
#pragma once

#include "support/batch.h"
#include "support/profile.h"

#include <gtest/gtest.h>

namespace nux::test {

// One part of an operand or a result. A number is rounded to the member's precision, and as a result must then be met
// bit for bit, the sign of a zero included.
struct Part {
    enum class Kind { number, pattern, about, anyNan, anything };

    constexpr Part(double number) : kind(Kind::number), value(number) {}
    constexpr Part(Kind kind, double value, uint64_t ofFloat = 0, uint64_t ofDouble = 0)
        : kind(kind), value(value), floatPattern(ofFloat), doublePattern(ofDouble) {}

    Kind kind;
    double value;
    uint64_t floatPattern = 0, doublePattern = 0;
};

constexpr Part bits(uint64_t ofFloat, uint64_t ofDouble) { return {Part::Kind::pattern, 0, ofFloat, ofDouble}; }
constexpr Part bits(uint64_t pattern) { return bits(pattern, pattern); }

// Within the bound of the member's suffix, and half an ulp for the rounding of the number given.
constexpr Part about(double number) { return {Part::Kind::about, number}; }

constexpr Part anyNan{Part::Kind::anyNan, 0};
constexpr Part anything{Part::Kind::anything, 0};
constexpr Part defaultNan = bits(0xFFC00000, 0xFFF8000000000000);
constexpr Part quietNan = bits(0x7FC00123, 0x7FF8000000000123);
constexpr Part signallingNan = bits(0x7F800123, 0x7FF0000000000123); // quietNan once it is made quiet
constexpr Part negativeNan = bits(0xFFC00456, 0xFFF8000000000456);
constexpr Part leastSubnormal = bits(1);
constexpr Part greatestFinite = bits(0x7F7FFFFF, 0x7FEFFFFFFFFFFFFF);

struct Case {
    std::vector<Part> operand;
    std::vector<Part> result;
    NuxStatus status = statusOk; // in the default modes, a warning's flag is checked too
    unsigned flags = 0;          // further flags that must be raised, in either unit
};

// Where the operand stands: alone, which is a tail; or in whole blocks, among everyday values and among its own copies.
enum class Where { everywhere, alone, inBlocks };

// Runs every case on every member that the pattern matches. Default modes are tried with the x87 at 64 and at 53 bits.
void expectCases(const std::string& members, const std::vector<Case>& cases, Environment environment = {},
    Where where = Where::everywhere);

// The status of one call.
NuxStatus statusOf(const Member& member, const std::vector<Point>& operands);

} // namespace nux::test
