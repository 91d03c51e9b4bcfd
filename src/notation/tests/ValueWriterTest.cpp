/*
 * Tests FormatNotation over the shared notations: which places are written for each unit and size,
 * the sign, rounding before places are taken, an unbounded highest place, not-finite products,
 * degenerate settings, and a round trip through ParseNotation. Every table goes through
 * ExpectWrites, which names the value and the notation of a failing row.
 */
#include "notation/ValueWriter.h"
#include "Notations.h"

#include "notation/EntryReader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace mirtaz {
namespace {

using namespace notations;

struct WriterRow {
    Notation notation;
    double value;
    std::u16string expected;
};

// Rows of different notations share one table, so the message spells out base, position and scale
// through Describe.
void ExpectWrites(const WriterRow& r) {
    EXPECT_EQ(r.expected, FormatNotation(r.value, r.notation))
        << "FormatNotation(" << ::testing::PrintToString(r.value) << ") in "
        << Describe(r.notation);
}

// Degree60 and 1.5 give 5400 seconds; 5400 / 60 is 90 remainder 0 (seconds 00), 90 / 60 is 1
// remainder 30 (minutes 30), giving "1'30'00". In Second60, 90.25 keeps the fraction 25 and splits
// 90 into 1 and 30, so "1'30.25".
TEST(FormatNotation, WritesPlacesChosenByUnitAndSize) {
    const WriterRow rows[] = {
        {Degree60, 1.5, u"1'30'00"},
        {Degree60, 0, u"0'00'00"},
        {Degree60, 0.0125, u"0'00'45"},
        {Degree60, 1000, u"1000'00'00"},
        {Degree60, 5415.5 / 3600, u"1'30'15.5"},
        // Minute mode writes three places, as degree mode does, so that every text it writes
        // reads back as the value written.
        {Minute60, 0.5, u"0'00'30"},
        {Minute60, 90.25, u"1'30'15"},
        {Minute60, 5, u"0'05'00"},
        {Minute60, 45, u"0'45'00"},
        {Minute60, 0, u"0'00'00"},
        {Second60, 5, u"5"},
        {Second60, 90.25, u"1'30.25"},
        {Second60, 3600, u"1'00'00"},
        {Second60, 0, u"0"},
        {Second60, 1.0 / 3, u"0.3333333333333"},
        {Second60, 0.00000000000004, u"0"},
        {Second60, 135, u"2'15"},
        {Degree12, 1.5, u"1'06'00"},
        {Second12, 11, u"11"},
        {Second12, 12, u"1'00"},
        {Decimal, 1234.5, u"1234.5"},
        {Decimal, 5, u"5"},
        {Decimal, 5400, u"5400"},
        {Decimal, -0.25, u"-0.25"},
        {Decimal, 1.0 / 3, u"0.3333333333333"},
        {Decimal, 0, u"0"},
    };
    for (const WriterRow& r : rows) {
        ExpectWrites(r);
    }
}

// -0.0 times the scale is still not below 0 and gets no sign, while -1e-14 is below 0 and keeps
// "-" although all its places round to 0.
TEST(FormatNotation, SignFollowsTheValueInPlaces) {
    const WriterRow rows[] = {
        {Second60, -90, u"-1'30"},
        {Degree60, -1.5, u"-1'30'00"},
        {Second60, -0.00000000000001, u"-0"}, // places all 0, sign kept
        {Decimal, -0.00000000000001, u"-0"},
        {Second60, -0.0, u"0"},
        {Degree60, -0.0, u"0'00'00"},
    };
    for (const WriterRow& r : rows) {
        ExpectWrites(r);
    }
}

// Places and fraction come from one number rounded to 13 fraction digits or 15 significant
// digits, whichever keeps fewer: binary noise never shows and a place never reaches the base.
TEST(FormatNotation, RoundsBeforeTakingPlaces) {
    // In Degree60 this becomes 10799.999999999998 seconds, which 15 significant digits round to
    // 10800; 10800 / 60 is 180 remainder 0, 180 / 60 is 3 remainder 0, so "3'00'00" and never
    // "2'59'60".
    const double almostThree = 0.3 / 0.1; // 2.9999999999999996
    const WriterRow rows[] = {
        {Second60, almostThree, u"3"},
        {Degree60, almostThree, u"3'00'00"}, // 10799.999999999998 seconds
        {Decimal, almostThree, u"3"},
        {Second60, 29.99999999999999, u"30"},
        {Second60, 59.99999999999999, u"1'00"},
        {Second60, 3599.9999999999995, u"1'00'00"},
        {Minute60, 59.999999999999999, u"1'00'00"},
        {Second12, 11.99999999999999, u"1'00"},
        {Degree12, 143.99999999999997 / 144, u"1'00'00"},
        {Second60, 0.1 + 0.2, u"0.3"},
        {Degree60, (0.1 + 0.2) / 3600, u"0'00'00.3"},
        {Second60, 29.99999999999, u"29.99999999999"}, // real digits are kept
    };
    for (const WriterRow& r : rows) {
        ExpectWrites(r);
    }
}

// 1e20 seconds divided by 60 leaves 40, the quotient divided by 60 leaves 46, and
// 27777777777777777 remains. The highest place lies beyond 2^53 yet stays exact, because places
// are taken by dividing the digit string.
TEST(FormatNotation, HighestPlaceHasNoLimitAndStaysExact) {
    const WriterRow rows[] = {
        {Second60, 1e20, u"27777777777777777'46'40"},
        // 2^60 rounds to 1152921504606850000 seconds before its places are taken.
        {Second60, 1152921504606846976.0, u"320255973501902'46'40"},
        {Second60, 1e300, u"2" + std::u16string(296, u'7') + u"'46'40"},
        {Decimal, 1e20, u"100000000000000000000"},
        {Degree60, -1e15, u"-1000000000000000'00'00"},
    };
    for (const WriterRow& r : rows) {
        ExpectWrites(r);
    }
}

// 1e308 is finite, but times 3600 it overflows to infinity, and the not-finite check on the
// product gives the empty text.
TEST(FormatNotation, NotFiniteGivesEmptyText) {
    constexpr double Inf = std::numeric_limits<double>::infinity();
    const double NaN = std::nan("");
    const WriterRow rows[] = {
        {Second60, Inf, u""}, {Degree60, -Inf, u""},  {Decimal, Inf, u""}, {Second60, NaN, u""},
        {Decimal, NaN, u""},  {Degree60, 1e308, u""}, // finite, but not once multiplied into
                                                      // seconds
    };
    for (const WriterRow& r : rows) {
        ExpectWrites(r);
    }
}

// Bases 0, 1 and -5 fall back to plain decimal. With base 32767, 32768 splits into 1 and 1 and is
// written "1'01": places are padded only to two digits and may exceed 99. Position 7 is neither
// degree nor minute, so 5 stays "5".
TEST(FormatNotation, ScaleZeroOrAnUnsupportedBaseDoesNotFault) {
    const WriterRow rows[] = {
        {Notation{60, 2, 0}, 1.5, u"0'00'00"}, // before the first notation is set
        {Notation{60, 0, 0}, 1.5, u"0"},
        {Notation{0, 0, 1}, 1.5, u"1.5"}, // no places below base 2: plain decimal
        {Notation{1, 2, 1}, 90, u"90"},
        {Notation{-5, 2, 1}, 90, u"90"},
        {Notation{32767, 0, 1}, 32768, u"1'01"},
        {Notation{60, 7, 1}, 5, u"5"},
    };
    for (const WriterRow& r : rows) {
        ExpectWrites(r);
    }
}

// Values near a carry (359.99999, 86399), a repeating fraction (1/7), a tiny value and negatives
// are each written and read back in every notation.
TEST(FormatNotation, ReadsBackWhereTheLayoutsAgree) {
    const Notation notations[] = {Degree60, Minute60, Second60, Degree12, Second12, Decimal};
    const double values[] = {0,     0.5,     1.5,  12.345678, 1000.25, 359.99999,
                             86399, 1.0 / 7, 1e-6, -90,       -1.5,    -0.25};
    for (const Notation& n : notations) {
        for (const double v : values) {
            const std::u16string text = FormatNotation(v, n);
            const double back = ParseNotation(text, n);
            // The lowest place keeps 13 fraction digits; a degree is 3600 of them.
            EXPECT_NEAR(v, back, 1e-12 * n.UnitScale + 1e-14 * std::fabs(v))
                << ::testing::PrintToString(text) << " in " << Describe(n);
        }
    }
}

} // namespace
} // namespace mirtaz
