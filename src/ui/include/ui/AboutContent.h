// The About window's texts and layout, in twips from the top-left corner of its client area.
// A shell builds the window from these when it opens, and discards it when it closes.
#pragma once

#include "VersionInfo.h"
#include "ui/FontFaces.h"
#include "ui/Twips.h"

#include <string>
#include <string_view>

namespace mirtaz::ui {

inline constexpr std::u16string_view AboutCaption = u"ミルタズ バージョン情報";

struct AboutElement {
    std::string_view Name; // the design name, for the shell's object names
    TwipsRect Place;
    FontChoice Font;
};

// Fixed size, centred on the screen, no owner, system menu and close button only, the
// button-face colour behind everything.
struct AboutDesign {
    TwipsSize Client{5010, 2955};
    // An etched frame: the shadow-coloured outline drawn over the highlight-coloured one, one
    // pixel to the right and down of it; one-pixel lines, not filled.
    TwipsRect ShadowFrame{60, 60, 4890, 2370};    // Shape1
    TwipsRect HighlightFrame{75, 75, 4890, 2370}; // Shape2
    // The two titles take the size of their texts from these corners; the title is black.
    AboutElement Title{"lblTitle", {210, 240, 2040, 405}, {FontFace::Proportional, 20.25}};
    AboutElement TitleKana{"lblTitleKana", {2340, 420, 690, 240}, {FontFace::Proportional, 12}};
    AboutElement Icon{"picIcon", {4320, 240, 480, 480}, {}};
    // Multi-line, read only but selectable, no border or scroll bars, lines broken at each CR
    // LF and wrapped at its width, one character cell (the font's points x 20 twips) apart.
    AboutElement Comment{"txtComment", {210, 780, 4620, 1470}, {FontFace::Fixed, 9}};
    AboutElement Version{"lblVer", {120, 2550, 3360, 195}, {FontFace::Proportional, 9.75}};
    // Default (Enter) and cancel (Esc) button, first in the focus order, focused at opening.
    AboutElement Ok{"cmdOK", {3540, 2520, 1380, 345}, {}};
};

inline constexpr AboutDesign AboutLayout{};

inline constexpr std::u16string_view AboutTitle = version::Description;
inline constexpr std::u16string_view AboutTitleKana = version::ProductName;
inline constexpr std::u16string_view AboutOk = u"OK";

// What the About window shows of the program's version information.
struct VersionFields {
    int Major = 0;
    int Minor = 0;
    int Revision = 0;
    std::u16string Copyright;
    std::u16string Company;
    bool operator==(const VersionFields&) const = default;
};

// The version information the program was built with (VersionInfo.h), which its file carries
// on Windows.
VersionFields BuiltVersion();

// "Ver. 3.13.38 - 2008/01/21": the version line of lblVer.
std::u16string AboutVersionLine(const VersionFields& version = BuiltVersion());

// The seven lines of txtComment joined by CR LF: copyright, company, an empty line, the free
// software sentence, an empty line, the contact heading and the author line. An empty field
// gives an empty line.
std::u16string AboutCommentText(const VersionFields& version = BuiltVersion());

} // namespace mirtaz::ui
