// The display panel's six labels (the window layer's PanelLabels), each a child window of the
// main window: opaque in the window-background colour, the text in the button-text colour, on
// one line, cut off where it does not fit. Only a label with a tooltip takes the mouse; none
// takes the keyboard focus.
#pragma once

#include "ui/Panel.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

namespace mirtaz::win32 {

class PanelLabels {
public:
    PanelLabels(HWND parent, HINSTANCE instance);
    ~PanelLabels();
    PanelLabels(const PanelLabels&) = delete;
    PanelLabels& operator=(const PanelLabels&) = delete;

    HWND Window(const ui::LabelDesign& label) const;
    // The label whose window is `window`, or null.
    const ui::LabelDesign* LabelOf(HWND window) const;
    const std::wstring& ToolTip(const ui::LabelDesign& label) const;

    void ShowCaption(const ui::LabelDesign& label, std::u16string_view caption);
    void ShowToolTip(const ui::LabelDesign& label, std::u16string_view text);
    void ShowLabel(const ui::LabelDesign& label, bool visible);
    // Places and fonts for a screen of `dpi`.
    void UseDpi(UINT dpi);

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM w, LPARAM l);
    std::size_t IndexOf(const ui::LabelDesign& label) const;
    void Paint(HWND window, std::size_t index);
    HFONT FontFor(const ui::FontChoice& choice);
    void DropFonts();

    UINT dpi_ = 0;
    std::array<HWND, ui::PanelLabels.size()> windows_{};
    std::array<std::wstring, ui::PanelLabels.size()> captions_;
    std::array<std::wstring, ui::PanelLabels.size()> toolTips_;
    std::vector<std::pair<ui::FontChoice, HFONT>> fonts_; // for dpi_
};

} // namespace mirtaz::win32
