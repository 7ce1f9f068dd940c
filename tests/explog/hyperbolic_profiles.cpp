#include "support/profile.h"

#include <cmath>

namespace nux::test {
namespace {

// Where the cells of Tanh meet.
std::vector<double> cellEdges(double first, double last, int perBinade) {
    std::vector<double> edges{first};
    while (edges.back() < last) edges.push_back(edges.back() + std::ldexp(1.0, std::ilogb(edges.back())) / perBinade);
    return edges;
}

const Profiles profiles{
    {.members = "(Sinh|Cosh)_32f_",
        .everyday = uniform(-10, 10),
        .regions = {eitherSign(0x1p-9, 1), uniform(-89, 89), eitherSign(87.9, 89.5)},
        .edges = {0.0054152123, 0.216, 16, 88.0242691040039, 89.41056060791016, 89.41598510742188}},
    {.members = "(Sinh|Cosh)_64f_",
        .everyday = uniform(-10, 10),
        .regions = {eitherSign(0x1p-9, 1), uniform(-708, 708), eitherSign(708.3, 710.5)},
        .edges = {0.03125, 0x1.1eb85p-5, 0.0625, 0.09375, 0.125, 0x1.facfcp-3, 708.39892578125, 708.4013671875,
            708.4018337446123, 710.4704448615958, 710.475860073944}},
    {.members = "Tanh_32f_",
        .everyday = uniform(-5, 5),
        .regions = {eitherSign(0x1p-7, 12)},
        .edges = cellEdges(0x1p-5, 10, 16)},
    {.members = "Tanh_64f_",
        .everyday = uniform(-5, 5),
        .regions = {eitherSign(0x1p-5, 24)},
        .edges = cellEdges(0x1p-3, 20, 4)},
};

} // namespace
} // namespace nux::test
