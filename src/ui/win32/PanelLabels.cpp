/*
 * Owns one child window per entry of ui::PanelLabels, indexed alike in windows_, captions_ and
 * toolTips_, so a label's place in the table picks its window and texts. Each window's procedure
 * finds this object through its create parameter and its label through LabelOf, then paints the
 * stored caption in a font cached for dpi_. The windows are made at zero size; dpi_ starts at 0,
 * so the first UseDpi with a real dpi places them.
 */
#include "PanelLabels.h"

#include "Accessible.h"
#include "Dpi.h"
#include "Fonts.h"
#include "WideText.h"
#include "WindowClass.h"

#include <oleacc.h>

namespace mirtaz::win32 {

namespace {

constexpr wchar_t LabelClass[] = L"MirtazLabel";
constexpr int FirstLabelId = 100;

// Right, and any value outside the three cases, falls through to DT_RIGHT.
UINT Alignment(ui::Alignment alignment) {
    switch (alignment) {
    case ui::Alignment::Left:
        return DT_LEFT;
    case ui::Alignment::Centre:
        return DT_CENTER;
    case ui::Alignment::Right:
        break;
    }
    return DT_RIGHT;
}

} // namespace

PanelLabels::PanelLabels(HWND parent, HINSTANCE instance) {
    RegisterWindowClass(instance, LabelClass, &Procedure, {});
    for (std::size_t i = 0; i < ui::PanelLabels.size(); ++i) {
        // Passing this as the last argument lets WindowOwner store it at WM_NCCREATE; the child id
        // is 100 plus the label's index. Messages sent before windows_[i] is assigned find no
        // label in LabelOf and get default handling.
        windows_[i] = CreateWindowExW(
            0, LabelClass, L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, 0, 0, 0, 0, parent,
            reinterpret_cast<HMENU>(static_cast<INT_PTR>(FirstLabelId + i)), instance, this);
    }
    // The error mark lies above its neighbours; the labels do not meet the keys.
    for (std::size_t i = 0; i < ui::PanelLabels.size(); ++i) {
        // Done after all the windows exist, so each label is ordered against siblings that are
        // already there.
        SetWindowPos(windows_[i], ui::PanelLabels[i].AboveKeys ? HWND_TOP : HWND_BOTTOM, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
}

PanelLabels::~PanelLabels() {
    for (const HWND window : windows_) {
        // Clearing the stored owner sends any message that arrives after this object is gone,
        // until the windows are destroyed, to DefWindowProcW.
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    }
    DropFonts();
}

void PanelLabels::DropFonts() {
    for (const auto& [choice, font] : fonts_) {
        DeleteObject(font);
    }
    fonts_.clear();
}

HFONT PanelLabels::FontFor(const ui::FontChoice& choice) {
    // A linear search over the fonts made at dpi_; a choice not yet seen is created once and kept
    // until DropFonts.
    for (const auto& [made, font] : fonts_) {
        if (made == choice) {
            return font;
        }
    }
    fonts_.emplace_back(choice, CreateDesignFont(choice, dpi_));
    return fonts_.back().second;
}

std::size_t PanelLabels::IndexOf(const ui::LabelDesign& label) const {
    // The label must be an element of ui::PanelLabels itself, not a copy, for the index to match
    // its window.
    return static_cast<std::size_t>(&label - ui::PanelLabels.data());
}

HWND PanelLabels::Window(const ui::LabelDesign& label) const {
    return windows_.at(IndexOf(label));
}

const ui::LabelDesign* PanelLabels::LabelOf(HWND window) const {
    for (std::size_t i = 0; i < windows_.size(); ++i) {
        if (windows_[i] == window) {
            return &ui::PanelLabels[i];
        }
    }
    return nullptr;
}

const std::wstring& PanelLabels::ToolTip(const ui::LabelDesign& label) const {
    return toolTips_.at(IndexOf(label));
}

void PanelLabels::ShowCaption(const ui::LabelDesign& label, std::u16string_view caption) {
    const std::size_t index = IndexOf(label);
    std::wstring text = Wide(caption);
    // An unchanged caption returns early, with no repaint and no value-change notification.
    if (text == captions_[index]) {
        return;
    }
    captions_[index] = std::move(text);
    // The window's text is its caption, as a static text's is, for tools that read windows.
    SetWindowTextW(windows_[index], captions_[index].c_str());
    InvalidateRect(windows_[index], nullptr, FALSE);
    NotifyValueChanged(windows_[index]);
}

void PanelLabels::ShowToolTip(const ui::LabelDesign& label, std::u16string_view text) {
    toolTips_.at(IndexOf(label)) = Wide(text);
}

void PanelLabels::ShowLabel(const ui::LabelDesign& label, bool visible) {
    // SW_SHOWNA shows the label without activating it.
    ShowWindow(Window(label), visible ? SW_SHOWNA : SW_HIDE);
}

void PanelLabels::UseDpi(UINT dpi) {
    if (dpi == dpi_) {
        return;
    }
    dpi_ = dpi;
    // Fonts made for the old dpi are deleted, so FontFor makes them again at the new one.
    DropFonts();
    for (std::size_t i = 0; i < windows_.size(); ++i) {
        const RECT place = DeviceRect(ui::PanelLabels[i].Place, dpi);
        SetWindowPos(windows_[i], nullptr, place.left, place.top, place.right - place.left,
                     place.bottom - place.top, SWP_NOZORDER | SWP_NOACTIVATE);
        InvalidateRect(windows_[i], nullptr, FALSE);
    }
}

void PanelLabels::Paint(HWND window, std::size_t index) {
    const ui::LabelDesign& design = ui::PanelLabels[index];
    const HFONT font = FontFor(design.Font);
    PAINTSTRUCT paint;
    const HDC dc = BeginPaint(window, &paint);
    RECT client;
    GetClientRect(window, &client);
    FillRect(dc, &client, GetSysColorBrush(COLOR_WINDOW));
    // The old font is put back before EndPaint, so the cached font is never left selected in the
    // DC.
    const HGDIOBJ old = SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
    const std::wstring& text = captions_[index];
    // DT_NOPREFIX draws an ampersand as itself rather than as an underline mark.
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &client,
              Alignment(design.Align) | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
    SelectObject(dc, old);
    EndPaint(window, &paint);
}

LRESULT CALLBACK PanelLabels::Procedure(HWND window, UINT message, WPARAM w, LPARAM l) {
    auto* labels = WindowOwner<PanelLabels>(window, message, l);
    // A window with no owner yet, or one not in windows_, gets default handling.
    const ui::LabelDesign* design = labels != nullptr ? labels->LabelOf(window) : nullptr;
    if (design == nullptr) {
        return DefWindowProcW(window, message, w, l);
    }
    const std::size_t index = labels->IndexOf(*design);
    switch (message) {
    case WM_PAINT:
        labels->Paint(window, index);
        return 0;
    case WM_ERASEBKGND:
        return 1; // painted whole in WM_PAINT
    case WM_NCPAINT:
        return 0; // a label has no frame to draw
    case WM_NCHITTEST:
        // A label without a tooltip lets the mouse through to the window.
        return design->ToolTip != nullptr ? HTCLIENT : HTTRANSPARENT;
    case WM_GETOBJECT:
        return AnswerGetObject(window, w, l);
    case AccessibleFactsMessage: {
        // l points to the caller's AccessibleFacts, filled with the label's role, read-only state,
        // name and current caption; returning 1 says it was answered.
        auto& facts = *reinterpret_cast<AccessibleFacts*>(l);
        facts.Role = ROLE_SYSTEM_STATICTEXT;
        facts.State = STATE_SYSTEM_READONLY;
        facts.Name = Wide(design->AccessibleName);
        facts.Value = labels->captions_[index];
        return 1;
    }
    default:
        return DefWindowProcW(window, message, w, l);
    }
}

} // namespace mirtaz::win32
