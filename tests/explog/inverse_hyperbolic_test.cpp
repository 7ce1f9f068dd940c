#include "support/cases.h"

namespace nux::test {
namespace {

constexpr Part allOnesNan = bits(0x7FFFFFFF, 0x7FFFFFFFFFFFFFFF);

TEST(Asinh, SpecialOperands) {
    expectCases("Asinh_..f_",
        {{{-0.0}, {-0.0}}, {{leastSubnormal}, {leastSubnormal}}, {{-inf}, {-inf}}, {{negativeNan}, {negativeNan}}});
    expectCases("Asinh_32f_A[12]1", {{{signallingNan}, {signallingNan}}, {{0x1p64}, {about(45.054566736396445)}}});
    expectCases("Asinh_(32f_A24|64f_)", {{{signallingNan}, {quietNan}}});
}

TEST(Acosh, SpecialOperands) {
    expectCases("Acosh_..f_", {{{1}, {0.0}}, {{inf}, {inf}}, {{quietNan}, {quietNan}}});
    expectCases("Acosh_..f_A(11|21|26|50)",
        {
            {{-0.0}, {defaultNan}, statusDomain},
            {{-inf}, {defaultNan}, statusDomain},
            {{bits(0x3F7FFFFF, 0x3FEFFFFFFFFFFFFF)}, {defaultNan}, statusDomain},
            {{negativeNan}, {negativeNan}},
        });
    expectCases("Acosh_..f_A(24|53)", {{{0.5}, {allOnesNan}, statusDomain}, {{-inf}, {allOnesNan}, statusDomain}});
    expectCases("Acosh_32f_A[12]1", {{{signallingNan}, {signallingNan}}});
    expectCases("Acosh_32f_A24", {{{negativeNan}, {negativeNan}}});
    expectCases("Acosh_64f_A53", {{{negativeNan}, {allOnesNan}}});
}

TEST(Atanh, SpecialOperands) {
    expectCases("Atanh_..f_",
        {{{0.0}, {0.0}}, {{-0.0}, {-0.0}}, {{leastSubnormal}, {leastSubnormal}}, {{-1}, {-inf}, statusSingularity}});
    expectCases("Atanh_(32f_|64f_A26|64f_A50)",
        {
            {{2}, {defaultNan}, statusDomain},
            {{-inf}, {defaultNan}, statusDomain},
            {{signallingNan}, {signallingNan}},
        });
    expectCases("Atanh_64f_A53", {{{-2}, {bits(0xFFFFFFFFFFFFFFFF)}, statusDomain}, {{signallingNan}, {allOnesNan}}});
}

TEST(Atanh, ABlockReportsItsPolesLastButATailInOrder) {
    for (const Member& member : membersMatching("Atanh_..f_")) {
        EXPECT_EQ(statusOf(member, {{1}, {2}}), statusDomain) << member;
        EXPECT_EQ(statusOf(member, {{1}, {2}, {0}, {0}, {0}, {0}, {0}, {0}}),
            member.tier == 53 ? statusDomain : statusSingularity)
            << member;
    }
}

} // namespace
} // namespace nux::test
