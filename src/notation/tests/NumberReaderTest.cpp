#include "notation/NumberReader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace mirtaz {
namespace {

using ::testing::PrintToString;

constexpr double Infinity = std::numeric_limits<double>::infinity();

TEST(NumberValue, ReadsTheLongestLeadingNumber) {
    struct Row {
        std::u16string text;
        double expected;
    };
    const Row rows[] = {
        {u"", 0},
        {u"abc", 0},
        {u"-", 0},
        {u".", 0},
        {u"12", 12},
        {u" 1 2 ", 12},      // blanks are skipped wherever they occur
        {u"\t-\n1.5", -1.5}, // tab and line feed too
        {u"+3", 3},
        {u"--1", 0},     // one sign only
        {u"1.5.3", 1.5}, // a second point ends the number
        {u".5", 0.5},
        {u"5.", 5},
        {u"-0.25", -0.25},
        {u"0.1", 0.1},
        {u"000123", 123},
        {u"1.5E3", 1500},
        {u"1.5e3", 1500},
        {u"2D2", 200},
        {u"2d-2", 0.02},
        {u"1.5E-07", 1.5e-7},
        {u"1E+20", 1e20},
        {u"1 E 2", 100},
        {u"1E", 1}, // an exponent letter without digits adds nothing
        {u"1E+", 1},
        {u"1Ex5", 1},
        {u".E5", 0},
        {u"0E999999", 0},
        {u"1-2", 1},
        {u"12'30", 12},
        {u"1,5", 1},  // never a decimal comma
        {u"0x10", 0}, // no radix prefixes
        {u"\u3000"
         u"1",
         0},        // only space, tab and line feed are blanks
        {u"１", 0}, // full-width digits are narrowed before reading, not here
        {u"123456789012345678901234567890", 1.2345678901234568e29},
        {u"4.9e-324", std::numeric_limits<double>::denorm_min()},
        {u"2.2250738585072014e-308", std::numeric_limits<double>::min()},
        {u"1.7976931348623157e308", std::numeric_limits<double>::max()},
        {u"9007199254740993", 9007199254740992.0}, // halfway: ties to even
        {u"1e400", Infinity},                      // beyond a double: infinity with its sign
        {u"-1e400", -Infinity},
        {u"1e-400", 0},
        {u"-1e-400", 0},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(r.expected, NumberValue(r.text))
            << "NumberValue(" << PrintToString(r.text) << ")";
    }
}

TEST(NumberValue, IgnoresTheProcessLocaleForThePoint) {
    // The locale test sets a decimal-comma locale; here the default "C" locale must agree.
    EXPECT_EQ(1.5, NumberValue(u"1.5"));
}

// Texts far longer than anything typed: pasted or generated text must neither hang nor take
// memory in proportion to its digits, and must still round correctly.
TEST(NumberValue, ReadsHugeDigitStrings) {
    constexpr std::size_t Size = 1'000'000;
    struct Row {
        std::string name;
        std::u16string text;
        double expected;
    };
    const Row rows[] = {
        {"a million digits", std::u16string(Size, u'9'), Infinity},
        {"minus a million digits", u"-" + std::u16string(Size, u'1'), -Infinity},
        {"a million leading zeros", std::u16string(Size, u'0') + u"42", 42},
        {"a million zeros after the point", u"0." + std::u16string(Size, u'0') + u"1", 0},
        {"a million digits after the point", u"0." + std::u16string(Size, u'3'), 1.0 / 3.0},
        {"a million digits, then a point", std::u16string(Size, u'1') + u".5e-999990",
         1.111111111111111e9},
        {"a million exponent digits", u"1e" + std::u16string(Size, u'9'), Infinity},
        {"a million negative exponent digits", u"1e-" + std::u16string(Size, u'9'), 0},
        {"a million exponent zeros", u"1e" + std::u16string(Size, u'0') + u"1", 10},
        {"a million blanks", std::u16string(Size, u' ') + u"7", 7},
    };
    for (const Row& r : rows) {
        EXPECT_DOUBLE_EQ(r.expected, NumberValue(r.text)) << r.name;
    }
}

TEST(NumberValue, DigitsBeyondThoseKeptStillDecideTheRounding) {
    // 2^53 + 1 is halfway between two doubles and rounds to even; a 1 eight hundred digits
    // further down puts it above halfway.
    const std::u16string halfway = u"9007199254740993" + std::u16string(790, u'0');
    EXPECT_EQ(9007199254740992.0, NumberValue(halfway + u"e-790"));
    EXPECT_EQ(9007199254740994.0, NumberValue(halfway + u"1e-791"));
}

} // namespace
} // namespace mirtaz
