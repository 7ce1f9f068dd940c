#include "support/profile.h"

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
};

} // namespace
} // namespace nux::test
