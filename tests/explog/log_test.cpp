#include "support/cases.h"

namespace nux::test {
namespace {

constexpr Part leastNormal = bits(0x00800000, 0x0010000000000000);
constexpr Part negativeSubnormal = bits(0x80000001, 0x8000000000000001);

TEST(LnLog10, PoleDomainAndNans) {
    expectCases("(Ln|Log10)_..f_",
        {
            {{1}, {0.0}},
            {{0.0}, {-inf}, statusSingularity},
            {{-0.0}, {-inf}, statusSingularity},
            {{negativeSubnormal}, {defaultNan}, statusDomain},
            {{-1}, {defaultNan}, statusDomain},
            {{-inf}, {defaultNan}, statusDomain},
            {{inf}, {inf}},
            {{negativeNan}, {negativeNan}},
        });
    expectCases(
        "Ln_32f_|Log10_32f_A(11|21)|(Ln|Log10)_64f_A(26|50)", {{{signallingNan}, {quietNan}, statusOk, invalid}});
    expectCases("Log10_32f_A24|(Ln|Log10)_64f_A53", {{{signallingNan}, {signallingNan}, statusOk, invalid}});
}

TEST(LnLog10, SubnormalsAreReadWhateverTheModes) {
    for (const Environment environment : {Environment{}, denormalsAreZero}) {
        expectCases("Ln_32f_", {{{leastSubnormal}, {-103.27892990343185}}}, environment);
        expectCases("Log10_32f_", {{{leastSubnormal}, {about(-44.8534693539332)}}}, environment);
        expectCases(
            "Ln_64f_", {{{leastSubnormal}, {-744.4400719213812}}, {{1e-310}, {-713.8013788281542}}}, environment);
        expectCases("Log10_64f_", {{{1e-310}, {-310}}}, environment);
    }
}

TEST(LnLog10, LastBitsOfEachMethod) {
    expectCases("Ln_32f_", {{{greatestFinite}, {bits(0x42B17218)}}, {{leastNormal}, {-87.3365479}}});
    expectCases("Ln_64f_A5", {{{greatestFinite}, {709.782712893384}}, {{leastNormal}, {-708.3964185322641}}});
    expectCases("Ln_(32f_|64f_A5)", {{{2}, {0.6931471805599453}}});
    expectCases("Ln_64f_A26", {{{2}, {bits(0x3FE62E42FEFA4000)}}});
    expectCases("Log10_(32f_|64f_A5)", {{{2}, {0.3010299956639812}}});
    expectCases("Log10_64f_A26", {{{2}, {bits(0x3FD34413509F8000)}}});
    expectCases("Log10_(32f_A2|64f_)", {{{10}, {1}}});
    expectCases("Log10_(32f_A2|64f_A5)", {{{100}, {2}}});
    expectCases("Log10_32f_", {{{greatestFinite}, {38.5318413}}});
    expectCases("Log10_64f_A5", {{{greatestFinite}, {308.25471555991675}}, {{leastNormal}, {-307.6526555685888}}});
}

// The x87 rounds its own ln 2 and log10 2 down in these modes, and the last bit of a few subnormals' logarithms shows
// it.
TEST(LnLog10, TheX87LogarithmTakesItsConstantInTheCallersRounding) {
    struct Rounding {
        Environment environment;
        uint64_t ln, log10;
    };
    for (const Rounding& r : {Rounding{roundingDown, 0xC0862FC14B189207, 0xC0733EEF744B7991},
             Rounding{roundingTowardZero, 0xC0862FC14B189206, 0xC0733EEF744B7990}}) {
        expectCases("Ln_64f_A(26|50)", {{{bits(0x000351A1C3749CAB)}, {bits(r.ln)}}}, r.environment);
        expectCases("Log10_64f_A(26|50)", {{{bits(0x000861A17DBEAB23)}, {bits(r.log10)}}}, r.environment);
    }
}

// Halfway between 1 and the next point of the table, r is greatest and the result is no greater than r.
TEST(LnLog10, A26HoldsItsBitsNearOne) {
    expectCases("Ln_64f_A26", {{{1.001953}, {about(0.001951095374918778)}}});
    expectCases("Log10_64f_A26", {{{1.001953}, {about(0.0008473499549941816)}}});
}

TEST(Log1p, PoleDomainAndNans) {
    expectCases("Log1p_..f_",
        {
            {{-1}, {-inf}, statusSingularity},
            {{bits(0xBF800001, 0xBFF0000000000001)}, {defaultNan}, statusDomain},
            {{-inf}, {defaultNan}, statusDomain},
            {{inf}, {inf}},
            {{signallingNan}, {quietNan}, statusOk, invalid},
            {{negativeNan}, {negativeNan}},
        });
}

TEST(Log1p, TinyOperandsComeBack) {
    expectCases("Log1p_..f_",
        {
            {{0.0}, {0.0}},
            {{-0.0}, {-0.0}},
            {{-0x1p-58}, {-0x1p-58}},
            {{leastSubnormal}, {leastSubnormal}, statusOk, underflow | inexact},
        });
}

// The tail is padded with its first element, whose warning must not come again.
TEST(Log1p, TheLastWarningCounts) {
    for (const Member& member : membersMatching("Log1p_..f_")) {
        EXPECT_EQ(statusOf(member, {{-1}, {-2}}), statusDomain) << member;
        EXPECT_EQ(statusOf(member, {{-2}, {-1}}), statusSingularity) << member;
    }
}

} // namespace
} // namespace nux::test
