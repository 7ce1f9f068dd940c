// Holds every member to its bound against MPFR and MPC, on a sample small enough for every run. ./dev accuracy takes
// larger ones.
#include "support/judge.h"

#include <gtest/gtest.h>

namespace nux::test {
namespace {

using Accuracy = testing::TestWithParam<Member>;

TEST_P(Accuracy, StaysWithinItsBound) {
    const Member& member = GetParam();
    const Judge judge = sampled(member, member.isReal() ? 12000 : 3000);
    for (const Worst& worst : judge.errors().all()) EXPECT_LE(worst.share, 1) << describe(member, worst);
}

INSTANTIATE_TEST_SUITE_P(All, Accuracy, testing::ValuesIn(allMembers()), testing::PrintToStringParamName());

} // namespace
} // namespace nux::test
