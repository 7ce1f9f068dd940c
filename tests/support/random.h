// Seeded random operands, from integer and basic arithmetic only, so that both targets draw the same ones.
#pragma once

#include <bit>
#include <cstdint>

namespace nux::test {

class Random {
public:
    Random(bool single, uint64_t seed) : single_(single), state_(seed) {}

    bool single() const { return single_; }
    double pick(double forFloat, double forDouble) const { return single_ ? forFloat : forDouble; }

    uint64_t bits() {
        uint64_t z = state_ += 0x9E3779B97F4A7C15;
        z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9;
        z = (z ^ z >> 27) * 0x94D049BB133111EB;
        return z ^ z >> 31;
    }

    int integer(int low, int high) { return low + int(bits() % uint64_t(high - low + 1)); }
    double sign() { return bits() % 2 == 0 ? 1 : -1; }

    // Takes its last bits afresh, which a sum with a large bound would otherwise leave zero near the origin.
    double uniform(double low, double high) {
        const double x = low + (high - low) * (std::bit_cast<double>(0x3FF0000000000000 | bits() >> 12) - 1);
        return std::bit_cast<double>(std::bit_cast<uint64_t>(x) ^ (bits() & 0xFF));
    }

    // Every binade of [low, high] equally often, for 0 < low < high.
    double logUniform(double low, double high) {
        const auto first = std::bit_cast<uint64_t>(low);
        return std::bit_cast<double>(first + bits() % (std::bit_cast<uint64_t>(high) - first + 1));
    }

    // The same with either sign, which is drawn first.
    double eitherSign(double low, double high) {
        const double s = sign();
        return s * logUniform(low, high);
    }

    double subnormal() {
        const int shift = single_ ? integer(41, 63) : integer(12, 63);
        const uint64_t fraction = bits() >> shift | 1;
        return sign() * (single_ ? double(std::bit_cast<float>(uint32_t(fraction))) : std::bit_cast<double>(fraction));
    }

    double anyFinite() {
        if (bits() % 32 == 0) return subnormal();
        return eitherSign(pick(0x1p-126, 0x1p-1022), pick(0x1.fffffep127, 0x1.fffffffffffffp1023));
    }

private:
    bool single_;
    uint64_t state_;
};

} // namespace nux::test
