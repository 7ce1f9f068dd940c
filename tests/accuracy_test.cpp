// Holds every member to its bound against MPFR and MPC, on a sample small enough for every run. ./dev accuracy takes
// larger ones.
#include "support/judge.h"

#include <gtest/gtest.h>

namespace nux::test {
namespace {

using Accuracy = testing::TestWithParam<Member>;

// The parameter stands for all its tiers.
TEST_P(Accuracy, StaysWithinItsBound) {
    for (const Peers& peers : groupedAsPeers(membersMatching(GetParam().nameWithoutTier() + "(_|$)"))) {
        for (const Judge& judge : sampled(peers, GetParam().isReal() ? 12000 : 4000)) {
            for (const Worst& worst : judge.errors().all())
                EXPECT_LE(worst.share, 1) << describe(judge.member(), worst);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(All, Accuracy, testing::ValuesIn(membersMatching("[^_]+_[^_]+(_A24|_A53)?$")),
    [](const auto& test) { return test.param.nameWithoutTier(); });

} // namespace
} // namespace nux::test
