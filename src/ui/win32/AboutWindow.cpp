#include "AboutWindow.h"

#include "Dpi.h"
#include "Fonts.h"
#include "Resources.h"
#include "VersionResource.h"
#include "WideText.h"
#include "WindowClass.h"
#include "ui/AboutContent.h"

#include <array>
#include <string>
#include <utility>

namespace mirtaz::win32 {

namespace {

constexpr wchar_t AboutClass[] = L"MirtazAbout";
constexpr DWORD AboutStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;
constexpr DWORD AboutExtendedStyle = 0;
constexpr int IconPixels = 32; // the icon's size at 96 dots per inch

const ui::AboutDesign& Design = ui::AboutLayout;

// The elements' ids, in the design's order; the OK button is the system's IDOK.
enum ElementId : int { TitleId = 101, TitleKanaId, IconId, CommentId, VersionId };

struct Element {
    const ui::AboutElement* Design;
    int Id;
    bool SizedToText;
};

constexpr std::array<Element, 5> Elements = {{
    {&Design.Title, TitleId, true},
    {&Design.TitleKana, TitleKanaId, true},
    {&Design.Icon, IconId, false},
    {&Design.Comment, CommentId, false},
    {&Design.Version, VersionId, false},
}};

// Its own copy at the window's scale, destroyed with the window.
HICON IconOfSize(HINSTANCE instance, int size) {
    return static_cast<HICON>(
        LoadImageW(instance, MAKEINTRESOURCEW(MIRTAZ_ICON), IMAGE_ICON, size, size, 0));
}

SIZE TextSize(HWND control, HFONT font) {
    wchar_t text[256] = {};
    const int length = GetWindowTextW(control, text, static_cast<int>(std::size(text)));
    const HDC dc = GetDC(control);
    const HGDIOBJ old = SelectObject(dc, font);
    SIZE size{};
    GetTextExtentPoint32W(dc, text, length, &size);
    SelectObject(dc, old);
    ReleaseDC(control, dc);
    return size;
}

// The frame's top-left corner that centres a window of `outer` size on the primary screen.
POINT Centred(SIZE outer) {
    MONITORINFO screen{};
    screen.cbSize = sizeof screen;
    GetMonitorInfoW(MonitorFromPoint({0, 0}, MONITOR_DEFAULTTOPRIMARY), &screen);
    const RECT& area = screen.rcWork;
    return {area.left + (area.right - area.left - outer.cx) / 2,
            area.top + (area.bottom - area.top - outer.cy) / 2};
}

} // namespace

AboutWindow::~AboutWindow() {
    Close();
}

void AboutWindow::Show() {
    if (window_ != nullptr) {
        if (IsIconic(window_) != 0) {
            ShowWindow(window_, SW_RESTORE);
        }
        SetForegroundWindow(window_);
        return;
    }
    Build();
}

void AboutWindow::Close() {
    if (window_ != nullptr) {
        DestroyWindow(window_);
    }
}

void AboutWindow::Build() {
    RegisterWindowClass(instance_, AboutClass, &Procedure,
                        {.programIcon = true, .background = GetSysColorBrush(COLOR_BTNFACE)});
    const UINT dpi = SystemDpi();
    const SIZE outer =
        OuterSize({DevicePixels(Design.Client.Width, dpi), DevicePixels(Design.Client.Height, dpi)},
                  AboutStyle, AboutExtendedStyle, false, dpi);
    const POINT corner = Centred(outer);
    CreateWindowExW(AboutExtendedStyle, AboutClass, Wide(ui::AboutCaption).c_str(), AboutStyle,
                    corner.x, corner.y, outer.cx, outer.cy, nullptr, nullptr, instance_, this);
    if (window_ == nullptr) {
        return;
    }
    // First in the focus order.
    const HWND ok = CreateWindowExW(0, L"BUTTON", Wide(ui::AboutOk).c_str(),
                                    WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 0, 0, 0,
                                    0, window_, reinterpret_cast<HMENU>(IDOK), instance_, nullptr);
    const ui::VersionFields version = ProgramVersion();
    const std::array<std::wstring, 5> texts = {Wide(ui::AboutTitle), Wide(ui::AboutTitleKana), L"",
                                               // The text box breaks lines at each CR LF pair.
                                               Wide(ui::AboutCommentText(version)),
                                               Wide(ui::AboutVersionLine(version))};
    for (std::size_t i = 0; i < Elements.size(); ++i) {
        const Element& element = Elements[i];
        const wchar_t* kind = element.Id == CommentId ? L"EDIT" : L"STATIC";
        DWORD style = WS_CHILD | WS_VISIBLE;
        if (element.Id == CommentId) {
            // Read only but selectable, wrapped at its width, without border or scroll bars.
            style |= WS_TABSTOP | ES_MULTILINE | ES_READONLY;
        } else if (element.Id == IconId) {
            style |= SS_ICON | SS_REALSIZEIMAGE;
        } else {
            style |= SS_LEFTNOWORDWRAP | SS_NOPREFIX;
        }
        CreateWindowExW(0, kind, texts[i].c_str(), style, 0, 0, 0, 0, window_,
                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(element.Id)), instance_,
                        nullptr);
    }
    Layout(WindowDpi(window_));
    ShowWindow(window_, SW_SHOWNORMAL);
    SetForegroundWindow(window_);
    SetFocus(ok);
}

void AboutWindow::DropFonts() {
    for (const HFONT font : fonts_) {
        DeleteObject(font);
    }
    fonts_.clear();
    if (icon_ != nullptr) {
        DestroyIcon(icon_);
        icon_ = nullptr;
    }
}

