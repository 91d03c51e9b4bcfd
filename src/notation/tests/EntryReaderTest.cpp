#include "notation/EntryReader.h"
#include "Notations.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace mirtaz {
namespace {

using ::testing::PrintToString;

using namespace notations;

TEST(ParseNotation, AlignsPlacesByTheUnit) {
    struct Row {
        Notation notation;
        std::u16string text;
        double expected;
    };
    const Row rows[] = {
        {Degree60, u"1'30", 1.5},
        {Degree60, u"30", 30},
        {Degree60, u"0'0'36", 0.01},
        {Degree60, u"", 0},
        {Degree60, u"1'30'15", 5415.0 / 3600},
        {Degree60, u"12'34'56.5", 45296.5 / 3600},
        {Degree60, u"1''", 1},
        {Degree60, u"1.5", 1.5}, // a plain decimal number is that many units in every mode
        {Minute60, u"1'30", 90},
        {Minute60, u"45", 45},
        {Minute60, u"1'30'30", 90.5},
        {Minute60, u"1.5", 1.5},
        {Second60, u"1'30", 90},
        {Second60, u"1'30.5", 90.5},
        {Second60, u"'", 0},
        {Second60, u"1'75", 135}, // places are not tested against the base
        {Second60, u"1'30'15", 5415},
        {Second60, u"1'0'0'0", 216000}, // each further place multiplies by the base once more
        {Second60, u"x'y'z", 0},        // unreadable places read as 0
        {Second60, u" 1 ' 3 0 ", 90},
        {Second60, u"1.5E-07", 1.5e-7},
        {Degree12, u"1'06", 1.5},
        {Second12, u"1'00", 12},
        {Decimal, u"1'234.5", 1234.5}, // separators are dropped
        {Decimal, u"1.5E3", 1500},
        {Decimal, u"1'30", 130},
    };
    for (const Row& r : rows) {
        EXPECT_DOUBLE_EQ(r.expected, ParseNotation(r.text, r.notation))
            << "ParseNotation(" << PrintToString(r.text) << ") in " << Describe(r.notation);
    }
}

TEST(ParseNotation, LeadingMinusNegatesTheWholeQuantity) {
    struct Row {
        Notation notation;
        std::u16string text;
        double expected;
    };
    const Row rows[] = {
        {Second60, u"-1'30", -90}, // not -60 + 30
        {Second60, u" \t-1'30", -90},
        {Second60, u"-'30", -30},
        {Degree60, u"-1'30'00", -1.5},
        {Minute60, u"-1'30'15", -90.25},
        {Second60, u"-5", -5},
        {Decimal, u"-1'5", -15},
        // A sign further on still belongs to its own place.
        {Second60, u"1'-30", 30},
        {Second60, u"+1'30", 90},
        {Second60, u"-1'-30", -30},
    };
    for (const Row& r : rows) {
        EXPECT_DOUBLE_EQ(r.expected, ParseNotation(r.text, r.notation))
            << "ParseNotation(" << PrintToString(r.text) << ") in " << Describe(r.notation);
    }
}

TEST(ParseNotation, ScaleZeroOrAnUnsupportedBaseDoesNotFault) {
    // Before the first notation is set the scale is 0: the value is unusable but comes back.
    EXPECT_FALSE(std::isfinite(ParseNotation(u"1'30", Notation{60, 2, 0})));
    EXPECT_FALSE(std::isfinite(ParseNotation(u"", Notation{60, 0, 0})));
    EXPECT_DOUBLE_EQ(130, ParseNotation(u"1'30", Notation{0, 2, 1})); // read as plain decimal
    EXPECT_DOUBLE_EQ(130, ParseNotation(u"1'30", Notation{1, 0, 1}));
}

TEST(ParseNotation, LongTextsReadToInfinityOrZeroNeverRefused) {
    // A hundred thousand separators: the value in places is multiplied up to infinity, never
    // refused.
    std::u16string ones;
    for (int i = 0; i < 100000; ++i) {
        ones += u"1234567'";
    }
    EXPECT_EQ(HUGE_VAL, ParseNotation(ones, Second60));

    std::u16string zeros;
    for (int i = 0; i < 100000; ++i) {
        zeros += u"00000000'";
    }
    EXPECT_DOUBLE_EQ(5, ParseNotation(zeros + u"5", Second60));
    EXPECT_DOUBLE_EQ(5, ParseNotation(zeros + u"5", Decimal));
}

} // namespace
} // namespace mirtaz
