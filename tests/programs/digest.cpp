// Prints digests of each member's results and statuses over its trial calls: one in the default modes, then one in
// each of two others. Two builds of the library agree if they print the same on one machine. NaNs all count as one.
#include "support/batch.h"
#include "support/profile.h"

#include <cmath>
#include <iostream>

using namespace nux::test;

int main() {
    constexpr std::array environments{Environment{}, roundingUp, flushToZero | denormalsAreZero};
    for (const Member& member : allMembers()) {
        std::array<uint64_t, environments.size()> digests{};
        for (const std::vector<Point>& operands : trialCalls(member, 4000)) {
            Batch batch(member, operands);
            for (size_t e = 0; e < environments.size(); ++e) {
                const auto add = [&](uint64_t word) { digests[e] = Random(false, digests[e] ^ word).bits(); };
                add(uint64_t(batch.run(environments[e]).status));
                for (size_t i = 0; i < batch.size(); ++i) {
                    for (int part = 0; part < member.resultParts(); ++part) {
                        const uint64_t pattern = batch.resultBits(i, part);
                        add(std::isnan(valueOf(member, pattern)) ? ~uint64_t{0} : pattern);
                    }
                }
            }
        }
        std::cout << member << std::hex;
        for (const uint64_t digest : digests) std::cout << ' ' << digest;
        std::cout << '\n';
    }
}
