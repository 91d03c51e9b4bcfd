// Writing values in units as display texts. The point is always ".", whatever the locale.
#pragma once

#include "notation/Notation.h"

#include <string>

namespace mirtaz {

// Fixed-point text "##############0.#############" of `value`: at least one integer digit, no
// grouping, a point, then the fraction without trailing zeros ("5400." when none is left). The
// value is rounded to 13 fraction digits or 15 significant digits, whichever keeps fewer, so
// binary noise beyond a double's precision never shows. Large values are written in full.
std::u16string FixedPattern(double value);

// The shortest text of at most 15 significant digits for `value`, with "." as the point and an
// exponent form such as "1E+20" or "1.5E-07" for magnitudes that plain digits cannot show
// within the display. The result never exceeds 15 characters (16 with a leading "-"): when it
// would, mantissa digits are dropped, never the exponent.
std::u16string GeneralDecimal(double value);

// The display text of a value in units: a plain decimal number in base 10; up to three places
// separated by "'" (two digits for every place but the highest) and the lowest place's decimal
// fraction in bases 60 and 12. The places come from the value rounded like FixedPattern, so a
// place never shows the base itself ("3'00'00", never "2'59'60"). "-" when value x UnitScale is
// negative. Not-finite values give the empty text.
std::u16string FormatNotation(double value, const Notation& notation);

} // namespace mirtaz
