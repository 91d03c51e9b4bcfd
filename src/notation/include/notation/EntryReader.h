// Reading display and pasted texts into values in units.
#pragma once

#include "notation/Notation.h"

#include <string_view>

namespace mirtaz {

// The value in units that `text` stands for: in base 10 the number with every "'" dropped; in
// bases 60 and 12 up to three places separated by "'", highest first, aligned by the unit. A
// leading "-" (after blanks) negates the whole quantity; other signs belong to their place.
// Never refuses a text: unreadable places read as 0. Linear in the length of the text.
double ParseNotation(std::u16string_view text, const Notation& notation);

} // namespace mirtaz
