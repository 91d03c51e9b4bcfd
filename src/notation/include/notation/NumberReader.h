// The lenient decimal number reader, independent of the process locale.
#pragma once

#include <string_view>

namespace mirtaz {

// Reads the longest leading decimal number of `text`: spaces, tabs and line feeds are skipped
// wherever they occur, then an optional sign, digits with at most one ".", and an optional
// exponent introduced by "E" or "D" (either case) with an optional sign and digits. The first
// other character ends the number; a text with no digits reads as 0. The result is correctly
// rounded; magnitudes beyond the range of a double read as infinity with their sign, those
// below it as 0. Linear in the length of the text, in constant memory however many digits.
double NumberValue(std::u16string_view text);

} // namespace mirtaz
