// Prints a digest of each member's results and statuses over its trial calls, in the default modes and in two others.
// Two builds of the library agree if they print the same on one machine. NaNs all count as one.
#include "support/batch.h"
#include "support/profile.h"

#include <cmath>
#include <iostream>

using namespace nux::test;

int main() {
    for (const Member& member : allMembers()) {
        uint64_t digest = 0;
        const auto add = [&](uint64_t word) { digest = Random(false, digest ^ word).bits(); };
        for (const std::vector<Point>& operands : trialCalls(member, 4000)) {
            Batch batch(member, operands);
            for (const Environment environment : {Environment{}, roundingUp, flushToZero | denormalsAreZero}) {
                add(uint64_t(batch.run(environment).status));
                for (size_t i = 0; i < batch.size(); ++i) {
                    for (int part = 0; part < member.resultParts(); ++part) {
                        const uint64_t pattern = batch.resultBits(i, part);
                        add(std::isnan(valueOf(member, pattern)) ? ~uint64_t{0} : pattern);
                    }
                }
            }
        }
        std::cout << member << ' ' << std::hex << digest << '\n';
    }
}
