// Measures the worst error of each member, and prints a Markdown report.
//
//   nuxka_accuracy [pattern] [--samples N] [--sweep]
//
// --sweep adds all 2^32 operands of each member that takes one float.
#include "support/batch.h"
#include "support/bound.h"
#include "support/c_library.h"
#include "support/judge.h"

#include <atomic>
#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>
#include <thread>

using namespace nux::test;

namespace {

// Runs a copy of `work` on each hardware thread and returns once all have finished, since a
// jthread joins in its destructor. Work that captures the caller's locals by reference relies on
// that wait. hardware_concurrency may return 0, so at least one thread is started.
template <class F> void onEveryCore(F work) {
    std::vector<std::jthread> threads(std::max(1U, std::thread::hardware_concurrency()));
    for (std::jthread& thread : threads) thread = std::jthread(work);
}

// Results are stored by group index, so the order of the report doesn't depend on which thread
// finishes first.
std::vector<Judge> sampledInParallel(const std::vector<Peers>& groups, size_t samples) {
    std::vector<std::vector<Judge>> results(groups.size());
    std::atomic<size_t> next = 0, done = 0;
    onEveryCore([&] {
        // The atomic counter hands out each index once, so every slot of `results` has a single
        // writer and needs no lock. With 3 groups, the threads draw 0, 1 and 2, and a draw of 3 or
        // more ends a thread.
        for (size_t k; (k = next++) < groups.size();) {
            results[k] = sampled(groups[k], samples);
            std::fprintf(
                stderr, "\rsampled %zu of %zu: %-20s", ++done, groups.size(), groups[k][0].nameWithoutTier().c_str());
        }
    });
    std::vector<Judge> judges;
    for (const std::vector<Judge>& group : results) judges.insert(judges.end(), group.begin(), group.end());
    return judges;
}

// ---- The sweep ----

constexpr size_t chunk = 4096;

// One float has 2^32 patterns, which can all be tried. A complex float would already have 2^64.
bool canBeSwept(const Member& member) { return member.single && member.operandParts() == 1; }

// The same function in double precision: the C library's, or where it has none, our own best tier.
Routine screenFor(const Member& member) {
    // back() needs a match, so a family that is swept must have a double-precision member. The
    // last match is taken as the best tier.
    const Member wide = membersMatching(member.family + (member.isReal() ? "_64f(_|$)" : "_64fc_")).back();
    const Baseline baseline = baselineOf(wide);
    return baseline.kind == Baseline::Kind::none ? wide.call : baseline.call;
}

// The results of one chunk, whether they come as two arrays or interleaved in one.
template <class T> struct Results {
    std::array<T, 2 * chunk> parts;

    // Both halves are passed as destinations. A member with one interleaved destination runs on
    // from the first half into the second.
    void compute(Routine call, const T* operands) { call({{operands}, {&parts[0], &parts[chunk]}}, chunk); }
    // Part 1 of element 3 is at index 7 if interleaved, and at 4096 + 3 = 4099 if the parts have
    // an array each.
    T at(const Member& member, size_t i, int part) const {
        return parts[member.destinationParts == 2 ? 2 * i + part : part * chunk + i];
    }
};

// A quick test, which spares the judge nearly all the work: can this result be left unjudged?
bool isUnremarkable(const Member& member, double result, double screened, double worstShare) {
    if (result == screened || (std::isnan(result) && std::isnan(screened))) return true;
    // Tier 0 has a bound of zero, so any difference goes to the judge.
    if (member.tier == 0) return false;
    const double magnitude = std::fabs(screened);
    // From 2^128 on the value is beyond float, and only the infinity of the right sign passes
    // unjudged.
    if (magnitude >= 0x1p128) return result == std::copysign(inf, screened);
    const double error = std::fabs(result - screened);
    // Subnormal floats are 2^-149 apart, so this lets through what is within half a unit.
    if (magnitude < 0x1p-126) return error <= 0x1p-150;
    // Clearing the fraction bits leaves the power of two below: 6.5 gives 4, whose float ulp is 4
    // * 2^-23 = 2^-21.
    const auto binade = std::bit_cast<double>(std::bit_cast<uint64_t>(magnitude) & 0x7FF0000000000000);
    // An error no larger than the worst share so far can't change the verdict. For 6.5 in a full
    // tier and a share of 0.6, errors up to 0.6 * 2^-21 pass; tier 11 would allow 0.6 * 6.5 /
    // 2048. If just one value is NaN, the comparison is false and the judge decides.
    return error <= worstShare * (isFullTier(member) ? binade * 0x1p-23 : magnitude / (1 << member.tier));
}

// Computes the screening values once and holds each judge's member against them. `first` is a
// multiple of the chunk, so first + i doesn't wrap even in the last chunk, which ends at
// 0xFFFFFFFF.
void sweepChunk(uint32_t first, Routine screen, std::vector<Judge>& judges) {
    std::array<float, chunk> x;
    std::array<double, chunk> wide;
    for (size_t i = 0; i < chunk; ++i) wide[i] = x[i] = std::bit_cast<float>(uint32_t(first + i));
    Results<double> screened;
    screened.compute(screen, wide.data());

    for (Judge& judge : judges) {
        const Member& member = judge.member();
        // With a single result, `last` is 0, and the judge is handed part 0 in both places.
        const int last = member.resultParts() - 1;
        Results<float> results;
        results.compute(member.call, x.data());
        for (size_t i = 0; i < chunk; ++i) {
            // The share is read afresh for each operand, so a bad error found early spares later
            // work. The cap at 1 keeps every error beyond the bound going to the judge, even after
            // a worse one. Both precisions are read with the float member's layout, so the screen
            // must lay out its parts the same way.
            const auto fine = [&](int part) {
                return isUnremarkable(member, results.at(member, i, part), screened.at(member, i, part),
                    std::min(judge.errors().ordinary.share, 1.0));
            };
            if (fine(0) && (last == 0 || fine(1))) continue;
            judge.judge({wide[i]}, {results.at(member, i, 0), results.at(member, i, last)},
                {screened.at(member, i, 0), screened.at(member, i, last)});
        }
    }
}

// The tiers of one family share the screening. MPFR then decides the worst cases that each thread found.
void sweep(const std::vector<Judge*>& family) {
    const Routine screen = screenFor(family[0]->member());
    std::atomic<uint64_t> next = 0;
    std::mutex verdict;
    onEveryCore([&] {
        std::vector<Judge> judges;
        judges.reserve(family.size());
        // Each thread judges on its own copies, so the lock is needed just for the merge at the
        // end.
        for (const Judge* judge : family) judges.push_back(*judge);
        // The counter has 64 bits so that it can pass 2^32: the chunk at 0xFFFFF000 is the last,
        // and a draw of 0x100000000 ends the loop. A 32-bit counter would wrap to 0 and start
        // again.
        for (uint64_t first; (first = next.fetch_add(chunk)) >> 32 == 0;) sweepChunk(uint32_t(first), screen, judges);

        const std::lock_guard lock(verdict);
        for (size_t k = 0; k < family.size(); ++k) family[k]->rejudge(judges[k].errors());
    });
}

// ---- The report ----

std::string figureOf(const Member& member, const Worst& worst) {
    char text[32];
    // Returning here also keeps a share of zero away from the logarithm below.
    if (worst.ulps == 0) return "exact";
    if (member.tier == 11 || member.tier == 26) {
        // The share is relative to 2^-tier, so a quarter of the bound at tier 11 is 11 + 2 = 13.0
        // bits.
        std::snprintf(text, sizeof text, "%.1f bits", member.tier - std::log2(worst.share));
    } else {
        std::snprintf(text, sizeof text, "%.3f ulp", worst.ulps);
    }
    return text;
}

std::string operandOf(const Member& member, const Worst& worst) {
    return worst.ulps == 0 ? "" : describe(worst.operand, member.operandParts());
}

void printReport(const std::vector<Judge>& judges, size_t samples, bool swept) {
    std::printf("## Worst errors\n\n| Member | Operands | Worst error | At |\n| --- | --- | --- | --- |\n");
    for (const Judge& judge : judges) {
        const Member& member = judge.member();
        const Worst& worst = judge.errors().ordinary;
        // Plain "exact" would mislead where the member also has allowances, whose errors stand in
        // the second table.
        const bool onlyAllowed = worst.ulps == 0 && !judge.allowances().empty();
        std::printf("| %s | %s | %s | %s |\n", member.name.c_str(),
            swept && canBeSwept(member) ? "all" : std::to_string(samples).c_str(),
            onlyAllowed ? "see below" : figureOf(member, worst).c_str(), operandOf(member, worst).c_str());
    }

    std::printf(
        "\n## Bounds weaker than the suffix\n\n| Member | Bound | Error nearest to it |\n| --- | --- | --- |\n");
    for (const Judge& judge : judges) {
        for (size_t k = 0; k < judge.allowances().size(); ++k) {
            const Worst& worst = judge.errors().allowed[k];
            char figure[32] = "";
            if (worst.share > 0) std::snprintf(figure, sizeof figure, "%.3g ulp", worst.ulps);
            std::string reason = judge.allowances()[k].reason;
            // A bare bar would end the table cell, so each gets a backslash. The step of 2 passes
            // both the backslash and the bar; a step of 1 would find the same bar again without
            // end.
            for (size_t bar = 0; (bar = reason.find('|', bar)) != std::string::npos; bar += 2)
                reason.insert(bar, 1, '\\');
            std::printf("| %s | %s | %s |\n", judge.member().name.c_str(), reason.c_str(), figure);
        }
    }
}

int printFailures(const std::vector<Judge>& judges) {
    int failures = 0;
    for (const Judge& judge : judges) {
        for (const Worst& worst : judge.errors().all()) {
            // A share of 1 meets the bound exactly and passes. A NaN share would count as a
            // failure.
            if (worst.share <= 1) continue;
            std::fprintf(stderr, "FAILED: %s\n", describe(judge.member(), worst).c_str());
            ++failures;
        }
    }
    return failures;
}

} // namespace

