// Pasted times and angles, read in the current notation.
#include "KeyScript.h"

#include <gtest/gtest.h>

namespace mirtaz {
namespace {

using keyscript::FromUtf8;
using keyscript::Keys;
using keyscript::Started;
using keyscript::ToUtf8;

TEST(Paste, ReadsTheUsualWaysOfWritingTimesAndAngles) {
    const struct {
        std::int16_t System, Position;
        const char *Text, *Display;
    } rows[] = {
        {60, 2, "12°34′56.5″", "12'34'56.5"},
        {60, 2, "1時30分", "1'30'00"},
        {60, 0, "1時30分", "1'30'00"},
        {60, 2, "12度34分56秒", "12'34'56"},
        {60, 0, "1:30", "1'30"},
        {60, 0, "12,5", "12'05"},
        {60, 0, "1;30;15", "1'30'15"},
        {60, 2, "１：３０", "1'30'00"},
        {10, 0, "1:30", "130"},
        {10, 0, "１２．５", "12.5"},
        {60, 2, "abc", "0'00'00"},
        {60, 2, "", "0'00'00"},
        {60, 0, "  90  ", "1'30"},
        {12, 2, "1:06", "1'06'00"},
        // A leading minus negates the whole quantity, as the calculator writes it.
        {60, 0, "-1'30", "-1'30"},
        // Text from web pages: minus sign, no-break space, zero-width space.
        {60, 0, "−1:30", "-1'30"},
        {60, 0, "1:\u00a030\u200b", "1'30"},
    };
    for (const auto& r : rows) {
        Calculator calc = Started(r.System, r.Position);
        calc.Paste(FromUtf8(r.Text));
        EXPECT_EQ(ToUtf8(calc.Display().lblDisp), r.Display) << "pasted \"" << r.Text << "\"";
    }
}

TEST(Paste, SetsTheCurrentValue) {
    Calculator calc = Started(60, 0);
    calc.Paste(u"1:30");
    EXPECT_EQ(calc.State().CurrentValue, 90.0);
    Calculator negative = Started(60, 0);
    negative.Paste(u"-1'30");
    EXPECT_EQ(negative.State().CurrentValue, -90.0);
}

TEST(Paste, TheNextKeyDependsOnTheKeyBeforeThePaste) {
    const struct {
        std::int16_t Position;
        const char *Keys, *Display;
    } rows[] = {
        {0, "5 + paste:3 =", "8"},
        {0, "7 paste:3 1", "31"},
        {2, "7 paste:3 1", "3'00'001"},
        {0, "C paste:1:30 + 1 =", "1'31"},
        // After an operator or equals the pasted value is an operand, not replaced.
        {0, "paste:1:30 + 3 0 =", "2'00"},
        {0, "5 + paste:3 * 2 =", "16"},
        {0, "5 = paste:3 + 1 =", "4"},
    };
    for (const auto& r : rows) {
        Calculator calc = Started(60, r.Position);
        Keys(calc, r.Keys);
        EXPECT_EQ(ToUtf8(calc.Display().lblDisp), r.Display) << "keys [" << r.Keys << "]";
    }
}

// In minute mode the display read back after a paste keeps the value it shows.
TEST(Paste, MinuteModeReadsItsOwnDisplayBack) {
    const struct {
        const char *Keys, *Display;
    } rows[] = {
        {"AC paste:45 =", "0'45'00"},  {"7 paste:0:30 =", "0'30'00"},
        {"1 paste:0.5 =", "0'00'30"},  {"paste:90.25 + 1 =", "1'31'15"},
        {"7 paste:1'30 =", "1'30'00"}, // a typed or pasted "1'30" is still 1 degree 30 minutes
    };
    for (const auto& r : rows) {
        Calculator calc = Started(60, 1);
        Keys(calc, r.Keys);
        EXPECT_EQ(ToUtf8(calc.Display().lblDisp), r.Display) << "keys [" << r.Keys << "]";
    }
}

TEST(Paste, LeavesTheOtherStateAlone) {
    Calculator calc = Started(60, 0);
    Keys(calc, "4 M+ 5 +");
    const auto before = calc.State();
    calc.Paste(u"3");
    EXPECT_EQ(calc.State().CurrentKey, before.CurrentKey);
    EXPECT_EQ(calc.State().Accumulator, before.Accumulator);
    EXPECT_EQ(calc.State().MemoryValue, before.MemoryValue);
    EXPECT_EQ(calc.Display().lblStatus, u"＋");
    EXPECT_EQ(calc.Display().lblMemory, u"Ｍ");
}

TEST(Paste, WorksUnderTheErrorMarkWhichStays) {
    Calculator calc = Started(60, 0);
    Keys(calc, "1 / 0 =");
    calc.Paste(u"1:30");
    EXPECT_EQ(calc.Display().lblDisp, u"1'30");
    EXPECT_EQ(calc.State().CurrentValue, 90.0);
    EXPECT_EQ(calc.Display().lblErr, u"E");
    Keys(calc, "5 +");
    EXPECT_EQ(calc.Display().lblDisp, u"1'30");
}

TEST(Paste, ValuesTheDisplayCannotHoldShowTheErrorMark) {
    for (const char* text : {"1E999", "-1E999", "12345678901234567", "1:2:3:4:5:6:7:8:9"}) {
        Calculator calc = Started(60, 0);
        Keys(calc, "7");
        calc.Paste(FromUtf8(text));
        EXPECT_EQ(calc.Display().lblErr, u"E") << text;
        EXPECT_EQ(calc.Display().lblDisp, u"7") << text;
        EXPECT_EQ(calc.State().CurrentValue, 0.0) << text;
    }
}

// How fast is bench_engine's PasteLargeText; here, what the user sees.
TEST(Paste, TenMillionCharactersShowTheErrorMark) {
    std::u16string text(10'000'000, u'1');
    for (std::size_t i = 0; i < text.size(); i += 10) {
        text[i] = u':';
    }
    Calculator calc = Started(10, 0);
    calc.Paste(text); // base 10 drops the separators: far too many digits for the display
    EXPECT_EQ(calc.Display().lblErr, u"E");
}

} // namespace
} // namespace mirtaz
