#include "support/profile.h"

#include <cmath>

namespace nux::test {
namespace {

const Profiles profiles{
    {.members = "Exp_32f_",
        .everyday = uniform(-20, 20),
        .regions = {uniform(-87, 87), uniform(-105, -87), uniform(87, 89)},
        .edges = {87.25, 87.3365478515625, 88.72283935546875, 103.27893829345703, 160}},
    {.members = "Exp_64f_",
        .everyday = uniform(-20, 20),
        .regions = {uniform(-708, 708), uniform(-746, -708), uniform(708, 710)},
        .edges = {708.39599609375, 708.3964185322642, 709, 709.7772976810359, 709.78000528721, 709.7827128933841,
            745.1332191019412}},
    {.members = "Expm1_32f_",
        .everyday = uniform(-5, 5),
        .regions = {eitherSign(0x1p-10, 1), uniform(-90, 90)},
        .edges = {0x1p-57, 0x1p-8, 36.44183349609375, 40.202545166015625, 43.05426025390625, 86.64337158203125,
            88.72283935546875}},
    {.members = "Expm1_64f_",
        .everyday = uniform(-5, 5),
        .regions = {eitherSign(0x1p-10, 1), eitherSign(0.3, 1), eitherSign(35, 45), uniform(-708, 708),
            eitherSign(708, 710)},
        .edges = {0x1p-57, 0x1p-8, 0.2999999523162842, 36.44183349609375, 40.202545166015625, 43.05426025390625,
            86.64337158203125, 709.4334, 709.7822265625, 709.782712893384},
        .allowances = {{"Expm1_64f_A50",
            "Up to 12 ulp for 0.3 <= |x| < 0.44, where the subtraction of 1 magnifies the error of e^x.",
            [](const Point& x, const Point&) {
                return std::fabs(x[0]) >= 0.2999999523162842 && std::fabs(x[0]) < 0.44 ? 12 : 0;
            }}}},
};

} // namespace
} // namespace nux::test
