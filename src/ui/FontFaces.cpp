/*
 * Gives preferred-first font family lists for each face kind and converts point sizes to pixels
 * through twips.
 */
#include "ui/FontFaces.h"

#include "ui/Twips.h"

#include <array>

namespace mirtaz::ui {

namespace {

constexpr std::array<std::u16string_view, 5> FixedFaces = {
    u"ＭＳ ゴシック", u"MS Gothic", u"IPAGothic", u"Noto Sans Mono CJK JP", u"Noto Sans CJK JP"};
constexpr std::array<std::u16string_view, 4> ProportionalFaces = {
    u"ＭＳ Ｐゴシック", u"MS PGothic", u"IPAPGothic", u"Noto Sans CJK JP"};
constexpr std::array<std::u16string_view, 3> UiFaces = {u"MS UI Gothic", u"IPAPGothic",
                                                        u"Noto Sans CJK JP"};

} // namespace

// Ui and any value outside the enum both end at the UI list.
std::span<const std::u16string_view> FaceNames(FontFace face) {
    switch (face) {
    case FontFace::Fixed:
        return FixedFaces;
    case FontFace::Proportional:
        return ProportionalFaces;
    case FontFace::Ui:
        break;
    }
    return UiFaces;
}

int FontPixels(double points) {
    // A point is twenty twips, so 9 points become 180 twips before the pixel conversion.
    return TwipsToPixels(points * 20);
}

} // namespace mirtaz::ui
