// The library as a loader and a caller meet it: version, exported names, entries, reports and modes.
#include "frame/modes.h"
#include "support/cases.h"

#include <csignal>
#include <cstring>
#include <set>

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace nux::test {
namespace {

const unsigned char* entryOf(const std::string& name) {
#ifdef _WIN32
    return reinterpret_cast<const unsigned char*>(GetProcAddress(GetModuleHandleA("nuxkar4-7.0.dll"), name.c_str()));
#else
    return static_cast<const unsigned char*>(dlsym(RTLD_DEFAULT, name.c_str()));
#endif
}

// The slot that an entry jumps through, or null if the entry is anything but that one instruction.
const void* const* slotOf(const Member& member) {
    const unsigned char* entry = entryOf("nuxs" + member.name);
    if (entry == nullptr || entry[0] != 0xFF || entry[1] != 0x25) return nullptr;
#ifdef _WIN32
    const void* const* slot;
    std::memcpy(&slot, entry + 2, sizeof slot);
    return slot;
#else
    int32_t displacement;
    std::memcpy(&displacement, entry + 2, sizeof displacement);
    return reinterpret_cast<const void* const*>(entry + 6 + displacement);
#endif
}

TEST(Library, VersionRecord) {
    const NuxLibVersion* version = nuxkaGetLibVersion();
    EXPECT_EQ(version, nuxkaGetLibVersion());
    EXPECT_EQ((std::array{version->versionMajor, version->versionMinor, version->buildSeries, version->buildNumber}),
        (std::array{7, 0, 205, 972}));
    EXPECT_EQ(std::memcmp(version->targetCode, "r4\0", 4), 0);
    EXPECT_STREQ(version->fileName, "nuxkar4-7.0.dll");
    EXPECT_STREQ(version->versionText, "7.0 build 205.40");
    EXPECT_STREQ(version->dateText, "Jan  5 2011");
}

TEST(Library, EachEntryIsOneJumpThroughItsOwnSlot) {
    const void* const* table = slotOf(allMembers()[0]);
    ASSERT_NE(table, nullptr);
    for (size_t k = 0; k < allMembers().size(); ++k) EXPECT_EQ(slotOf(allMembers()[k]), table + k) << allMembers()[k];
}

TEST(Library, OnlyTheTiersOfTheComplexKernelFamiliesShareBodies) {
    std::set<const void*> bodies;
    for (const Member& member : allMembers()) {
        const bool shares = matches("(A?(Sin|Cos|Tan|sin|cos|tan)h?|Log10|Powx?)_..fc_A(21|24|50|53)", member);
        EXPECT_NE(bodies.insert(*slotOf(member)).second, shares) << member;
    }
    EXPECT_EQ(allMembers().size(), 390U);
    EXPECT_EQ(bodies.size(), 330U);
}

TEST(Library, StatusIsTheLastWarning) {
    for (const Member& member : membersMatching("Exp_..f_")) {
        for (const size_t later : {3, 9, 17}) { // in the same block, in a later one, in the tail
            std::vector<Point> x(18, {1});
            x[2] = {1000}, x[later] = {-1000};
            EXPECT_EQ(statusOf(member, x), statusUnderflow) << member;
            std::swap(x[2], x[later]);
            EXPECT_EQ(statusOf(member, x), statusOverflow) << member;
        }
    }
}

TEST(Library, ForcedModesChangeNoResultAndDropTheFlags) {
    for (const Member& member : membersMatching("Exp_..f_")) {
        std::vector<Point> x = everydayOperands(member, 19);
        x[3] = {member.single ? -100.0 : -740.0};
        Batch usual(member, x);
        Batch forced(member, x);
        usual.run();
        const Outcome outcome = forced.run(roundingUp | flushToZero);
        EXPECT_EQ(forced.destination(0), usual.destination(0)) << member;
        EXPECT_EQ(outcome.status, statusUnderflow) << member;
        EXPECT_EQ(outcome.sseFlags, 0U) << member;
    }
}

#ifdef _WIN32

TEST(Library, OrdinalsFollowTheNames) {
    const auto byOrdinal = [](size_t ordinal) {
        return reinterpret_cast<const unsigned char*>(
            GetProcAddress(GetModuleHandleA("nuxkar4-7.0.dll"), MAKEINTRESOURCEA(ordinal)));
    };
    const size_t count = allMembers().size();
    for (size_t k = 0; k < count; ++k) EXPECT_EQ(byOrdinal(k + 1), entryOf("nuxs" + allMembers()[k].name));
    EXPECT_EQ(byOrdinal(count + 1), entryOf("nuxkaGetLibVersion"));
    EXPECT_NE(byOrdinal(count + 1), nullptr);
    EXPECT_EQ(byOrdinal(count + 2), nullptr);
}

TEST(Library, VersionResource) {
    std::vector<char> resource(GetFileVersionInfoSizeA("nuxkar4-7.0.dll", nullptr));
    ASSERT_TRUE(GetFileVersionInfoA("nuxkar4-7.0.dll", 0, resource.size(), resource.data()));
    void* value;
    UINT size;
    ASSERT_TRUE(VerQueryValueA(resource.data(), "\\", &value, &size));
    EXPECT_EQ(static_cast<VS_FIXEDFILEINFO*>(value)->dwFileVersionMS, 7U << 16);
    EXPECT_EQ(static_cast<VS_FIXEDFILEINFO*>(value)->dwFileVersionLS, 205U << 16 | 972);
    ASSERT_TRUE(VerQueryValueA(resource.data(), "\\StringFileInfo\\040904B0\\ProductVersion", &value, &size));
    EXPECT_STREQ(static_cast<char*>(value), "7.0 build 205.40");
}

// Pushes the words on a stack that is `skew` bytes off a multiple of 16, calls the entry, and returns how many bytes
// of arguments it left behind.
extern "C" int callOnSkewedStack(const void* entry, const uint32_t* words, size_t count, int skew);
asm(R"(
    .text
_callOnSkewedStack:
    push %ebp
    mov %esp, %ebp
    push %esi
    and $-16, %esp
    sub 20(%ebp), %esp
    mov %esp, %esi
    mov 12(%ebp), %edx
    mov 16(%ebp), %ecx
1:  pushl -4(%edx, %ecx, 4)
    loop 1b
    call *8(%ebp)
    mov %esi, %eax
    sub %esp, %eax
    mov -4(%ebp), %esi
    leave
    ret
)");

TEST(Library, CallsByOrdinalBalanceAStackOfAnyAlignment) {
    for (size_t k = 0; k < allMembers().size(); ++k) {
        const Member& member = allMembers()[k];
        const FARPROC entry = GetProcAddress(GetModuleHandleA("nuxkar4-7.0.dll"), MAKEINTRESOURCEA(k + 1));
        std::vector<Point> x = everydayOperands(member, 43);
        x[9][0] = 1e30, x[20][0] = -inf, x[41][0] = 0;
        Batch expected(member, x);
        expected.run(x87At53Bits);

        for (const int skew : {0, 4, 8, 12}) {
            Batch batch(member, x);
            const Arrays arrays = batch.arrays();
            std::vector<uint32_t> words{uint32_t(arrays.source[0])};
            if (member.takesValue) {
                const auto* value = static_cast<const uint32_t*>(arrays.source[1]);
                words.insert(words.end(), value, value + member.sourceSize() / 4);
            } else if (member.sources == 2) {
                words.push_back(uint32_t(arrays.source[1]));
            }
            for (int d = 0; d < member.destinations; ++d) words.push_back(uint32_t(arrays.destination[d]));
            words.push_back(x.size());
            const ModeGuard<x87Double> guard;
            EXPECT_EQ(callOnSkewedStack(reinterpret_cast<void*>(entry), words.data(), words.size(), skew), 0) << member;
            EXPECT_EQ(batch.destination(0), expected.destination(0)) << member;
        }
    }
}

#else

TEST(LibraryDeathTest, AnUnmaskedWarningTrapsAfterTheResultIsStored) {
    static volatile double result = 0;
    const auto overflowUnmasked = [] {
        std::signal(SIGFPE, [](int) { std::_Exit(result == inf ? 0 : 1); });
        writeMxcsr(0x1F80 & ~(overflow << 7));
        const double x = 1000;
        nuxsExp_64f_A53(&x, const_cast<double*>(&result), 1);
    };
    EXPECT_EXIT(overflowUnmasked(), testing::ExitedWithCode(0), "");
}

#endif

} // namespace
} // namespace nux::test
