/*
 * Checks the two locale-free decimal writers, FixedPattern and GeneralDecimal, against tables of
 * inputs and the exact texts expected, then sweeps exponent forms over the whole double range for
 * their width and for reading back through NumberValue. Each table test loops over its rows with
 * EXPECT rather than ASSERT and names the failing input in the message, so one wrong row does not
 * hide the others.
 */
#include "notation/NumberReader.h"
#include "notation/ValueWriter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace mirtaz {
namespace {

using ::testing::PrintToString;

// One input and the exact text it must give; an empty expected text stands for a not-finite input.
struct Row {
    double value;
    std::u16string expected;
};

// A negative value that rounds to 0 keeps its "-" ("-0."), but negative zero itself does not,
// since -0.0 is not below 0.
TEST(FixedPattern, WritesThirteenFractionDigitsOrFifteenSignificant) {
    const Row rows[] = {
        {5400, u"5400."},
        {1.5, u"1.5"},
        {0, u"0."},
        {-0.0, u"0."},
        {-1.25, u"-1.25"},
        {-0.00000000000001, u"-0."},
        {1.0 / 3, u"0.3333333333333"},
        {2.0 / 3, u"0.6666666666667"},
        {0.3 / 0.1, u"3."},
        {1e-14, u"0."},
        {1.23456789e-10, u"0.0000000001235"},
        {9.9999999999999, u"9.9999999999999"},
        {9.99999999999999, u"10."},
        {10799.999999999998, u"10800."}, // 15 significant digits win over 13 fraction digits
        {123456789.123456789, u"123456789.123457"},
        {999999999999999.9, u"1000000000000000."},
        {1e20, u"100000000000000000000."},
        {1e300, u"1" + std::u16string(300, u'0') + u"."},
        {-1.7976931348623157e308, u"-179769313486232" + std::u16string(294, u'0') + u"."},
        {std::numeric_limits<double>::infinity(), u""},
        {std::nan(""), u""},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(r.expected, FixedPattern(r.value))
            << "FixedPattern(" << PrintToString(r.value) << ")";
    }
}

TEST(GeneralDecimal, WritesTheShortestTextOfFifteenDigits) {
    const Row rows[] = {
        {3, u"3"},
        {0.25, u"0.25"},
        {-1.5, u"-1.5"},
        {0.3 / 0.1, u"3"},
        {1.0 / 3, u"0.333333333333333"},
        {-2.0 / 3, u"-0.666666666666667"},
        {0, u"0"},
        {-0.0, u"0"},
        {100, u"100"},
        {0.0001, u"0.0001"},
        {0.00001, u"1E-05"},
        {1.5e-7, u"1.5E-07"},
        {123456789012345, u"123456789012345"},
        {-123456789012345, u"-123456789012345"},
        {0.000123456789012345, u"0.000123456789012345"}, // plain: the display cuts the tail
        {1e15, u"1E+15"},
        {999999999999999.9, u"1E+15"},
        {1e20, u"1E+20"},
        {1.5e100, u"1.5E+100"},
        {std::numeric_limits<double>::infinity(), u""},
        {std::nan(""), u""},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(r.expected, GeneralDecimal(r.value))
            << "GeneralDecimal(" << PrintToString(r.value) << ")";
    }
}

// Each exponent form is re-rounded so the whole text stays within 15 characters.
// 1.23456789012345e20 comes out as "1.23456789E+20", 14 characters, and the three-digit exponents
// of E-300 and E+308 leave nine mantissa digits.
TEST(GeneralDecimal, ExponentFormsFitTheDisplayByDroppingMantissaDigits) {
    const Row rows[] = {
        {1.23456789012345e20, u"1.23456789E+20"},
        {-1.23456789012345e20, u"-1.23456789E+20"},
        {1.23456789012345e-300, u"1.23456789E-300"},
        {1.7976931348623157e308, u"1.79769313E+308"},
        {-9.99999999999999e99, u"-1E+100"}, // re-rounding may carry into the exponent
        {std::numeric_limits<double>::denorm_min(), u"4.94065646E-324"},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(r.expected, GeneralDecimal(r.value))
            << "GeneralDecimal(" << PrintToString(r.value) << ")";
    }
}

// Exponents -320 to 308 reach the subnormals at the low end and overflow at the high end; those
// cases are skipped. Only texts in exponent form are checked, because plain forms carry no width
// limit.
TEST(GeneralDecimal, EveryExponentFormFitsAndReadsBackClose) {
    for (int exponent = -320; exponent <= 308; ++exponent) {
        for (const double mantissa : {1.0, -1.0, 1.2345678901234567, -9.87654321098765}) {
            const double value = mantissa * std::pow(10.0, exponent);
            if (value == 0 || !std::isfinite(value)) {
                continue;
            }
            const std::u16string text = GeneralDecimal(value);
            if (text.find(u'E') == std::u16string::npos) {
                continue;
            }
            // The 16-character allowance is for the leading "-" of a negative value.
            EXPECT_LE(text.size(), value < 0 ? 16u : 15u) << PrintToString(text);
            // Keeping nine of fifteen mantissa digits moves a value by under 5e-9 of itself, well
            // within the relative 1e-8 allowed here.
            EXPECT_NEAR(1.0, NumberValue(text) / value, 1e-8) << PrintToString(text);
        }
    }
}

} // namespace
} // namespace mirtaz
