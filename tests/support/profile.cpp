/*
 * Keeps a registry of profile rows, finds the one row that fits a member, and turns it into seeded
 * operands. Rows arrive through Profiles constants, so a lookup has to wait until those are
 * constructed. trialCalls mixes random calls from the row's regions with probes around its edges,
 * and fixed seeds make each run draw the same operands.
 */
#include "support/profile.h"

#include "support/batch.h"

#include <cmath>
#include <deque>
#include <stdexcept>

namespace nux::test {
namespace {

// A local static is built on first use, so a Profiles constant in another source file can register
// whatever the initialization order. Appending to a deque leaves references to earlier rows valid,
// and profileOf hands such references out.
std::deque<Profile>& allProfiles() {
    static std::deque<Profile> all;
    return all;
}

template <class F> Region eachPart(F draw) {
    return [draw](Random& r) { return Point{draw(r), draw(r), draw(r), draw(r)}; };
}

// Other values of the same binades. A block of them passes or fails a lane test together, which mixed ones never do.
Point inSameBinades(Point point, Random& random) {
    for (double& x : point) {
        // Sign and exponent stay and the 52 fraction bits are redrawn, so 12 becomes some value in
        // [8, 16).
        const uint64_t fraction = (uint64_t{1} << 52) - 1;
        x = std::bit_cast<double>((std::bit_cast<uint64_t>(x) & ~fraction) | (random.bits() & fraction));
    }
    return point;
}

void addCalls(std::vector<std::vector<Point>>& calls, const Member& member, const Region& region, bool clustered,
    size_t count, Random& random) {
    // Counts elements, not calls, so the last call may overshoot count.
    for (size_t drawn = 0; drawn < count; drawn += calls.back().size()) {
        const int longest = random.bits() % 16 == 0 && !clustered && !member.takesValue ? 150 : 24;
        std::vector<Point>& call = calls.emplace_back(random.integer(1, longest), region(random));
        for (size_t i = 1; i < call.size(); ++i) call[i] = clustered ? inSameBinades(call[0], random) : region(random);
    }
}

std::vector<Point> probes(const Member& member, Random& random) {
    const Profile& profile = profileOf(member);
    std::vector<double> edges = profile.edges;
    edges.push_back(random.pick(0x1p-126, 0x1p-1022));
    edges.push_back(random.pick(0x1.fffffep127, 0x1.fffffffffffffp1023));

    std::vector<Point> points = profile.points;
    for (const double edge : edges) {
        for (int part = 0; part < member.operandParts(); ++part) {
            // A step of one in the bit pattern reaches the adjacent representable value.
            for (const int step : {-1, 0, 1}) {
                Point point = profile.everyday(random);
                point[part] = valueOf(member, patternOf(member, edge) + step);
                // One step past the largest finite value is infinity, which is dropped here.
                if (!std::isfinite(point[part])) continue;
                points.push_back(point);
                point[part] = -point[part];
                points.push_back(point);
            }
        }
    }
    return points;
}

} // namespace

Region uniform(double low, double high) {
    return eachPart([=](Random& r) { return r.uniform(low, high); });
}

Region logUniform(double low, double high) {
    return eachPart([=](Random& r) { return r.logUniform(low, high); });
}

Region eitherSign(double low, double high) {
    return eachPart([=](Random& r) { return r.eitherSign(low, high); });
}

Profiles::Profiles(std::initializer_list<Profile> rows) { allProfiles().insert(allProfiles().end(), rows); }

const Profile& profileOf(const Member& member) {
    const Profile* found = nullptr;
    for (const Profile& profile : allProfiles()) {
        if (!matches(profile.members, member)) continue;
        // The search goes on after a match, so that overlapping rows are reported instead of the
        // first one winning.
        if (found != nullptr) throw std::logic_error(member.name + " has two profiles");
        found = &profile;
    }
    if (found == nullptr) throw std::logic_error(member.name + " has no profile");
    return *found;
}

std::vector<Point> everydayOperands(const Member& member, size_t count, uint64_t seed) {
    Random random(member.single, seed);
    const Region& everyday = profileOf(member).everyday;
    std::vector<Point> operands(count);
    for (Point& point : operands) point = everyday(random);
    return operands;
}

std::vector<std::vector<Point>> trialCalls(const Member& member, size_t count) {
    const Profile& profile = profileOf(member);
    const Region anyFinite = eachPart([](Random& r) { return r.anyFinite(); });
    Random random(member.single, 2);

    std::vector<std::vector<Point>> calls;
    // Of 1000 elements, 250 are everyday ones, the four series in the loop add 100 each, and the
    // profile's regions share 350. Without regions, everyday values take that share too.
    addCalls(calls, member, profile.everyday, false, count / 4, random);
    for (const bool clustered : {false, true}) {
        addCalls(calls, member, anyFinite, clustered, count / 10, random);
        addCalls(calls, member, eitherSign(0x1p-40, 0x1p20), clustered, count / 10, random);
    }
    for (const Region& region : profile.regions) {
        addCalls(calls, member, region, false, count * 35 / 100 / profile.regions.size(), random);
    }
    if (profile.regions.empty()) addCalls(calls, member, profile.everyday, false, count * 35 / 100, random);

    // Drawn with the default seed 1, unlike the 2 above, so these do not repeat the everyday
    // values of the first calls.
    const std::vector<Point> neighbours = everydayOperands(member, 16);
    for (const Point& probe : probes(member, random)) {
        calls.push_back({probe});
        calls.emplace_back(16, probe);
        calls.push_back(neighbours);
        calls.back()[member.takesValue ? 0 : random.integer(0, 15)] = probe;
    }
    return calls;
}

} // namespace nux::test
