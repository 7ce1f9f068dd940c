// Times each member on everyday operands beside the loop that a caller would otherwise write, and prints a Markdown
// report.
//
//   nuxka_bench [pattern] [--len N] [--in-place] [Google Benchmark's options]
#include "support/batch.h"
#include "support/c_library.h"
#include "support/profile.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>

using namespace nux::test;

namespace {

struct Options {
    std::string pattern;
    size_t len = 1024;
    bool inPlace = false;
};

// In place, the results would drift away from everyday values, so those runs work on a fixed point: x = x + 0 and
// its like. They are meant for the members whose time does not depend on the operands.
void timeCalls(benchmark::State& state, const Member& member, Routine call, const Options& options) {
    Batch batch(member, options.inPlace ? std::vector<Point>(options.len) : everydayOperands(member, options.len));
    Arrays arrays = batch.arrays();
    if (options.inPlace) arrays.destination[0] = const_cast<void*>(arrays.source[0]);
    for ([[maybe_unused]] auto iteration : state) {
        benchmark::DoNotOptimize(call(arrays, int32_t(options.len)));
        benchmark::ClobberMemory();
    }
}

// Keeps the best time of each benchmark, which is the one least disturbed by the rest of the machine.
class BestTimes : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration) continue;
            double& best = nanoseconds_.try_emplace(run.run_name.function_name, inf).first->second;
            best = std::min(best, run.GetAdjustedCPUTime());
        }
    }

    double of(const std::string& name) const { return nanoseconds_.at(name); }

private:
    std::map<std::string, double> nanoseconds_;
};

// The tiers of a family and a type share one baseline.
std::string baselineName(const Member& member) { return member.nameWithoutTier() + "_baseline"; }

const char* labelOf(Baseline::Kind kind) {
    switch (kind) {
    case Baseline::Kind::function: return "C library";
    case Baseline::Kind::expression: return "scalar expression";
    default: return "vectorised loop";
    }
}

void printReport(const std::vector<Member>& members, const BestTimes& times, size_t len) {
    std::map<std::pair<bool, int>, std::vector<double>> ratios; // by whether complex, and by tier
    std::printf("## Every member\n\nNanoseconds an element, in calls of %zu.\n\n", len);
    std::printf("| Member | Time | Baseline | Ratio | Baseline is |\n| --- | ---: | ---: | ---: | --- |\n");
    for (const Member& member : members) {
        const Baseline::Kind kind = baselineOf(member).kind;
        const double own = times.of(member.name) / double(len);
        if (kind == Baseline::Kind::none) {
            std::printf("| %s | %.3f | | | |\n", member.name.c_str(), own);
            continue;
        }
        const double base = times.of(baselineName(member)) / double(len);
        std::printf("| %s | %.3f | %.3f | %.2f | %s |\n", member.name.c_str(), own, base, base / own, labelOf(kind));
        if (kind == Baseline::Kind::function && member.tier != 0) {
            ratios[{!member.isReal(), member.tier}].push_back(base / own);
        }
    }

    std::printf(
        "\n## By tier\n\nGeometric means of the ratios, over the members that the C library has a function for.\n\n");
    std::printf("| Operands | Tier | Members | Ratio |\n| --- | --- | ---: | ---: |\n");
    for (const auto& [group, list] : ratios) {
        double logarithms = 0;
        for (const double ratio : list) logarithms += std::log(ratio);
        std::printf("| %s | A%d | %zu | %.2f |\n", group.first ? "complex" : "real", group.second, list.size(),
                    std::exp(logarithms / double(list.size())));
    }
}

} // namespace

int main(int argc, char** argv) try {
    std::string defaults[] = {"--benchmark_min_time=0.004", "--benchmark_repetitions=9",
                              "--benchmark_enable_random_interleaving=true"};
    std::vector<char*> arguments{argv[0], defaults[0].data(), defaults[1].data(), defaults[2].data()};
    arguments.insert(arguments.end(), argv + 1, argv + argc);
    int count = int(arguments.size());
    benchmark::Initialize(&count, arguments.data());

    Options options;
    for (int k = 1; k < count; ++k) {
        if (std::strcmp(arguments[k], "--in-place") == 0) {
            options.inPlace = true;
        } else if (std::strcmp(arguments[k], "--len") == 0 && k + 1 < count) {
            options.len = std::stoul(arguments[++k]);
        } else {
            options.pattern = arguments[k];
        }
    }

    std::vector<Member> members = membersMatching(options.pattern);
    if (options.inPlace) std::erase_if(members, [](const Member& m) { return m.sourceParts != m.destinationParts; });
    std::map<std::string, std::pair<Member, Routine>> subjects;
    for (const Member& member : members) {
        subjects.try_emplace(member.name, member, member.call);
        if (const Routine call = baselineOf(member).call) subjects.try_emplace(baselineName(member), member, call);
    }
    for (const auto& [name, subject] : subjects) {
        benchmark::RegisterBenchmark(name.c_str(), timeCalls, subject.first, subject.second, options);
    }

    BestTimes times;
    benchmark::RunSpecifiedBenchmarks(&times);
    printReport(members, times, options.len);
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 2;
}
