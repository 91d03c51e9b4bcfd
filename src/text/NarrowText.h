// Narrowing of pasted text to the characters a number reader expects.
#pragma once

#include <string>
#include <string_view>

namespace mirtaz {

// Full-width forms U+FF01..U+FF5E become ASCII U+0021..U+007E and U+3000 a space; text copied
// from web pages and office programs is cleaned as a reader means it: U+2212 MINUS SIGN
// becomes "-", no-break spaces become spaces, invisible format characters are removed.
std::u16string NarrowText(std::u16string_view text);

} // namespace mirtaz
