// Our own bitmap font for the key legends: sharp at one pixel per font pixel.
#pragma once

#include "Picture.h"

#include <array>
#include <string_view>

namespace keygen {

inline constexpr int GlyphHeight = 10;

struct Glyph {
    char16_t Code;
    std::array<std::string_view, GlyphHeight> Rows; // '#' is ink; all rows equally long
    int Width() const { return static_cast<int>(Rows[0].size()); }
};

// The glyph for a character, or nullptr when the font lacks it.
const Glyph* FindGlyph(char16_t code);

// The legend's ink (1) on 0, glyphs two pixels apart, trimmed to the ink's bounds so it can be
// centred by its visible extent. Throws std::invalid_argument for a character without a glyph.
Picture RenderLegend(std::u16string_view text);

} // namespace keygen
