/*
 * Keeps a fixed table of 10-row bitmap glyphs, written as strings of '#' and '.', and turns legend
 * text into a picture. FindGlyph finds a glyph by its UTF-16 code with a linear search.
 * RenderLegend goes over the text twice. The first pass checks that every character has a glyph
 * and adds up the width, and the second draws ink as index 1 onto a zero ground. It then crops the
 * result to the ink's bounding box, so blank rows and columns inside glyphs do not shift the
 * legend when it is centred.
 */
#include "PixelFont.h"

#include <algorithm>
#include <stdexcept>

namespace keygen {

namespace {

// Two pixels between glyphs: one is taken by the shadow, the other keeps them apart.
constexpr int Spacing = 2;

// Two-pixel stems and one-pixel bars, like a bold screen font; operators use two-pixel strokes
// centred on the middle of the digits.
const std::array Glyphs = {
    Glyph{u'0',
          {".####.", "##..##", "##..##", "##..##", "##..##", "##..##", "##..##", "##..##", "##..##",
           ".####."}},
    Glyph{u'1', {"..##", ".###", "####", "..##", "..##", "..##", "..##", "..##", "..##", "..##"}},
    Glyph{u'2',
          {".####.", "##..##", "....##", "....##", "...##.", "..##..", ".##...", "##....", "##....",
           "######"}},
    Glyph{u'3',
          {".####.", "##..##", "....##", "....##", "..###.", "....##", "....##", "....##", "##..##",
           ".####."}},
    Glyph{u'4',
          {"....##", "...###", "..####", ".##.##", "##..##", "##..##", "######", "....##", "....##",
           "....##"}},
    Glyph{u'5',
          {"######", "##....", "##....", "#####.", "....##", "....##", "....##", "....##", "##..##",
           ".####."}},
    Glyph{u'6',
          {"..###.", ".##...", "##....", "##....", "#####.", "##..##", "##..##", "##..##", "##..##",
           ".####."}},
    Glyph{u'7',
          {"######", "....##", "....##", "...##.", "...##.", "..##..", "..##..", "..##..", "..##..",
           "..##.."}},
    Glyph{u'8',
          {".####.", "##..##", "##..##", "##..##", ".####.", "##..##", "##..##", "##..##", "##..##",
           ".####."}},
    Glyph{u'9',
          {".####.", "##..##", "##..##", "##..##", "##..##", ".#####", "....##", "....##", "...##.",
           ".###.."}},
    Glyph{u'A',
          {"..##..", ".####.", "##..##", "##..##", "##..##", "######", "##..##", "##..##", "##..##",
           "##..##"}},
    Glyph{u'C',
          {".####.", "##..##", "##....", "##....", "##....", "##....", "##....", "##....", "##..##",
           ".####."}},
    Glyph{u'M',
          {"##...##", "###.###", "#######", "##.#.##", "##.#.##", "##...##", "##...##", "##...##",
           "##...##", "##...##"}},
    Glyph{u'R',
          {"#####.", "##..##", "##..##", "##..##", "#####.", "##.##.", "##..##", "##..##", "##..##",
           "##..##"}},
    Glyph{u'+',
          {"......", "......", "..##..", "..##..", "######", "######", "..##..", "..##..", "......",
           "......"}},
    Glyph{
        u'-',
        {".....", ".....", ".....", ".....", "#####", "#####", ".....", ".....", ".....", "....."}},
    Glyph{u'\u2212', // minus sign
          {"......", "......", "......", "......", "######", "######", "......", "......", "......",
           "......"}},
    Glyph{u'/',
          {"....##", "....##", "...##.", "...##.", "..##..", "..##..", ".##...", ".##...", "##....",
           "##...."}},
    Glyph{u'\u00F7', // division sign
          {"......", "..##..", "..##..", "......", "######", "######", "......", "..##..", "..##..",
           "......"}},
    Glyph{u'\u00D7', // multiplication sign
          {"........", "##....##", ".##..##.", "..####..", "...##...", "..####..", ".##..##.",
           "##....##", "........", "........"}},
    Glyph{u'\u2192', // rightwards arrow
          {"........", "........", "....##..", ".....##.", "########", "########", ".....##.",
           "....##..", "........", "........"}},
    Glyph{u'=',
          {"......", "......", "......", "######", "######", "......", "######", "######", "......",
           "......"}},
    Glyph{u':', {"..", "..", "##", "##", "..", "..", "##", "##", "..", ".."}},
    Glyph{u'\u2022', // bullet
          {"....", "....", "....", ".##.", "####", "####", ".##.", "....", "....", "...."}},
};

} // namespace

const Glyph* FindGlyph(char16_t code) {
    // Linear search in table order; if two entries had the same code, the earlier one would win.
    const auto* found = std::find_if(Glyphs.begin(), Glyphs.end(),
                                     [code](const Glyph& glyph) { return glyph.Code == code; });
    // The pointer points into the static table, so it stays valid for the whole run.
    return found == Glyphs.end() ? nullptr : &*found;
}

Picture RenderLegend(std::u16string_view text) {
    // The total has no spacing after the last glyph, e.g. "12" is 4 + 2 + 6 = 12 pixels wide.
    int width = 0;
    for (char16_t code : text) {
        const Glyph* glyph = FindGlyph(code);
        // Every character is checked here, before anything is drawn, which is why the second pass
        // can dereference FindGlyph without a null check.
        if (!glyph)
            throw std::invalid_argument("no glyph for a legend character");
        width += (width > 0 ? Spacing : 0) + glyph->Width();
    }
    // Empty text gives a 0-wide line, and the trim below then returns an empty picture.
    Picture line(width, GlyphHeight, 0);
    int left = 0;
    for (char16_t code : text) {
        // Safe to dereference: the first pass threw for any character without a glyph.
        const Glyph& glyph = *FindGlyph(code);
        for (int y = 0; y < GlyphHeight; ++y)
            for (int x = 0; x < glyph.Width(); ++x)
                if (glyph.Rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] == '#')
                    line.Set(left + x, y, 1);
        // Advances by the same width plus Spacing that the first pass summed, so the last glyph
        // ends exactly at the line's width.
        left += glyph.Width() + Spacing;
    }

    // The bounds start inverted so that the first ink pixel sets all four; bottom staying -1 means
    // no ink was found.
    int top = line.Height, bottom = -1, first = line.Width, last = -1;
    for (int y = 0; y < line.Height; ++y)
        for (int x = 0; x < line.Width; ++x)
            if (line.At(x, y)) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
                first = std::min(first, x);
                last = std::max(last, x);
            }
    // No ink at all, for example with empty text, yields a default 0x0 picture.
    if (bottom < 0)
        return {};
    // For "+", ink lies in rows 2-7 and columns 0-5, so the result is 6x6 with the blank rows
    // above and below dropped.
    Picture ink(last - first + 1, bottom - top + 1, 0);
    for (int y = 0; y < ink.Height; ++y)
        for (int x = 0; x < ink.Width; ++x)
            ink.Set(x, y, line.At(first + x, top + y));
    return ink;
}

} // namespace keygen
