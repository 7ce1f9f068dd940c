// The 80-bit routines where no export can take them: at the ends of their own range, and tanhExt altogether.
#include "complex_elem/extended/exponential.h"
#include "complex_elem/extended/inverses.h"
#include "complex_elem/extended/trigonometric.h"
#include "frame/modes.h"
#include "support/environment.h"

#include <gtest/gtest.h>

#include <cfenv>

namespace nux::test {
namespace {

constexpr Extended infinite = infinity<Extended>;
constexpr Extended notANumber = std::numeric_limits<Extended>::quiet_NaN();
// Below the least normal extended value, 2^-16382, but well above the last subnormal, 2^-16445.
constexpr Extended subnormal = 0x1p-16400L;

// The result is matched bit for bit, and the flags as a whole: one too many fails a row just as
// one missing does.
struct Row {
    Extended (*routine)(Extended);
    Extended operand, result;
    unsigned flags = inexact; // all that are raised
};

void expectRows(std::initializer_list<Row> rows) {
    const ModeGuard<x87Extended> guard;
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "row " << &row - rows.begin());
        // Flags are sticky, so without this a row would inherit those of the rows before it.
        std::feclearexcept(FE_ALL_EXCEPT);
        const Extended result = row.routine(row.operand);
        EXPECT_EQ(unsigned(std::fetestexcept(invalid | divideByZero | overflow | underflow | inexact)), row.flags);
        // Comparing the fields tells -0.0 from 0.0 and lets a NaN match, sign and payload
        // included, which == could not do.
        EXPECT_EQ(signAndExponentOf(result), signAndExponentOf(row.result));
        EXPECT_EQ(significandOf(result), significandOf(row.result));
    }
}

// At 30 the distance from 1 is about 2e^-60, far below half a unit in the last place, so the
// result is 1 but inexact. At infinity it is exactly 1 in magnitude and raises nothing.
TEST(Extended, Tanh) {
    expectRows({
        {tanhExt, 1, f80(0x3FFE, 0xC2F7D5A8A79CA2AC)},
        {tanhExt, -0.5L, f80(0xBFFD, 0xEC9A9EBAB4579B2A)},
        {tanhExt, 30, 1},
        {tanhExt, -1e300L, -1},
        {tanhExt, -infinite, -1, 0},
        {tanhExt, -0.0L, -0.0L, 0},
        {tanhExt, subnormal, subnormal, underflow | inexact},
        {tanhExt, notANumber, notANumber, 0},
    });
}

// The two positive expExt operands are neighbours around 16384 ln 2, the last finite result and
// the first overflow. The sinhExt and coshExt operands straddle a limit higher by ln 2, as both
// functions are near e^|x| / 2 there. At -11400 the exponential is under half the least subnormal.
// The invalid rows take the neighbours just outside the domain: 2^-63 above 1 but 2^-64 below it,
// since the spacing halves there.
TEST(Extended, EndsOfTheRange) {
    expectRows({
        {expExt, f80(0x400C, 0xB17217F7D1CF79AB), f80(0x7FFE, 0xFFFFFFFFFFFFC000)},
        {expExt, f80(0x400C, 0xB17217F7D1CF79AC), infinite, overflow | inexact},
        {expExt, -11400, 0, underflow | inexact},
        {sinhExt, f80(0xC00C, 0xB174DDC031AEC0E9), f80(0xFFFE, 0xFFFFFFFFFFFFD3DB)},
        {coshExt, f80(0xC00C, 0xB174DDC031AEC0EA), infinite, overflow | inexact},
        {asinExt, -1, f80(0xBFFF, 0xC90FDAA22168C235)},
        {acosExt, 1, 0, 0},
        {acosExt, -1 - 0x1p-63L, -notANumber, invalid},
        {acoshExt, 1 - 0x1p-64L, -notANumber, invalid},
        {atanhExt, 1 + 0x1p-63L, -notANumber, invalid},
    });
}

} // namespace
} // namespace nux::test
