// Narrowing of pasted text to the characters a number reader expects.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace mirtaz {

// Full-width forms U+FF01..U+FF5E become ASCII U+0021..U+007E and U+3000 a space; text copied
// from web pages and office programs is cleaned as a reader means it: U+2212 MINUS SIGN
// becomes "-", no-break spaces become spaces, invisible format characters are removed.
std::u16string NarrowText(std::u16string_view text);

// NarrowText of one character: its narrow form, or nothing for an invisible format character.
// Inline: a long paste cleans every character with it.
inline std::optional<char16_t> NarrowChar(char16_t c) {
    if (c < 0x80) {
        return c;
    }
    if (c >= 0xFF01 && c <= 0xFF5E) {
        return static_cast<char16_t>(c - 0xFF01 + 0x21);
    }
    // Ideographic space and the no-break spaces.
    if (c == 0x3000 || c == 0x00A0 || c == 0x202F || c == 0x2007) {
        return u' ';
    }
    if (c == 0x2212) {
        return u'-';
    }
    // Characters that carry no meaning for a reader of numbers but break them apart: zero-width
    // spaces and joiners, direction marks and embeddings, word joiners, isolates and the BOM.
    if ((c >= 0x200B && c <= 0x200F) || (c >= 0x202A && c <= 0x202E) ||
        (c >= 0x2060 && c <= 0x2064) || (c >= 0x2066 && c <= 0x2069) || c == 0xFEFF) {
        return std::nullopt;
    }
    return c;
}

} // namespace mirtaz
