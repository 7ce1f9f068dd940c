// The arrays of one call. They are held as bytes, so that a signalling NaN stays signalling on either target.
#pragma once

#include "support/environment.h"

namespace nux::test {

// The pattern of x, rounded to the member's precision, and the value of such a pattern.
uint64_t patternOf(const Member& member, double x);
double valueOf(const Member& member, uint64_t pattern);

class Batch {
public:
    using Bytes = std::vector<unsigned char>;

    // A by-value operand is taken from the first element.
    Batch(const Member& member, const std::vector<Point>& operands);

    size_t size() const { return size_; }
    void setOperandBits(size_t i, int part, uint64_t pattern);
    Point operand(size_t i) const;
    uint64_t resultBits(size_t i, int part) const;
    Point result(size_t i) const;

    const Bytes& source(int k) const { return sources_[k]; }
    const Bytes& destination(int k) const { return destinations_[k]; }
    Arrays arrays();

    Outcome run(Environment environment = {});

private:
    uint64_t partOf(const std::array<Bytes, 2>& arrays, int partsEach, size_t i, int part) const;

    Member member_;
    size_t size_;
    std::array<Bytes, 2> sources_, destinations_;
};

} // namespace nux::test
