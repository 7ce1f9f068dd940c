#include "support/cases.h"

#include "support/bound.h"

#include <sstream>

namespace nux::test {
namespace {

uint64_t patternOf(const Member& member, const Part& part) {
    if (part.kind != Part::Kind::pattern) return test::patternOf(member, part.value);
    return member.single ? part.floatPattern : part.doublePattern;
}

// Of two NaNs a processor returns the first. QEMU returns the greater, so under it only a NaN's quiet bit can be
// checked.
bool nansPropagateFaithfully() {
    double sum = std::bit_cast<double>(quietNan.doublePattern);
    asm("addsd %1, %0" : "+x"(sum) : "x"(std::bit_cast<double>(negativeNan.doublePattern)));
    return std::bit_cast<uint64_t>(sum) == quietNan.doublePattern;
}

bool sameBits(const Member& member, uint64_t a, uint64_t b) {
    if (!std::isnan(valueOf(member, a)) || !std::isnan(valueOf(member, b)) || nansPropagateFaithfully()) return a == b;
    return ((a ^ b) >> (member.single ? 22 : 51) & 1) == 0;
}

bool meets(const Member& member, const Part& expected, uint64_t pattern) {
    const double value = valueOf(member, pattern);
    const long double magnitude = std::fabs(expected.value);
    switch (expected.kind) {
    case Part::Kind::anything: return true;
    case Part::Kind::anyNan: return std::isnan(value);
    case Part::Kind::about:
        return std::fabs(value - expected.value) <=
               suffixBoundAt(member, magnitude) + subnormalSlackAt(member, magnitude) + ulpAt(member, magnitude) / 2;
    default: return sameBits(member, pattern, patternOf(member, expected));
    }
}

std::string shown(const Member& member, uint64_t pattern) {
    std::ostringstream text;
    text << describe({valueOf(member, pattern)}, 1) << " [0x" << std::hex << pattern << "] ";
    return text.str();
}

std::string shown(const Member& member, const std::vector<Part>& parts) {
    std::string text;
    for (const Part& part : parts) {
        if (part.kind == Part::Kind::about) text += "about ";
        if (part.kind == Part::Kind::anyNan) text += "a NaN ";
        else text += part.kind == Part::Kind::anything ? "anything " : shown(member, patternOf(member, part));
    }
    return text;
}

unsigned flagOf(NuxStatus status) {
    switch (status) {
    case statusOverflow: return overflow;
    case statusUnderflow: return underflow;
    case statusSingularity: return divideByZero;
    case statusDomain: return invalid;
    default: return 0;
    }
}

// The case stands at elements first to last of a call of this length.
struct Placement {
    size_t len, first, last;
};

// What went wrong, if anything did.
std::string faultOf(const Member& member, const Case& c, Environment environment, Placement at) {
    Batch batch(member, everydayOperands(member, at.len));
    for (size_t i = at.first; i <= at.last; ++i) {
        for (int k = 0; k < member.operandParts(); ++k) batch.setOperandBits(i, k, patternOf(member, c.operand[k]));
    }
    const Outcome outcome = batch.run(environment);

    for (size_t i = at.first; i <= at.last; ++i) {
        bool met = true;
        std::string result;
        for (int k = 0; k < member.resultParts(); ++k) {
            met = met && meets(member, c.result[k], batch.resultBits(i, k));
            result += shown(member, batch.resultBits(i, k));
        }
        if (!met) return "gives " + result + "for " + shown(member, c.result);
    }
    if (outcome.status != c.status) {
        return "returns " + std::to_string(outcome.status) + " for " + std::to_string(c.status);
    }
    const unsigned reported = environment.sse == 0 ? flagOf(c.status) : 0;
    const unsigned missing = (reported & ~outcome.sseFlags) | (c.flags & ~(outcome.sseFlags | outcome.x87Flags));
    return missing == 0 ? "" : "does not raise flags " + std::to_string(missing);
}

void expectCase(const Member& member, const Case& c, Environment environment, Where where) {
    ASSERT_EQ(c.operand.size(), size_t(member.operandParts())) << member;
    ASSERT_EQ(c.result.size(), size_t(member.resultParts())) << member;

    std::vector<Placement> placements;
    if (where != Where::inBlocks) placements.push_back({1, 0, 0});
    if (where != Where::alone) placements.push_back({16, 0, 15});
    if (where != Where::alone && !member.takesValue) { // a value would make the neighbours special too
        for (const size_t i : {0, 7, 10, 29}) placements.push_back({32, i, i});
    }
    for (const Placement& at : placements) {
        const std::string fault = faultOf(member, c, environment, at);
        ASSERT_TRUE(fault.empty()) << member << " of " << shown(member, c.operand) << fault << "\n  at element "
                                   << at.first << " of " << at.len << ", " << environment;
    }
}

} // namespace

void expectCases(const std::string& members, const std::vector<Case>& cases, Environment environment, Where where) {
    const bool defaultModes = environment.sse == 0 && environment.x87 == Environment{}.x87;
    for (const Member& member : membersMatching(members)) {
        for (const Case& c : cases) {
            expectCase(member, c, environment, where);
            if (defaultModes && !testing::Test::HasFailure()) expectCase(member, c, x87At53Bits, where);
        }
    }
}

NuxStatus statusOf(const Member& member, const std::vector<Point>& operands) {
    return Batch(member, operands).run().status;
}

} // namespace nux::test
