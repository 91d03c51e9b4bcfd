// The three Japanese faces of the design, each with the substitutes tried in order where it is
// missing, and the size of a text in pixels.
#pragma once

#include <span>
#include <string_view>

namespace mirtaz::ui {

enum class FontFace {
    Fixed, // "ＭＳ ゴシック": fixed pitch, half-width characters half as wide as full-width
    Proportional, // "ＭＳ Ｐゴシック"
    Ui,           // "MS UI Gothic"
};

struct FontChoice {
    FontFace Face = FontFace::Ui;
    double Points = 9;
    bool operator==(const FontChoice&) const = default;
};

// The design's face first, then its substitutes. A toolkit takes the first one installed, and
// its own fixed or general face when none is.
std::span<const std::u16string_view> FaceNames(FontFace face);

// The size in pixels of a text of `points`, at 20 twips a point, so that texts keep the
// proportions of the twip layout whatever the desktop's font scaling: 18 points are 24 pixels,
// and a half-width character of the fixed face 12 pixels (180 twips).
int FontPixels(double points);

} // namespace mirtaz::ui
