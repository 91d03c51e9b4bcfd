// The main window as designed: its caption and font, the client area's design size, and the
// display panel (the strip behind it and its six labels) in twips from the client area's
// top-left corner. The panel never moves; what each label shows is the engine's DisplayState.
#pragma once

#include "VersionInfo.h"
#include "engine/Define.h"
#include "ui/FontFaces.h"
#include "ui/Twips.h"

#include <array>
#include <string>
#include <string_view>

namespace mirtaz::ui {

inline constexpr std::u16string_view MainWindowCaption = version::Description;
// Inherited by no element of the window: the menus keep the system's font.
inline constexpr FontChoice MainWindowFont{FontFace::Ui, 9};
// The client area as laid out; start-up gives it the keypad's size (KeypadLayout.h).
inline constexpr TwipsSize DesignClientSize{4440, 5100};

// shapeDisp: filled with the window-background colour, without outline, beneath everything.
inline constexpr TwipsRect DisplayStrip{180, 0, 3570, 420};

enum class Alignment { Left, Centre, Right };

// A label of the panel: opaque (window-background colour behind button-text coloured text),
// without border, wrapping or focus, cutting off what does not fit.
struct LabelDesign {
    std::string_view Name; // "lblDisp"
    TwipsRect Place;
    Alignment Align;
    FontChoice Font;
    std::u16string_view AccessibleName; // what the label shows, for screen readers
    std::u16string DisplayState::*Caption;
    std::u16string DisplayState::*ToolTip = nullptr; // none: no tooltip, no mouse events
    bool DisplayState::*Visible = nullptr;           // none: always shown
    bool AboveKeys = false; // stacking: above the key pictures, or below them
};

// In stacking order from the bottom up. lblErr covers lblPosition and lblMode exactly, so that
// the error mark hides the base and unit indicators.
extern const std::array<LabelDesign, 6> PanelLabels;

// The label named `name`; std::out_of_range when there is none.
const LabelDesign& FindLabel(std::string_view name);

} // namespace mirtaz::ui
