/*
 * Holds the operands and results of one call as raw bytes. The constructor lays out the operands
 * as the member expects them, run makes the call on these arrays, and the accessors turn bytes
 * back into patterns or doubles. Results mean something only after run.
 */
#include "support/batch.h"

#include <bit>
#include <cstring>

namespace nux::test {

uint64_t patternOf(const Member& member, double x) {
    return member.single ? std::bit_cast<uint32_t>(float(x)) : std::bit_cast<uint64_t>(x);
}

double valueOf(const Member& member, uint64_t pattern) {
    return member.single ? double(std::bit_cast<float>(uint32_t(pattern))) : std::bit_cast<double>(pattern);
}

Batch::Batch(const Member& member, const std::vector<Point>& operands) : member_(member), size_(operands.size()) {
    for (int k = 0; k < member.sources; ++k) sources_[k].resize(size_ * member.sourceSize());
    // The filler makes a result that the call didn't write stand out from a plausible zero.
    for (int k = 0; k < member.destinations; ++k) destinations_[k].resize(size_ * member.destinationSize(), 0xA5);
    for (size_t i = 0; i < size_; ++i) {
        for (int k = 0; k < member.operandParts(); ++k) setOperandBits(i, k, patternOf(member, operands[i][k]));
    }
}

void Batch::setOperandBits(size_t i, int part, uint64_t pattern) {
    const int parts = member_.sourceParts;
    // Parts are numbered across the sources: with two complex sources, part 3 is the imaginary
    // part in source 1. Copying the first bytes of the pattern relies on little-endian order.
    std::memcpy(&sources_[part / parts][(i * parts + part % parts) * member_.partSize()], &pattern, member_.partSize());
}

uint64_t Batch::partOf(const std::array<Bytes, 2>& arrays, int partsEach, size_t i, int part) const {
    // For a float just four bytes are copied in, so the rest must start at zero.
    uint64_t pattern = 0;
    const size_t offset = (i * partsEach + part % partsEach) * member_.partSize();
    std::memcpy(&pattern, &arrays[part / partsEach][offset], member_.partSize());
    return pattern;
}

Point Batch::operand(size_t i) const {
    Point point{};
    for (int k = 0; k < member_.operandParts(); ++k) {
        // The call sees one value for all elements, so element 0 is reported for each i.
        const bool byValue = member_.takesValue && k >= member_.sourceParts;
        point[k] = valueOf(member_, partOf(sources_, member_.sourceParts, byValue ? 0 : i, k));
    }
    return point;
}

uint64_t Batch::resultBits(size_t i, int part) const {
    return partOf(destinations_, member_.destinationParts, i, part);
}

Point Batch::result(size_t i) const {
    Point point{};
    for (int k = 0; k < member_.resultParts(); ++k) point[k] = valueOf(member_, resultBits(i, k));
    return point;
}

Arrays Batch::arrays() {
    return {{sources_[0].data(), sources_[1].data()}, {destinations_[0].data(), destinations_[1].data()}};
}

Outcome Batch::run(Environment environment) { return callUnder(environment, member_, arrays(), int32_t(size_)); }

} // namespace nux::test
