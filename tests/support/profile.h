// What the shared tests and the benchmark need to know of a family: where its operands lie, where its methods change,
// and where it is allowed less than its suffix promises. Each folder's *_profiles.cpp files hold the rows.
#pragma once

#include "support/catalogue.h"
#include "support/random.h"

#include <functional>
#include <limits>

namespace nux::test {

constexpr double inf = std::numeric_limits<double>::infinity();

// Draw in a fixed order, which is that of a braced list and not that of an expression's operands.
using Region = std::function<Point(Random&)>;

// Each part of the operand drawn on its own.
Region uniform(double low, double high);
Region logUniform(double low, double high);
Region eitherSign(double low, double high);

// A bound weaker than the suffix. The accuracy report quotes the reason.
struct Allowance {
    std::string members;
    std::string reason;
    std::function<double(const Point& x, const Point& exact)> ulps; // 0 where it does not apply, inf for no bound
    bool onlyInUnusualModes = false; // under the caller's directed rounding, flush modes or short x87 precision
};

struct Profile {
    std::string members;
    Region everyday;               // ordinary operands that draw no warning; the benchmark times these
    std::vector<Region> regions{}; // sampled besides the everyday ones and every binade
    std::vector<double> edges{};   // probed on both sides, with both signs, in each part of the operand
    std::vector<Point> points{};   // probed as they stand
    std::vector<Allowance> allowances{};
    std::string correctlyRounded{}; // the members that are one IEEE operation
    std::string byLargerPart{};     // the complex members whose error is relative to the larger part of the result
};

// A constant of this type adds its rows. Every member must match exactly one.
struct Profiles {
    Profiles(std::initializer_list<Profile> rows);
};

const Profile& profileOf(const Member& member);

std::vector<Point> everydayOperands(const Member& member, size_t count, uint64_t seed = 1);

// The operands of a series of calls, short and long: about `count` elements from the regions, and then every probe
// alone, filling whole blocks, and among everyday values.
std::vector<std::vector<Point>> trialCalls(const Member& member, size_t count);

} // namespace nux::test