void AboutWindow::Layout(UINT dpi) {
    dpi_ = dpi;
    std::vector<HFONT> old;
    old.swap(fonts_);
    const HICON oldIcon = icon_;
    icon_ = nullptr;
    const auto place = [&](HWND control, const ui::TwipsRect& twips, SIZE size) {
        const RECT device = DeviceRect(twips, dpi);
        SetWindowPos(control, nullptr, device.left, device.top,
                     size.cx > 0 ? size.cx : device.right - device.left,
                     size.cy > 0 ? size.cy : device.bottom - device.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
    };
    // The button in the design's face too: without a font of its own a button draws in the
    // old bold system font.
    const HWND ok = GetDlgItem(window_, IDOK);
    const HFONT okFont = CreateDesignFont(Design.Ok.Font, dpi);
    fonts_.push_back(okFont);
    SendMessageW(ok, WM_SETFONT, reinterpret_cast<WPARAM>(okFont), FALSE);
    place(ok, Design.Ok.Place, {});
    for (const Element& element : Elements) {
        const HWND control = GetDlgItem(window_, element.Id);
        if (element.Id == IconId) {
            const int size = MulDiv(IconPixels, static_cast<int>(dpi), DefaultDpi);
            icon_ = IconOfSize(instance_, size);
            SendMessageW(control, STM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(icon_));
            place(control, element.Design->Place, {size, size});
            continue;
        }
        // The comment's lines one character cell apart, as the design face sets them: its eight
        // lines (the sentence wraps once) fill the box, whichever face stands in.
        const HFONT font =
            CreateDesignFont(element.Design->Font, dpi,
                             element.Id == CommentId ? FontMeasure::Cell : FontMeasure::Em);
        fonts_.push_back(font);
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        place(control, element.Design->Place,
              element.SizedToText ? TextSize(control, font) : SIZE{});
    }
    // The client area at its design size, the frame as the system draws it at this scale.
    const SIZE outer =
        OuterSize({DevicePixels(Design.Client.Width, dpi), DevicePixels(Design.Client.Height, dpi)},
                  AboutStyle, AboutExtendedStyle, false, dpi);
    SetWindowPos(window_, nullptr, 0, 0, outer.cx, outer.cy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    for (const HFONT font : old) {
        DeleteObject(font);
    }
    if (oldIcon != nullptr) {
        DestroyIcon(oldIcon);
    }
    InvalidateRect(window_, nullptr, TRUE);
}

// The etched frame: the shadow-coloured outline drawn over the highlight-coloured one, which
// lies one pixel to the right and down.
void AboutWindow::Paint() {
    PAINTSTRUCT paint;
    const HDC dc = BeginPaint(window_, &paint);
    const HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(NULL_BRUSH));
    const HGDIOBJ oldPen = SelectObject(dc, GetStockObject(DC_PEN));
    for (const auto& [frame, colour] : {std::pair{Design.HighlightFrame, COLOR_3DHILIGHT},
                                        std::pair{Design.ShadowFrame, COLOR_BTNSHADOW}}) {
        SetDCPenColor(dc, GetSysColor(colour));
        const RECT device = DeviceRect(frame, dpi_);
        Rectangle(dc, device.left, device.top, device.right, device.bottom);
    }
    SelectObject(dc, oldPen);
    SelectObject(dc, oldBrush);
    EndPaint(window_, &paint);
}

LRESULT CALLBACK AboutWindow::Procedure(HWND window, UINT message, WPARAM w, LPARAM l) {
    auto* about = WindowOwner<AboutWindow>(window, message, l);
    if (message == WM_NCCREATE) {
        about->window_ = window;
    }
    if (about == nullptr) {
        return DefWindowProcW(window, message, w, l);
    }
    return about->Handle(message, w, l);
}

LRESULT AboutWindow::Handle(UINT message, WPARAM w, LPARAM l) {
    switch (message) {
    case WM_COMMAND:
        // The OK button, Enter (the default button) and Esc (the cancel button).
        if (LOWORD(w) == IDOK || LOWORD(w) == IDCANCEL) {
            DestroyWindow(window_);
        }
        return 0;
    case WM_CTLCOLORSTATIC: {
        // Opaque in the button-face colour; the title alone in black.
        const auto dc = reinterpret_cast<HDC>(w);
        const bool title = GetDlgCtrlID(reinterpret_cast<HWND>(l)) == TitleId;
        SetTextColor(dc, title ? RGB(0, 0, 0) : GetSysColor(COLOR_BTNTEXT));
        SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
        return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
    }
    case WM_PAINT:
        Paint();
        return 0;
    case WM_ACTIVATE:
        // As a dialog does: the focus comes back to the control that had it.
        if (LOWORD(w) == WA_INACTIVE) {
            const HWND focus = GetFocus();
            focused_ = focus != nullptr && IsChild(window_, focus) != 0 ? focus : nullptr;
        } else {
            SetFocus(focused_ != nullptr ? focused_ : GetDlgItem(window_, IDOK));
        }
        return 0;
    case WM_DPICHANGED: {
        const auto* suggested = reinterpret_cast<const RECT*>(l);
        SetWindowPos(window_, nullptr, suggested->left, suggested->top, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        Layout(HIWORD(w));
        return 0;
    }
    case WM_CLOSE:
        DestroyWindow(window_);
        return 0;
    case WM_NCDESTROY: {
        const HWND window = window_;
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        window_ = nullptr;
        focused_ = nullptr;
        DropFonts();
        return DefWindowProcW(window, message, w, l);
    }
    default:
        return DefWindowProcW(window_, message, w, l);
    }
}

} // namespace mirtaz::win32
