#include "support/judge.h"

#include "support/batch.h"
#include "support/bound.h"

#include <algorithm>
#include <map>
#include <sstream>

namespace nux::test {
namespace {

void keepWorse(Worst& worst, const Worst& candidate) {
    if (candidate.share > worst.share || (candidate.share == worst.share && candidate.ulps > worst.ulps)) {
        worst = candidate;
    }
}

double shareOf(long double error, long double bound) { return error <= 0 || bound == inf ? 0 : double(error / bound); }

Point asPoint(const Exact& exact) { return {double(exact[0]), double(exact[1])}; }

void judgeCall(Judge& judge, const std::vector<Point>& operands, const std::vector<Exact>& exact) {
    const bool followsRoundingMode = judge.member().family == "Rint" || judge.member().family == "NearbyInt";
    Batch batch(judge.member(), operands);
    batch.run();
    for (size_t i = 0; i < batch.size(); ++i) judge.judge(batch.operand(i), batch.result(i), exact[i]);
    for (const Environment environment : unusualEnvironments) {
        if (followsRoundingMode && (environment.sse & roundingTowardZero.sse) != 0) continue;
        batch.run(environment);
        for (size_t i = 0; i < batch.size(); ++i) {
            judge.judgeUnusual(environment, batch.operand(i), batch.result(i), exact[i]);
        }
    }
}

} // namespace

std::vector<Worst> Errors::all() const {
    std::vector<Worst> list = allowed;
    list.push_back(ordinary);
    list.push_back(unusualModes);
    return list;
}

Judge::Judge(const Member& member) : member_(member) {
    const Profile& profile = profileOf(member);
    correctlyRounded_ = !profile.correctlyRounded.empty() && matches(profile.correctlyRounded, member);
    byLargerPart_ = !profile.byLargerPart.empty() && matches(profile.byLargerPart, member);
    std::copy_if(profile.allowances.begin(), profile.allowances.end(), std::back_inserter(allowances_),
        [&](const Allowance& allowance) { return matches(allowance.members, member); });
    errors_.allowed.resize(allowances_.size());
}

// An infinite result stands for any value from the overflow threshold on, so that close to the threshold a finite and
// an infinite result are both right.
Judge::Deviation Judge::deviation(const Point& result, const Exact& exact, int part) const {
    const long double threshold = overflowThresholdOf(member_);
    const long double wanted = exact[part];
    const long double size = byLargerPart_ ? std::fmax(std::fabs(exact[0]), std::fabs(exact[1])) : std::fabs(wanted);
    const long double magnitude = std::isnan(size) ? 1 : std::fmin(size, byLargerPart_ ? 0x1p16000L : threshold);

    long double got = result[part];
    if (std::isnan(got) || std::isnan(wanted)) return {std::isnan(got) == std::isnan(wanted) ? 0 : inf, magnitude};
    if (std::isinf(got)) got = std::copysign(std::fmax(threshold, std::fabs(wanted)), got);
    return {got == wanted ? 0 : std::fabs(got - wanted), magnitude};
}

void Judge::judge(const Point& operand, const Point& result, const Exact& exact) {
    Worst* worst = &errors_.ordinary;
    double allowedUlps = 0;
    for (size_t k = 0; k < allowances_.size(); ++k) {
        const double ulps = allowances_[k].onlyInUnusualModes ? 0 : allowances_[k].ulps(operand, asPoint(exact));
        if (ulps <= allowedUlps) continue;
        allowedUlps = ulps;
        worst = &errors_.allowed[k];
    }
    for (int part = 0; part < member_.resultParts(); ++part) {
        const auto [error, magnitude] = deviation(result, exact, part);
        const long double ulp = ulpAt(member_, magnitude);
        const long double own = correctlyRounded_ ? ulp / 2 : suffixBoundAt(member_, magnitude);
        const long double slack = correctlyRounded_ || member_.tier == 0 ? 0 : subnormalSlackAt(member_, magnitude);
        // Where even a correctly rounded result would overflow, the infinity is exact.
        const bool roundsToInfinity = std::isinf(result[part]) && error <= ulp / 4;
        const double share = roundsToInfinity ? 0 : shareOf(error - slack, std::fmax(own, allowedUlps * ulp));
        keepWorse(*worst, {share, double(error / ulp), operand, result, {}});
    }
}

// "Gross" is four times the bound, and eight ulp, and a few times the smallest normal number, all together.
void Judge::judgeUnusual(Environment environment, const Point& operand, const Point& result, const Exact& exact) {
    const long double smallest = smallestNormalOf(member_);
    const auto subnormal = [&](double x) { return x != 0 && std::fabs(x) < smallest; };
    if (std::any_of(operand.begin(), operand.end(), subnormal)) return;

    double allowedUlps = 0;
    for (const Allowance& allowance : allowances_) {
        allowedUlps = std::max(allowedUlps, allowance.ulps(operand, asPoint(exact)));
    }
    for (int part = 0; part < member_.resultParts(); ++part) {
        const auto [error, magnitude] = deviation(result, exact, part);
        if (std::isnan(exact[part]) || magnitude < smallest || magnitude >= overflowThresholdOf(member_)) continue;
        const long double ulp = ulpAt(member_, magnitude);
        const long double bound = std::fmax(suffixBoundAt(member_, magnitude), allowedUlps * ulp);
        const double share = shareOf(error, 4 * bound + 8 * ulp + 4 * smallest);
        keepWorse(errors_.unusualModes, {share, double(error / ulp), operand, result, environment});
    }
}

void Judge::rejudge(const Errors& screened) {
    const auto again = [&](const Worst& worst) {
        if (worst.ulps > 0) judge(worst.operand, worst.result, reference(member_, worst.operand));
    };
    again(screened.ordinary);
    std::for_each(screened.allowed.begin(), screened.allowed.end(), again);
}

std::vector<Peers> groupedAsPeers(const std::vector<Member>& members) {
    std::vector<Peers> groups;
    for (const Member& member : members) {
        if (groups.empty() || groups.back()[0].nameWithoutTier() != member.nameWithoutTier() ||
            &profileOf(groups.back()[0]) != &profileOf(member)) {
            groups.emplace_back();
        }
        groups.back().push_back(member);
    }
    return groups;
}

std::vector<Judge> sampled(const Peers& peers, size_t count) {
    std::vector<Judge> judges(peers.begin(), peers.end());
    std::map<std::array<uint64_t, 4>, Exact> known; // probes and their neighbours come many times
    for (const std::vector<Point>& operands : trialCalls(peers[0], count)) {
        const Batch rounded(peers[0], operands);
        std::vector<Exact> exact;
        if (known.size() > 1000) known.clear();
        for (size_t i = 0; i < rounded.size(); ++i) {
            const auto [entry, isNew] = known.try_emplace(std::bit_cast<std::array<uint64_t, 4>>(rounded.operand(i)));
            if (isNew) entry->second = reference(peers[0], rounded.operand(i));
            exact.push_back(entry->second);
        }
        for (Judge& judge : judges) judgeCall(judge, operands, exact);
    }
    return judges;
}

std::string describe(const Member& member, const Worst& worst) {
    std::ostringstream text;
    text << member << " of " << describe(worst.operand, member.operandParts()) << " gives "
         << describe(worst.result, member.resultParts()) << " for "
         << describe(asPoint(reference(member, worst.operand)), member.resultParts()) << ": " << worst.ulps << " ulp, "
         << worst.share << " of the bound, with " << worst.environment;
    return text.str();
}

} // namespace nux::test
