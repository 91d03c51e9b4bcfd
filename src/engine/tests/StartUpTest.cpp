// The engine's start-up in every supported notation: what the window shows when it first
// appears, indicators and check marks included.
#include "KeyScript.h"

#include <gtest/gtest.h>

namespace mirtaz {
namespace {

using keyscript::ToUtf8;

// One start-up row holds the base and unit passed to StartUp, and the texts expected in the
// display, mode and unit labels.
struct StartCase {
    std::int16_t System;
    std::int16_t Position;
    const char* Display;
    const char* Mode;
    const char* Unit;
};

TEST(StartUp, ShowsZeroAndTheIndicatorsOfTheLoadedNotation) {
    // Every pairing of bases 60, 12 and 10 with the three units. Bases 60 and 12 show places
    // except in the second unit, position 0, where the display is "0"; base 10 shows "0" in every
    // unit.
    const StartCase cases[] = {
        {60, 2, "0'00'00", "60", "度"}, {60, 1, "0'00'00", "60", "分"}, {60, 0, "0", "60", "秒"},
        {12, 2, "0'00'00", "12", "度"}, {12, 1, "0'00'00", "12", "分"}, {12, 0, "0", "12", "秒"},
        {10, 2, "0", "10", "度"},       {10, 1, "0", "10", "分"},       {10, 0, "0", "10", "秒"},
    };
    for (const auto& c : cases) {
        // The loop runs nine cases in one test, so each failure is tagged with its base and unit.
        SCOPED_TRACE("base " + std::to_string(c.System) + " unit " + std::to_string(c.Position));
        Calculator calc;
        calc.StartUp({.DisplaySystem = c.System, .PointPosition = c.Position});
        const DisplayState& d = calc.Display();
        EXPECT_EQ(ToUtf8(d.lblDisp), c.Display);
        EXPECT_EQ(ToUtf8(d.lblMode), c.Mode);
        EXPECT_EQ(ToUtf8(d.lblPosition), c.Unit);
        EXPECT_EQ(ToUtf8(d.lblStatus), "");
        EXPECT_EQ(ToUtf8(d.lblMemory), "");
        EXPECT_EQ(ToUtf8(d.lblErr), "");
        EXPECT_FALSE(d.lblErrVisible);
        // One base check mark and one unit check mark are set, those matching the loaded notation.
        EXPECT_EQ(d.mnu60, c.System == 60);
        EXPECT_EQ(d.mnu12, c.System == 12);
        EXPECT_EQ(d.mnu10, c.System == 10);
        EXPECT_EQ(d.mnuDeg, c.Position == 2);
        EXPECT_EQ(d.mnuMin, c.Position == 1);
        EXPECT_EQ(d.mnuSec, c.Position == 0);
        const CalcState& s = calc.State();
        EXPECT_EQ(s.LastKey, KeyEquals);
        // The scale comes from UnitScaleOf for the same base and unit, which returns 1 for base 10
        // whatever the unit.
        EXPECT_EQ(s.UnitScale, UnitScaleOf(c.System, c.Position));
        EXPECT_EQ(s.CurrentValue, 0);
        EXPECT_EQ(s.Accumulator, 0);
        EXPECT_EQ(s.MemoryValue, 0);
    }
}

} // namespace
} // namespace mirtaz
