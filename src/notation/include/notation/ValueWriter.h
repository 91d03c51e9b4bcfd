// Writing values in units as display texts. The point is always ".", whatever the locale.
#pragma once

#include "notation/Notation.h"

#include <string>

namespace mirtaz {

// Fixed-point text "##############0.#############" of `value`: at least one integer digit, no
// grouping, a point, then the fraction without trailing zeros ("5400." when none is left); "-"
// before a negative value, even one that rounds to 0. The value is rounded to 13 fraction
// digits or 15 significant digits, whichever keeps fewer, so binary noise beyond a double's
// precision never shows. Large values are written in full, without exponent. A value that is
// not finite gives the empty text.
std::u16string FixedPattern(double value);

// The shortest text of at most 15 significant digits for `value` (rounded to 15 significant
// digits, trailing zeros dropped), with "." as the point. Decimal exponents below -4 or from
// 15 up take the exponent form "1E+20", "1.5E-07" (E, sign, at least two digits). An exponent
// form never exceeds the display's 15 characters (16 with a leading "-"): it is re-rounded to
// fewer mantissa digits, never losing its exponent. Plain forms may be longer; the display
// cuts their last fraction digits. 0 gives "0"; a value that is not finite gives the empty text.
std::u16string GeneralDecimal(double value);

// The display text of a value in units: a plain decimal number in base 10; up to three places
// separated by "'" (two digits for every place but the highest, which has no upper limit) and
// the lowest place's decimal fraction in bases 60 and 12; always three places in degree and
// minute modes, so that every text written reads back as the value it stands for. The places and
// the fraction come from value x UnitScale rounded like FixedPattern, so a place never shows the
// base itself
// ("3'00'00", never "2'59'60"); places of values beyond 2^53 are exact for that rounded number.
// "-" when value x UnitScale is negative. The empty text when value x UnitScale is not finite.
std::u16string FormatNotation(double value, const Notation& notation);

} // namespace mirtaz
