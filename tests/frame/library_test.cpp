// The library as a loader and a caller meet it: version, exported names, entries, reports and modes.
#include "frame/modes.h"
#include "support/cases.h"

#include <csignal>
#include <cstring>
#include <map>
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

// ---- Traps ----

// Where the traps of one call with invalid and divide-by-zero unmasked happen. At each, the operation is done again
// with them masked, and after that one step they are unmasked again, so that the call runs to its end.
constexpr uint32_t unmasked = invalid | divideByZero;
constexpr unsigned singleStep = 0x100; // the trap flag of EFLAGS
std::array<uintptr_t, 64> trapSites;
size_t trapCount;

void recordTrap(uintptr_t at, uint32_t& mxcsr) {
    if (trapCount < trapSites.size()) trapSites[trapCount] = at;
    ++trapCount;
    mxcsr |= unmasked << 7;
}

void afterStep(uint32_t& mxcsr) { mxcsr &= ~(unmasked | unmasked << 7); }

#ifdef _WIN32

LONG CALLBACK onException(EXCEPTION_POINTERS* exception) {
    CONTEXT& context = *exception->ContextRecord;
    uint32_t mxcsr;
    std::memcpy(&mxcsr, context.ExtendedRegisters + 24, sizeof mxcsr); // where FXSAVE puts it
    switch (exception->ExceptionRecord->ExceptionCode) {
    case STATUS_FLOAT_MULTIPLE_TRAPS:
    case EXCEPTION_FLT_INVALID_OPERATION:
    case EXCEPTION_FLT_DIVIDE_BY_ZERO:
        recordTrap(uintptr_t(exception->ExceptionRecord->ExceptionAddress), mxcsr);
        context.EFlags |= singleStep;
        break;
    case EXCEPTION_SINGLE_STEP:
        afterStep(mxcsr);
        context.EFlags &= ~singleStep;
        break;
    default: return EXCEPTION_CONTINUE_SEARCH;
    }
    std::memcpy(context.ExtendedRegisters + 24, &mxcsr, sizeof mxcsr);
    return EXCEPTION_CONTINUE_EXECUTION;
}

class TrapHandlers {
public:
    TrapHandlers() : handler_(AddVectoredExceptionHandler(1, onException)) {}
    ~TrapHandlers() { RemoveVectoredExceptionHandler(handler_); }

private:
    void* handler_;
};

#else

void onTrap(int, siginfo_t* info, void* context) {
    mcontext_t& machine = static_cast<ucontext_t*>(context)->uc_mcontext;
    recordTrap(uintptr_t(info->si_addr), machine.fpregs->mxcsr);
    machine.gregs[REG_EFL] |= singleStep;
}

void onStep(int, siginfo_t*, void* context) {
    mcontext_t& machine = static_cast<ucontext_t*>(context)->uc_mcontext;
    afterStep(machine.fpregs->mxcsr);
    machine.gregs[REG_EFL] &= ~singleStep;
}

class TrapHandlers {
public:
    TrapHandlers() {
        struct sigaction trap{}, step{};
        trap.sa_flags = step.sa_flags = SA_SIGINFO;
        trap.sa_sigaction = onTrap;
        step.sa_sigaction = onStep;
        sigaction(SIGFPE, &trap, &oldTrap_);
        sigaction(SIGTRAP, &step, &oldStep_);
    }
    ~TrapHandlers() {
        sigaction(SIGFPE, &oldTrap_, nullptr);
        sigaction(SIGTRAP, &oldStep_, nullptr);
    }

private:
    struct sigaction oldTrap_{}, oldStep_{};
};

#endif

std::vector<uintptr_t> trapsOf(const std::string& name, const std::vector<double>& x) {
    const Member& member = memberNamed(name);
    std::vector<Point> operands;
    for (const double v : x) operands.push_back({v});
    Batch batch(member, operands);

    const TrapHandlers handlers;
    trapCount = 0;
    const uint32_t own = readMxcsr();
    writeMxcsr(0x1F80 & ~(unmasked << 7));
    member.call(batch.arrays(), int32_t(x.size()));
    writeMxcsr(own);
    return {trapSites.begin(), trapSites.begin() + std::min(trapCount, trapSites.size())};
}

// A member's arithmetic may trap in the discarded lanes of a refused block, but the traps of reports all come from the
// two operations of the frame that raise their flags; a member that computes nothing for its special operands shows
// where they are. Each special element traps there once, in the order that its family gives.
TEST(Library, EachReportTrapsOnceInItsOrder) {
    const auto onlyTrapOf = [](double x) {
        const std::vector<uintptr_t> seen = trapsOf("InvSqrt_64f_A53", {x});
        return seen.size() == 1 ? seen[0] : 0;
    };
    const std::map<uintptr_t, NuxStatus> reports{{onlyTrapOf(-1), statusDomain}, {onlyTrapOf(0), statusSingularity}};
    ASSERT_EQ(reports.size(), 2U);
    ASSERT_EQ(reports.count(0), 0U);

    struct Call {
        std::string members;
        std::vector<double> x;
        std::vector<NuxStatus> reported;
    };
    const std::vector<Call> calls{
        // A whole block reports its poles after its other special elements; a tail reports in order.
        {"Atanh_32f_A(11|21|24)", {0.25, 1, 0.25, 0.25, 0.25, 3, 0.25, 0.25}, {statusDomain, statusSingularity}},
        {"Atanh_32f_A(11|21|24)", {1, 3}, {statusSingularity, statusDomain}},
        {"Atanh_64f_A(26|50)", {0.5, 1, 0.5, 3}, {statusDomain, statusSingularity}},
        {"Atanh_64f_A(26|50)", {1, 3, 0.5}, {statusSingularity, statusDomain}},
        // A whole block reports its negative elements after its zeros.
        {"InvSqrt_32f_A24", {-1, 0, 1, 1, 1, 1, 1, 1}, {statusSingularity, statusDomain}},
        {"InvSqrt_32f_A24", {-1, 0}, {statusDomain, statusSingularity}},
        {"InvSqrt_32f_A24", {-1}, {statusDomain}},
    };
    for (const Call& call : calls) {
        for (const Member& member : membersMatching(call.members)) {
            std::vector<NuxStatus> reported;
            for (const uintptr_t at : trapsOf(member.name, call.x)) {
                if (reports.contains(at)) reported.push_back(reports.at(at));
            }
            EXPECT_EQ(reported, call.reported) << member << " of " << testing::PrintToString(call.x);
        }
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
