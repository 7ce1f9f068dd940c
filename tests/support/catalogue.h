// Every export of the library, behind one signature, so that a test can walk them all.
#pragma once

#include <nuxka.h>

#include <array>
#include <ostream>
#include <string>
#include <vector>

namespace nux::test {

// The parts of one element's operands, or of its results, in argument order: {x}, {a, b}, {re, im}, {re1, im1, re2,
// im2}.
using Point = std::array<double, 4>;

struct Arrays {
    const void* source[2]; // a by-value operand is read from source[1]
    void* destination[2];
};

using Routine = NuxStatus (*)(const Arrays&, int32_t len);

struct Member {
    std::string name;   // without the prefix: "Exp_32f_A24"
    std::string family; // "Exp"
    int tier;           // the number in the suffix; 0 without one
    bool single;
    int sources, sourceParts; // how many operands, and 1 or 2 parts in each
    int destinations, destinationParts;
    bool takesValue;
    Routine call;

    std::string nameWithoutTier() const { return name.substr(0, name.rfind("_A")); }
    int operandParts() const { return sources * sourceParts; }
    int resultParts() const { return destinations * destinationParts; }
    size_t partSize() const { return single ? sizeof(float) : sizeof(double); }
    size_t sourceSize() const { return partSize() * sourceParts; }
    size_t destinationSize() const { return partSize() * destinationParts; }
    bool isReal() const { return sourceParts == 1 && destinationParts == 1; }

    friend std::ostream& operator<<(std::ostream& out, const Member& member) { return out << member.name; }
};

const std::vector<Member>& allMembers();

// Patterns are regular expressions that must match from the start of the name: "Exp_32f_", "(Sin|Cos)_64f_A5[03]".
bool matches(const std::string& pattern, const Member& member);
std::vector<Member> membersMatching(const std::string& pattern);
const Member& memberNamed(const std::string& name);

std::string describe(const Point& point, int parts);

} // namespace nux::test