// Exits with 0 if all bounds hold, 1 if any is broken and 2 on an exception, such as a sample
// count that is no number.
int main(int argc, char** argv) try {
    std::string pattern;
    size_t samples = 100000;
    bool swept = false;
    for (int k = 1; k < argc; ++k) {
        if (std::strcmp(argv[k], "--sweep") == 0) {
            swept = true;
        } else if (std::strcmp(argv[k], "--samples") == 0 && k + 1 < argc) {
            samples = std::stoul(argv[++k]);
        } else {
            pattern = argv[k];
        }
    }

    std::vector<Judge> judges = sampledInParallel(groupedAsPeers(membersMatching(pattern)), samples);
    // The map points into `judges`, which must not grow or move from here on. The sweep updates
    // those same judges, so the report shows both stages.
    std::map<std::string, std::vector<Judge*>> families;
    for (Judge& judge : judges) {
        if (swept && canBeSwept(judge.member())) families[judge.member().family].push_back(&judge);
    }
    for (const auto& [name, family] : families) {
        std::fprintf(stderr, "\rsweeping %-32s", name.c_str());
        sweep(family);
    }
    std::fprintf(stderr, "\n");

    printReport(judges, samples, swept);
    return printFailures(judges) == 0 ? 0 : 1;
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 2;
}
