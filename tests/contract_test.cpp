// What every export promises, whatever it computes.
#include "support/batch.h"
#include "support/fenced.h"
#include "support/profile.h"

#include <gtest/gtest.h>

#include <cstring>
#include <future>

namespace nux::test {
namespace {

using Contract = testing::TestWithParam<Member>;

// Everyday operands, with about one part in `rarity` replaced by a special value or by random bits.
Batch mixedBatch(const Member& member, size_t len, int rarity, uint64_t seed = 1) {
    // 1e-40 is subnormal as a float and -1e-310 as a double, so either precision meets a
    // subnormal.
    constexpr double special[] = {0.0, -0.0, 1, -1, 2, inf, -inf, 1e-40, -1e-310, 1e30, -1e30, 1e300, 100, -720};
    Random random(member.single, seed);
    Batch batch(member, everydayOperands(member, len, seed));
    for (size_t i = 0; i < len; ++i) {
        for (int part = 0; part < member.operandParts(); ++part) {
            if (random.integer(1, rarity) != 1) continue;
            // The 14 special values take choices 0 to 13, and 14 to 27 give random bits, so each
            // kind makes up half of the replacements. With a rarity of 1 every part is replaced.
            const size_t choice = random.bits() % (2 * std::size(special));
            batch.setOperandBits(
                i, part, choice < std::size(special) ? patternOf(member, special[choice]) : random.bits());
        }
    }
    return batch;
}

// Bytes are compared, not numbers, so that equal NaNs match and zeros of different sign do not.
bool holds(const void* memory, const Batch::Bytes& bytes) {
    return std::memcmp(memory, bytes.data(), bytes.size()) == 0;
}

// The call runs under unusual modes, and a refusal must leave them unchanged, raise no SSE flag
// and write nothing to the destinations. The arrays point into the batch itself, so comparing it
// with the earlier copy reveals any write.
TEST_P(Contract, RefusesBadArgumentsAndTouchesNothing) {
    const Member& member = GetParam();
    Batch batch = mixedBatch(member, 4, 2);
    const Batch before = batch;
    const auto expectRefusal = [&](const Arrays& arrays, int32_t len, NuxStatus status) {
        const Outcome outcome = callUnder(roundingUp | flushToZero | x87At24Bits, member, arrays, len);
        EXPECT_EQ(outcome.status, status);
        EXPECT_TRUE(outcome.modesKept && outcome.sseFlags == 0);
        EXPECT_TRUE(batch.destination(0) == before.destination(0) && batch.destination(1) == before.destination(1));
    };

    const Arrays valid = batch.arrays();
    for (const int32_t len : {0, -1, INT32_MIN}) {
        expectRefusal(valid, len, statusSizeError);
        // With both the length and the pointers bad, the size error must win.
        expectRefusal({{nullptr, member.takesValue ? valid.source[1] : nullptr}, {}}, len, statusSizeError);
    }
    // An operand taken by value has no pointer that could be null, so the last source is left out
    // for such members.
    for (int k = 0; k < member.sources - int(member.takesValue); ++k) {
        Arrays arrays = valid;
        arrays.source[k] = nullptr;
        expectRefusal(arrays, 4, statusNullPointer);
    }
    for (int k = 0; k < member.destinations; ++k) {
        Arrays arrays = valid;
        arrays.destination[k] = nullptr;
        expectRefusal(arrays, 4, statusNullPointer);
    }
}

TEST_P(Contract, EverydayOperandsDrawNoWarning) {
    EXPECT_EQ(Batch(GetParam(), everydayOperands(GetParam(), 1024)).run().status, statusOk);
}

// Against either end of its pages an overrun faults. Over the lengths, the gaps give every alignment down to the byte.
TEST_P(Contract, StaysInsideItsArraysAtEveryLengthAndAlignment) {
    const Member& member = GetParam();
    std::array<FencedPage, 2> sources, destinations;
    // Every length from 1 to 50, then steps of 17 up to 135: the short lengths cover the
    // remainders after whole vectors, the long ones the main loop.
    for (size_t len = 1; len <= 135; len += len < 50 ? 1 : 17) {
        // Even lengths are nearly free of special operands and odd ones have many, so both
        // undisturbed vectors and those with exceptional elements are met.
        Batch batch = mixedBatch(member, len, len % 2 == 0 ? 1000 : 16, len);
        const NuxStatus status = batch.run().status;
        for (const int gap : {0, -1, int(len % 16), int(len % 4 * 4)}) {
            Arrays arrays{};
            for (int k = 0; k < member.sources; ++k) arrays.source[k] = sources[k].readOnlyCopy(batch.source(k), gap);
            for (int k = 0; k < member.destinations; ++k) {
                // A positive gap is mirrored for the destination, so a source gap of 4 goes with
                // 12 and the two alignments differ, except at 8. The values 0 and -1 pass
                // unchanged.
                arrays.destination[k] = destinations[k].room(batch.destination(k).size(), gap > 0 ? 16 - gap : gap);
            }
            // The status and the bytes must equal those of the plain run above, whatever the
            // placement.
            ASSERT_EQ(member.call(arrays, int32_t(len)), status) << "len " << len << ", gap " << gap;
            for (int k = 0; k < member.destinations; ++k) {
                ASSERT_TRUE(holds(arrays.destination[k], batch.destination(k))) << "len " << len << ", gap " << gap;
                ASSERT_TRUE(destinations[k].untouchedElsewhere()) << "len " << len << ", gap " << gap;
            }
        }
    }
}

TEST_P(Contract, InPlaceEqualsSeparate) {
    const Member& member = GetParam();
    // Elements of different sizes cannot share one array, so such members have no in-place form to
    // test.
    if (member.sourceParts != member.destinationParts) return;
    for (int seed = 1; seed <= 12; ++seed) {
        Batch batch = mixedBatch(member, 60 + 7 * seed, seed % 2 == 0 ? 3 : 24, seed);
        const NuxStatus status = batch.run().status;
        // Tries each source array with each destination in turn. An operand taken by value has no
        // array to share.
        for (int s = 0; s < member.sources - int(member.takesValue); ++s) {
            for (int d = 0; d < member.destinations; ++d) {
                Batch copy = batch;
                // A fresh copy for each pair, since the call overwrites the source it shares. Both
                // pointers then name this one buffer, and the results must still match the
                // separate run, in the other destination as well.
                Batch::Bytes shared = batch.source(s);
                Arrays arrays = copy.arrays();
                arrays.source[s] = arrays.destination[d] = shared.data();
                ASSERT_EQ(member.call(arrays, int32_t(batch.size())), status) << "seed " << seed;
                for (int k = 0; k < member.destinations; ++k) {
                    ASSERT_TRUE(holds(arrays.destination[k], batch.destination(k))) << "seed " << seed;
                }
            }
        }
    }
}

// Goes through all 48 combinations of rounding, flushing and x87 precision. Even seeds replace
// every part of the operands, odd ones about one in twelve.
TEST_P(Contract, SurvivesAnyBitsAndGivesTheCallerItsModesBack) {
    uint64_t seed = 0;
    for (const Environment rounding : {Environment{}, roundingDown, roundingUp, roundingTowardZero}) {
        for (const Environment flush : {Environment{}, flushToZero, denormalsAreZero, flushToZero | denormalsAreZero}) {
            for (const Environment precision : {Environment{}, x87At53Bits, x87At24Bits}) {
                const Environment environment = rounding | flush | precision;
                ++seed;
                const Outcome outcome = mixedBatch(GetParam(), 75, seed % 2 == 0 ? 1 : 12, seed).run(environment);
                // Warnings are fine for such operands; only an error status, below statusOk,
                // fails.
                ASSERT_GE(outcome.status, statusOk) << environment;
                ASSERT_TRUE(outcome.modesKept) << environment;
                // A value left on the x87 stack would take a register from the caller and could
                // make its later loads overflow.
                ASSERT_TRUE(outcome.x87StackEmpty) << environment;
            }
        }
    }
}

// The reference run is finished before any thread starts, and each thread then works on its own
// copy, so the threads share only what the library itself shares between calls.
TEST_P(Contract, ConcurrentCallsAgree) {
    Batch expected = mixedBatch(GetParam(), 300, 24);
    const NuxStatus status = expected.run().status;
    const auto agrees = [&] {
        Batch batch = expected;
        for (int round = 0; round < 4; ++round) {
            if (batch.run().status != status || batch.destination(0) != expected.destination(0)) return false;
        }
        return true;
    };
    std::array<std::future<bool>, 3> threads;
    // The async policy forces a real thread; the default could postpone the work until get() and
    // run the calls one after another.
    for (auto& thread : threads) thread = std::async(std::launch::async, agrees);
    for (auto& thread : threads) EXPECT_TRUE(thread.get());
}

INSTANTIATE_TEST_SUITE_P(All, Contract, testing::ValuesIn(allMembers()), testing::PrintToStringParamName());

} // namespace
} // namespace nux::test
