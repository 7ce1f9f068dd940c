#include "support/cases.h"

namespace nux::test {
namespace {

constexpr Part positiveNan = bits(0x7FC00456, 0x7FF8000000000456); // negativeNan without its sign

TEST(Hyperbolic, ZerosSubnormalsAndInfinities) {
    expectCases("(Sinh|Tanh)_..f_", {{{0.0}, {0.0}}, {{-0.0}, {-0.0}}, {{leastSubnormal}, {leastSubnormal}}});
    expectCases("Sinh_..f_", {{{inf}, {inf}}, {{-inf}, {-inf}}});
    expectCases("Cosh_..f_", {{{-0.0}, {1}}, {{leastSubnormal}, {1}}, {{inf}, {inf}}, {{-inf}, {inf}}});
    expectCases("Sinh_64f_A53", {{{leastSubnormal}, {leastSubnormal}}}, denormalsAreZero);
}

TEST(Hyperbolic, Nans) {
    expectCases("(Sinh|Tanh)_32f_", {{{signallingNan}, {quietNan}}, {{negativeNan}, {negativeNan}}});
    expectCases("Sinh_64f_A(26|50)|Tanh_64f_", {{{signallingNan}, {signallingNan}}, {{negativeNan}, {negativeNan}}});
    expectCases("Cosh_(32f_|64f_A(26|50))", {{{signallingNan}, {quietNan}}, {{negativeNan}, {positiveNan}}});
    expectCases("(Sinh|Cosh)_64f_A53", {{{signallingNan}, {bits(0xFFFFFFFFFFFFFFFF)}}});
}

TEST(SinhCosh, EndOfTheFloatRange) {
    expectCases("(Sinh|Cosh)_32f_",
        {
            {{89.41598510742188}, {about(3.4028196375086208e38)}}, // the error of A11 alone would carry it to infinity
            {{89.4159927368164}, {inf}, statusOverflow},
            {{greatestFinite}, {inf}, statusOverflow},
        });
    expectCases("Sinh_32f_", {{{-89.4159927368164}, {-inf}, statusOverflow}});
    expectCases("Cosh_32f_", {{{-89.4159927368164}, {inf}, statusOverflow}});
}

TEST(SinhCosh, EndOfTheDoubleRange) {
    expectCases("(Sinh|Cosh)_64f_",
        {
            {{710.4758600739439}, {1.7976931348621744e308}},
            {{710.475860073944}, {inf}, statusOverflow},
            {{greatestFinite}, {inf}, statusOverflow},
        });
    expectCases("Sinh_64f_", {{{-710}, {-1.1169973830808555e308}}, {{-710.475860073944}, {-inf}, statusOverflow}});
    expectCases("Cosh_64f_", {{{-710}, {1.1169973830808555e308}}, {{-710.475860073944}, {inf}, statusOverflow}});
}

TEST(SinhCosh, LastBitsOfEachMethod) {
    expectCases("Sinh_64f_", {{{0.125}, {0.12532577524111546}}, {{0.124999}, {0.1253247674185003}}});
    expectCases("Cosh_64f_A(26|50)", {{{2}, {3.7621956910836323}}, {{709}, {4.1092037307774857e307}}});
    expectCases("Cosh_64f_A53", {{{2}, {3.7621956910836314}}, {{709}, {4.109203730777486e307}}});
}

TEST(Tanh, SaturatesAtExactlyOne) {
    expectCases("Tanh_32f_", {{{9.999999}, {1}}, {{-10}, {-1}}});
    expectCases("Tanh_..f_", {{{19.9999}, {1}}, {{-20}, {-1}}, {{greatestFinite}, {1}}, {{inf}, {1}}, {{-inf}, {-1}}});
}

} // namespace
} // namespace nux::test
