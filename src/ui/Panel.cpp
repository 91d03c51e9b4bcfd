/*
 * The labels of the display panel, each with its place in twips (left, top, width, height),
 * alignment, font, design caption and the DisplayState members that feed it.
 */
#include "ui/Panel.h"

#include "ui/Menus.h"

#include <stdexcept>

namespace mirtaz::ui {

namespace {

// Both sizes use the fixed face; the 18-point size is for the main display and the error mark.
constexpr FontChoice Small{FontFace::Fixed, 9};
constexpr FontChoice Large{FontFace::Fixed, 18};
constexpr Alignment Leftward = Alignment::Left;
constexpr Alignment Centred = Alignment::Centre;
constexpr Alignment Rightward = Alignment::Right;
using Texts = DisplayState;

} // namespace

// One label a row, as a table reads.
// clang-format off
const std::array<LabelDesign, 6> PanelLabels = {{
    {"lblMode", {240, 210, 180, 180}, Leftward, Small, NotationMenuCaption, &Texts::lblMode},
    {"lblPosition", {240, 30, 180, 180}, Leftward, Small, PointMenuCaption, &Texts::lblPosition},
    {"lblDisp", {480, 30, 2940, 360}, Rightward, Large, u"表示", &Texts::lblDisp,
     &Texts::lblDispToolTip},
    {"lblMemory", {3480, 30, 195, 180}, Centred, Small, u"メモリー", &Texts::lblMemory},
    {"lblStatus", {3480, 210, 195, 180}, Centred, Small, u"演算", &Texts::lblStatus},
    {"lblErr", {240, 30, 180, 360}, Centred, Large, u"エラー", &Texts::lblErr, nullptr,
     &Texts::lblErrVisible, true},
}};
// clang-format on

const LabelDesign& FindLabel(std::string_view name) {
    // A linear search for the first label with the name; an unknown name throws std::out_of_range.
    for (const LabelDesign& label : PanelLabels) {
        if (label.Name == name) {
            return label;
        }
    }
    throw std::out_of_range("no panel label " + std::string(name));
}

} // namespace mirtaz::ui
