#include "support/profile.h"

namespace nux::test {
namespace {

Point justAboveOne(Random& r) { return {1 + r.logUniform(r.pick(0x1p-23, 0x1p-52), 1)}; }
Point justBelowOne(Random& r) { return {1 - r.logUniform(r.pick(0x1p-24, 0x1p-53), 1)}; }

const Profiles profiles{
    {.members = "Asinh_..f_",
        .everyday = uniform(-10, 10),
        .regions = {uniform(4, 40), eitherSign(0x1p-12, 2)},
        .edges = {0x1p-27, 0x1p-9, 0.5625, 1, 1.2, 4, 1e19, 0x1p64, 1e154}},
    {.members = "Acosh_..f_",
        .everyday = uniform(1, 20),
        .regions = {justAboveOne, uniform(4, 40), uniform(1, 2)},
        .edges = {1, 1 + 0x1p-11, 1.13001, 1.5, 4, 1e19, 0x1p64, 0x1p512}},
    {.members = "Atanh_..f_",
        .everyday = uniform(-0.99, 0.99),
        .regions = {justBelowOne, eitherSign(0x1p-11, 1)},
        .edges = {0x1p-8, 0.5, 0.6, 0.6875, 0.75, 1}},
};

} // namespace
} // namespace nux::test
