// The decimal digits that every display text of a value is written from.
#pragma once

#include <string>
#include <string_view>

namespace mirtaz {

// The significant digits a display text of a value keeps: all that a double holds reliably.
inline constexpr int MaxSignificant = 15;

// A magnitude as d.ddd x 10^exponent.
struct SignificantDigits {
    std::string digits; // at least one digit, no trailing zeros ("0" for zero)
    int exponent = 0;   // decimal exponent of the first digit
};

// `magnitude` (finite, not negative) correctly rounded to `count` significant digits.
SignificantDigits RoundToSignificant(double magnitude, int count);

struct DecimalDigits {
    bool negative = false;
    std::string integer;  // no leading zeros; "0" when the integer part is zero
    std::string fraction; // no trailing zeros; empty when nothing is left
};

// `value` (finite) correctly rounded to 13 fraction digits or 15 significant digits, whichever
// keeps fewer: a double holds no more than 15 reliable digits, so binary noise such as
// 2.9999999999999996 for 0.3 / 0.1 never reaches a display text. Values of any size come out
// in full, without exponent.
DecimalDigits RoundedDigits(double value);

// ASCII digits and signs widened to a display text.
std::u16string Widen(std::string_view ascii);

} // namespace mirtaz
