// Key sequences from the started calculator, checked on the panel as the user sees it.
#include "KeyScript.h"
#include "TableRows.h"

#include <gtest/gtest.h>

namespace mirtaz {
namespace {

using keyscript::Keys;
using keyscript::Started;
using keyscript::ToUtf8;

constexpr std::int16_t Base60 = 60, Base12 = 12, Base10 = 10;
// These follow PointPosition's numbering: 2 is degree, 1 minute and 0 second.
constexpr std::int16_t Deg = 2, Min = 1, Sec = 0;

struct Case {
    testing::RowSource Source;
    std::int16_t System;
    std::int16_t Position;
    const char* Keys;
    const char* Display;
    // Because of these defaults, every row also asserts that there is no pending operator, no
    // memory mark and no error unless the row says otherwise.
    const char* Status = "";
    const char* Memory = "";
    bool Error = false;
};

std::string Describe(const Case& c) {
    return "base " + std::to_string(c.System) + " unit " + std::to_string(c.Position) + " keys [" +
           c.Keys + "]";
}

void Check(const std::vector<Case>& cases) {
    // Each row starts its own calculator in its notation, presses its key script and compares all
    // five panel readings.
    testing::ForEachRow(cases, Describe, [](const Case& c) {
        Calculator calc = Started(c.System, c.Position);
        Keys(calc, c.Keys);
        const auto& d = calc.Display();
        EXPECT_EQ(ToUtf8(d.lblDisp), c.Display);
        EXPECT_EQ(ToUtf8(d.lblStatus), c.Status);
        EXPECT_EQ(ToUtf8(d.lblMemory), c.Memory);
        // The mark text and its visibility are each checked against Error, so one without the
        // other fails.
        EXPECT_EQ(d.lblErr == u"E", c.Error);
        EXPECT_EQ(d.lblErrVisible, c.Error);
    });
}

TEST(NumberEntry, BuildsTheEntryWithinItsLimits) {
    // A leading 0 gives way to the next character, even a separator, and a lone point shows as
    // "0.". A second point in one place is ignored, but a new place may take one. At most two
    // separators and 15 characters are taken. Backspace on an empty entry keeps it empty. C sets
    // the entry to "0" but keeps the pending ＋, so "=" then adds 4 to 5.
    Check({
        {MIRTAZ_ROW, Base60, Sec, "1", "1"},
        {MIRTAZ_ROW, Base60, Sec, "1 '", "1'"},
        {MIRTAZ_ROW, Base60, Sec, "1 ' 3 0", "1'30"},
        {MIRTAZ_ROW, Base60, Sec, "0 5", "5"},
        {MIRTAZ_ROW, Base60, Sec, "0 '", "'"},
        {MIRTAZ_ROW, Base60, Sec, ".", "0."},
        {MIRTAZ_ROW, Base60, Sec, "1 . .", "1."},
        {MIRTAZ_ROW, Base60, Sec, "1 . 5 ' 2 .", "1.5'2."},
        {MIRTAZ_ROW, Base60, Sec, "1 ' 2 ' 3 '", "1'2'3"},
        {MIRTAZ_ROW, Base60, Sec, "1 2 3 4 5 6 7 8 9 0 1 2 3 4 5 6", "123456789012345"},
        {MIRTAZ_ROW, Base60, Sec, "1 2 3 4 5 6 7 8 9 0 1 2 3 4 5 .", "123456789012345"},
        {MIRTAZ_ROW, Base60, Sec, "1 ' 3 0 BS", "1'3"},
        {MIRTAZ_ROW, Base60, Sec, "1 ' 3 0 BS BS BS BS", ""},
        {MIRTAZ_ROW, Base60, Sec, "1 ' 3 0 BS BS BS BS BS", ""},
        {MIRTAZ_ROW, Base60, Sec, "5 + 3 C", "0", "＋"},
        {MIRTAZ_ROW, Base60, Sec, "5 + 3 C 4 =", "9"},
        // A new entry starts after a result, not appended to it.
        {MIRTAZ_ROW, Base60, Sec, "5 = 7", "7"},
    });
}

TEST(NumberEntry, BackspaceAfterAResultChangesNothing) {
    // After "=" LastKey is KeyEquals; backspace changes neither it nor the display, so the next
    // digit starts a new entry.
    Calculator calc = Started(Base60, Sec);
    Keys(calc, "5 + 3 =");
    Keys(calc, "BS");
    EXPECT_EQ(calc.Display().lblDisp, u"8");
    EXPECT_EQ(calc.State().LastKey, KeyEquals);
    Keys(calc, "2");
    EXPECT_EQ(calc.Display().lblDisp, u"2");
}

// An operator pressed right after another replaces it, so "5 + * 3" is 5 × 3. After "5 *", "="
// uses 5 as both operands and shows 25; a second "=" finds no pending operator and keeps 25. In "7
// + 2 C =", C leaves "0", so the result is 7 + 0.
TEST(Operations, ComputeWithOnePendingOperator) {
    // In "1 ' 7 5", 75 seconds carry into 2'15. In base 12, half a degree is 6. In base 10
    // separators are dropped. After "10", "=" reads the decimal view "90" back as the entry and
    // shows 1'30, while a digit appends to it, giving "905".
    Check({
        {MIRTAZ_ROW, Base60, Deg, "1 ' 3 0 *", "1'30'00", "×"},
        {MIRTAZ_ROW, Base60, Deg, "1 ' 3 0 * 2 =", "3'00'00"},
        {MIRTAZ_ROW, Base60, Deg, "1 ' 3 0 * 2 = 10", "3"},
        {MIRTAZ_ROW, Base60, Sec, "1 ' 3 0 * 2 =", "3'00"},
        {MIRTAZ_ROW, Base60, Sec, "5 + * 3 =", "15"},
        {MIRTAZ_ROW, Base60, Sec, "5 * =", "25"},
        {MIRTAZ_ROW, Base60, Sec, "5 * = =", "25"},
        {MIRTAZ_ROW, Base60, Sec, "7 + 2 C =", "7"},
        {MIRTAZ_ROW, Base60, Sec, "1 0 - 4 + 2 =", "8"},
        {MIRTAZ_ROW, Base60, Sec, "1 0 - 4 - 2 -", "4", "－"},
        {MIRTAZ_ROW, Base60, Sec, "9 / 4 =", "2.25"},
        {MIRTAZ_ROW, Base60, Deg, "1 ' 3 0 +/-", "-1'30'00"},
        {MIRTAZ_ROW, Base60, Sec, "5 +/- +/-", "5"},
        {MIRTAZ_ROW, Base60, Sec, "+/-", "0"},
        {MIRTAZ_ROW, Base60, Sec, "1 ' 3 0 10", "90"},
        {MIRTAZ_ROW, Base60, Sec, "1 ' 3 0 10 =", "1'30"},
        {MIRTAZ_ROW, Base60, Sec, "1 ' 3 0 10 5", "905"},
        {MIRTAZ_ROW, Base60, Sec, "1 ' 7 5 =", "2'15"},
        {MIRTAZ_ROW, Base10, Sec, "1 ' 2 3 4 . 5 =", "1234.5"},
        {MIRTAZ_ROW, Base10, Sec, "1 / 3 =", "0.3333333333333"},
        {MIRTAZ_ROW, Base12, Deg, "1 . 5 =", "1'06'00"},
        {MIRTAZ_ROW, Base12, Sec, "1 1 + 1 =", "1'00"},
        {MIRTAZ_ROW, Base60, Min, ". 5 =", "0'00'30"},
        {MIRTAZ_ROW, Base60, Min, "9 0 . 2 5 =", "1'30'15"},
    });
}

TEST(Operations, DivisionByZeroLocksEveryKeyButReset) {
    // 8 / 0 shows E with ÷ still pending. Every later key changes nothing, not even LastKey.
    Calculator calc = Started(Base60, Sec);
    Keys(calc, "8 / 0 =");
    EXPECT_EQ(calc.Display().lblErr, u"E");
    EXPECT_TRUE(calc.Display().lblErrVisible);
    EXPECT_EQ(calc.Display().lblStatus, u"÷");
    const auto locked = calc.Display();
    const auto lastKey = calc.State().LastKey;
    Keys(calc, "3 + M+ RM CM BS C 10 +/- =");
    EXPECT_EQ(calc.Display().lblDisp, locked.lblDisp);
    EXPECT_EQ(calc.Display().lblStatus, locked.lblStatus);
    EXPECT_EQ(calc.Display().lblMemory, locked.lblMemory);
    EXPECT_EQ(calc.State().LastKey, lastKey);

    // Reset is the only key the guard admits; it clears the mark and the pending operator, and
    // LastKey becomes KeyReset.
    Keys(calc, "AC");
    EXPECT_EQ(calc.Display().lblErr, u"");
    EXPECT_FALSE(calc.Display().lblErrVisible);
    EXPECT_EQ(calc.Display().lblDisp, u"0");
    EXPECT_EQ(calc.Display().lblStatus, u"");
    EXPECT_EQ(calc.State().LastKey, KeyReset);
    Keys(calc, "+ 2 =");
    EXPECT_EQ(calc.Display().lblDisp, u"2"); // the "+" read 0
}

TEST(Operations, DecimalViewKeepsAnOpenEntryAndLastKey) {
    // The decimal view "12" keeps LastKey at Key2, so the 3 is appended to the shown text.
    Calculator calc = Started(Base60, Sec);
    Keys(calc, "1 2 10");
    EXPECT_EQ(calc.State().LastKey, Key2);
    Keys(calc, "3");
    EXPECT_EQ(calc.Display().lblDisp, u"123") << "the entry goes on after the decimal view";
}

TEST(Memory, RegisterAndMark) {
    // The register keeps the full double, so a recalled third times 3 gives 1. M+ then M- returns
    // it to 0 and clears the mark, and AC keeps it. It holds a number of units, so 1.5 degrees
    // recalled in minutes reads as 1.5 minutes, "0'01'30". In the last rows, 1'15'30 + 0'48'45 =
    // 2'04'15.
    Check({
        {MIRTAZ_ROW, Base60, Deg, "1 ' 3 0 M+", "1'30'00", "", "Ｍ"},
        {MIRTAZ_ROW, Base60, Deg, "1 ' 3 0 M+ M-", "1'30'00"},
        {MIRTAZ_ROW, Base60, Sec, "9 0 M+ AC RM", "1'30", "", "Ｍ"},
        {MIRTAZ_ROW, Base60, Sec, "9 0 M+ AC RM + RM =", "3'00", "", "Ｍ"},
        {MIRTAZ_ROW, Base60, Sec, "9 0 M+ AC", "0", "", "Ｍ"},
        {MIRTAZ_ROW, Base60, Sec, "9 0 M+ CM", "1'30"},
        {MIRTAZ_ROW, Base10, Sec, "1 / 3 = M+ AC RM", "0.3333333333333", "", "Ｍ"},
        // The recalled third computes exactly, though the display shows 13 digits.
        {MIRTAZ_ROW, Base10, Sec, "1 / 3 = M+ AC RM * 3 =", "1", "", "Ｍ"},
        // "CM" does not read the open entry: "+" uses the previous value.
        {MIRTAZ_ROW, Base60, Sec, "7 = 5 CM +", "7", "＋"},
        // A change of unit keeps the number, not the quantity.
        {MIRTAZ_ROW, Base60, Deg, "1 . 5 M+ min RM", "0'01'30", "", "Ｍ"},
        {MIRTAZ_ROW, Base60, Deg, "1 . 5 M+ sec RM", "1.5", "", "Ｍ"},
        {MIRTAZ_ROW, Base60, Sec, "5 M- RM", "-5", "", "Ｍ"},
        // The recalled register shows as "=" shows it, not through a cut decimal text.
        {MIRTAZ_ROW, Base60, Deg, "1 ' 1 5 ' 3 0 M+ 0 ' 4 8 ' 4 5 M+ RM", "2'04'15", "", "Ｍ"},
        {MIRTAZ_ROW, Base60, Deg, "1 ' 1 5 ' 3 0 M+ 0 ' 4 8 ' 4 5 M+ AC RM =", "2'04'15", "", "Ｍ"},
    });
}

TEST(NotationSwitching, RedisplaysTheCurrentValue) {
    // An entry of 1'30 in degrees is 1.5, so it shows as 1.5 in seconds and 0'01'30 in minutes. A
    // pending 5 + 3 completes to 8. Moving up from seconds reads 90 as minutes, 1'30'00, and up
    // again as degrees, 90'00'00. Moving down from seconds, or any arrow in base 10, changes
    // nothing.
    Check({
        {MIRTAZ_ROW, Base60, Deg, "1 . 5 = b12", "1'06'00"},
        {MIRTAZ_ROW, Base60, Deg, "1 . 5 = b10", "1.5"},
        {MIRTAZ_ROW, Base60, Deg, "1 ' 3 0 sec", "1.5"},
        {MIRTAZ_ROW, Base60, Deg, "1 ' 3 0 min", "0'01'30"},
        {MIRTAZ_ROW, Base60, Sec, "5 + 3 b12", "8"},
        {MIRTAZ_ROW, Base60, Sec, "5 + 3 b60", "8"},
        {MIRTAZ_ROW, Base60, Deg, "1 . 5 = up", "1'30'00"},
        {MIRTAZ_ROW, Base60, Sec, "5 down", "5"},
        {MIRTAZ_ROW, Base10, Sec, "5 = up up", "5"},
        {MIRTAZ_ROW, Base60, Sec, "9 0 = up", "1'30'00"},
        {MIRTAZ_ROW, Base60, Sec, "9 0 = up up", "90'00'00"},
        {MIRTAZ_ROW, Base60, Deg, "9 0 = down down", "1'30"},
    });
}

TEST(NotationSwitching, IndicatorsAndCheckMarksFollowTheSettings) {
    Calculator calc = Started(Base60, Sec);
    Keys(calc, "b12");
    EXPECT_EQ(calc.Display().lblMode, u"12");
    EXPECT_TRUE(calc.Display().mnu12);
    EXPECT_FALSE(calc.Display().mnu60);
    EXPECT_TRUE(calc.Display().mnuSec);
    Keys(calc, "deg");
    EXPECT_EQ(calc.Display().lblPosition, u"度");
    EXPECT_TRUE(calc.Display().mnuDeg);
    EXPECT_FALSE(calc.Display().mnuSec);
    // 144 is 12 × 12, the lowest-rank places in one degree in base 12.
    EXPECT_EQ(calc.State().UnitScale, 144);
    // In base 10 the unit is stored and shown but does not change the display.
    Keys(calc, "b10 5 = min");
    EXPECT_EQ(calc.Display().lblPosition, u"分");
    EXPECT_EQ(calc.Display().lblDisp, u"5");
    // Base 10 has a scale of 1 whatever the unit.
    EXPECT_EQ(calc.State().UnitScale, 1);
    // The arrows do nothing in base 10, so the unit stays at minute.
    Keys(calc, "up down");
    EXPECT_EQ(calc.State().PointPosition, 1);
}

TEST(NotationSwitching, WorksWhileTheErrorMarkIsShown) {
    Calculator calc = Started(Base60, Sec);
    // Notation commands are not held back by the key guard. The base changes and CurrentValue is
    // redisplayed while the E stays; the typed divisor set that value to 0 before the division
    // failed.
    Keys(calc, "9 0 M+ RM / 0 = b10");
    EXPECT_EQ(calc.Display().lblErr, u"E");
    EXPECT_EQ(calc.Display().lblMode, u"10");
    EXPECT_EQ(calc.Display().lblDisp, u"0");
    EXPECT_EQ(calc.State().DisplaySystem, 10);
}

TEST(StartUp, DesignStateAdmitsOnlyReset) {
    // A calculator that was never started keeps its design texts, and its design mark "E" makes
    // the guard refuse every key except reset.
    Calculator calc;
    EXPECT_EQ(calc.Display().lblDisp, u"-123456789012345");
    Keys(calc, "1 CM +");
    EXPECT_EQ(calc.Display().lblDisp, u"-123456789012345");
    EXPECT_EQ(calc.Display().lblMemory, u"Ｍ");
    EXPECT_EQ(calc.Display().lblStatus, u"÷");
    EXPECT_TRUE(calc.Display().mnu60 && calc.Display().mnuSec);
}

TEST(StartUp, RestoredNotation) {
    // In base 60 with seconds, 0 shows as "0"; in base 12 or 60 with degrees or minutes it shows
    // three places; base 10 shows it plainly. The equals press inside SetNotation leaves both
    // LastKey and CurrentKey at KeyEquals.
    const struct {
        std::int16_t System, Position;
        const char *Display, *Mode, *Unit;
    } cases[] = {
        {60, 0, "0", "60", "秒"},
        {60, 1, "0'00'00", "60", "分"},
        {12, 2, "0'00'00", "12", "度"},
        {10, 2, "0", "10", "度"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.System) + "/" + std::to_string(c.Position));
        Calculator calc = Started(c.System, c.Position);
        const auto& d = calc.Display();
        EXPECT_EQ(ToUtf8(d.lblDisp), c.Display);
        EXPECT_EQ(ToUtf8(d.lblMode), c.Mode);
        EXPECT_EQ(ToUtf8(d.lblPosition), c.Unit);
        EXPECT_EQ(d.lblErr, u"");
        EXPECT_FALSE(d.lblErrVisible);
        EXPECT_EQ(d.lblStatus, u"");
        EXPECT_EQ(d.lblMemory, u"");
        EXPECT_EQ(calc.State().LastKey, KeyEquals);
        EXPECT_EQ(calc.State().CurrentKey, KeyEquals);
        EXPECT_EQ(d.mnu60 + d.mnu12 + d.mnu10, 1);
        EXPECT_EQ(d.mnuDeg + d.mnuMin + d.mnuSec, 1);
        // A further "=" with no pending operator redisplays the same text.
        Keys(calc, "=");
        EXPECT_EQ(ToUtf8(d.lblDisp), c.Display);
    }
}

// Results are rounded before they are split into places, so binary noise never shows and no
// place shows the base itself.
TEST(MendedFaults, PlacesCarryWhenTheFractionRoundsUp) {
    Check({
        {MIRTAZ_ROW, Base60, Sec, ". 3 / . 1 =", "3"},
        {MIRTAZ_ROW, Base10, Sec, ". 3 / . 1 =", "3"},
        {MIRTAZ_ROW, Base60, Deg, ". 3 / . 1 =", "3'00'00"},
        {MIRTAZ_ROW, Base60, Sec, ". 3 / . 1 * 1 0 =", "30"},
    });
}

// A text that would lose digits before its point, or a value that is not finite, shows the
// error mark; the display and the operands stay as they were.
TEST(MendedFaults, ResultsTooLargeForTheDisplayShowTheErrorMark) {
    // 99999999 squared has 16 digits before the point, one more than the display holds, so "="
    // shows E and keeps the text, the × and both operands.
    Calculator calc = Started(Base10, Sec);
    Keys(calc, "9 9 9 9 9 9 9 9 * 9 9 9 9 9 9 9 9");
    Keys(calc, "=");
    EXPECT_EQ(calc.Display().lblErr, u"E");
    EXPECT_EQ(calc.Display().lblDisp, u"99999999");
    EXPECT_EQ(calc.Display().lblStatus, u"×");
    EXPECT_EQ(calc.State().Accumulator, 99999999.0);
    EXPECT_EQ(calc.State().CurrentValue, 99999999.0);
    Keys(calc, "AC 5 =");
    EXPECT_EQ(calc.Display().lblDisp, u"5");

    // In the first row the error comes at "*": 9999999999 degrees shown in places would take 16
    // characters, so × is never set and "1 0 =" are refused. In the second, the recalled double
    // register has 16 digits. In the third, the value redisplayed in base 60 is too long.
    Check({
        {MIRTAZ_ROW, Base60, Deg, "9 9 9 9 9 9 9 9 9 9 * 1 0 =", "9999999999", "", "", true},
        {MIRTAZ_ROW, Base10, Sec, "9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 M+ M+ RM", "999999999999999", "",
         "Ｍ", true},
        {MIRTAZ_ROW, Base10, Sec, "1 2 3 4 5 6 7 8 9 0 1 2 3 4 5 = b60 deg", "123456789012345", "",
         "", true},
    });
}

TEST(MendedFaults, ResultsStayWithinTheDisplayWidth) {
    // A leading "-" allows 16 characters. The decimal view of a small value is written in exponent
    // form and still fits in 16 characters.
    Check({
        {MIRTAZ_ROW, Base10, Sec, "9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 +/-", "-999999999999999"},
        {MIRTAZ_ROW, Base10, Sec, "1 2 3 4 5 6 7 8 9 0 1 2 3 4 5 10", "123456789012345"},
        {MIRTAZ_ROW, Base10, Sec, "1 / 3 = / 1 0 0 0 0 0 = +/- 10", "-3.333333333E-06"},
    });
}

} // namespace
} // namespace mirtaz
