#include "MainWindow.h"

#include "Dpi.h"
#include "WideText.h"
#include "WindowClass.h"
#include "ui/KeypadLayout.h"
#include "ui/Panel.h"

#include <commctrl.h>

namespace mirtaz::win32 {

namespace {

// Fixed single border, system menu, close and minimise buttons; no maximise.
constexpr DWORD MainStyle =
    WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
constexpr DWORD MainExtendedStyle = 0;
// Posted to the window once it is shown: the tooltips, which the first frame does not need.
constexpr UINT AddToolTipsMessage = WM_APP + 1;

std::int16_t Modifiers() {
    std::int16_t modifiers = 0;
    if ((GetKeyState(VK_SHIFT) & 0x8000) != 0) {
        modifiers |= ShiftBit;
    }
    if ((GetKeyState(VK_CONTROL) & 0x8000) != 0) {
        modifiers |= CtrlBit;
    }
    if ((GetKeyState(VK_MENU) & 0x8000) != 0) {
        modifiers |= AltBit;
    }
    return modifiers;
}

BOOL CALLBACK AddScreen(HMONITOR monitor, HDC, LPRECT, LPARAM areas) {
    MONITORINFO info{};
    info.cbSize = sizeof info;
    if (GetMonitorInfoW(monitor, &info) != 0) {
        auto& list = *reinterpret_cast<std::vector<ui::ScreenArea>*>(areas);
        const ui::ScreenArea area{LogicalRect(info.rcMonitor), LogicalRect(info.rcWork)};
        // The primary screen first.
        list.insert((info.dwFlags & MONITORINFOF_PRIMARY) != 0 ? list.begin() : list.end(), area);
    }
    return TRUE;
}

} // namespace

MainWindow::MainWindow(HINSTANCE instance, int show, ui::SessionServices services)
    // Made at the size that start-up gives it: hidden until then, the window is never seen at
    // its design size, and a window resized before it is shown costs the start a round trip to
    // the window system for each size.
    : instance_(instance), show_(show), client_(ui::LaidOutClientSize()), about_(instance),
      session_(*this, services) {
    RegisterWindowClass(instance, MainWindowClass, &Procedure,
                        {.programIcon = true, .background = GetSysColorBrush(COLOR_BTNFACE)});
    const UINT dpi = SystemDpi();
    const SIZE outer =
        OuterSize({DevicePixels(client_.Width, dpi), DevicePixels(client_.Height, dpi)}, MainStyle,
                  MainExtendedStyle, true, dpi);
    CreateWindowExW(MainExtendedStyle, MainWindowClass, Wide(ui::MainWindowCaption).c_str(),
                    MainStyle, CW_USEDEFAULT, CW_USEDEFAULT, outer.cx, outer.cy, nullptr,
                    menus_.Handle(), instance, this);
    if (window_ == nullptr) {
        return;
    }
    // Created bottom-up: the strip is the window's own background, the labels and keys lie on
    // it, the error mark above the indicators.
    labels_ = std::make_unique<PanelLabels>(window_, instance);
    keypad_ = std::make_unique<Keypad>(
        window_, instance,
        Keypad::Events{[this](std::int16_t key) { session_.MousePress(key); },
                       [this] { session_.MouseRelease(); }});
    announcer_ = std::make_unique<Announcer>(window_, instance);
    UseDpi(WindowDpi(window_));
    // The keys are placed by start-up's layout, before the window is first shown.
    built_ = true;
    session_.ShowState();
}

MainWindow::~MainWindow() {
    if (window_ != nullptr) {
        DestroyWindow(window_);
    }
}

bool MainWindow::PreTranslate(MSG& message) {
    const HWND about = about_.Handle();
    if (about != nullptr && IsDialogMessageW(about, &message) != 0) {
        return true;
    }
    // The shortcuts belong to the main window, as its menus do.
    if (window_ != nullptr && (message.hwnd == window_ || IsChild(window_, message.hwnd) != 0)) {
        return TranslateAcceleratorW(window_, menus_.Accelerators(), &message) != 0;
    }
    return false;
}

void MainWindow::UseDpi(UINT dpi) {
    dpi_ = dpi;
    labels_->UseDpi(dpi);
    keypad_->UseDpi(dpi);
    InvalidateRect(window_, nullptr, TRUE);
}

void MainWindow::FitClient(bool height, bool width) {
    // The menu bar may take another line at another width: a second pass fits the height again.
    for (int pass = 0; pass < 2; ++pass) {
        RECT outer;
        RECT client;
        GetWindowRect(window_, &outer);
        GetClientRect(window_, &client);
        const int wantedWidth = DevicePixels(client_.Width, dpi_);
        const int wantedHeight = DevicePixels(client_.Height, dpi_);
        const bool widthFits = !width || client.right == wantedWidth;
        const bool heightFits = !height || client.bottom == wantedHeight;
        if (widthFits && heightFits) {
            return;
        }
        const int outerWidth = outer.right - outer.left;
        const int outerHeight = outer.bottom - outer.top;
        SetWindowPos(window_, nullptr, 0, 0,
                     widthFits ? outerWidth : outerWidth - client.right + wantedWidth,
                     heightFits ? outerHeight : outerHeight - client.bottom + wantedHeight,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        height = true;
    }
}

void MainWindow::ShowCaption(const ui::LabelDesign& label, std::u16string_view caption) {
    labels_->ShowCaption(label, caption);
}

void MainWindow::ShowToolTip(const ui::LabelDesign& label, std::u16string_view text) {
    labels_->ShowToolTip(label, text);
}

void MainWindow::ShowLabel(const ui::LabelDesign& label, bool visible) {
    labels_->ShowLabel(label, visible);
}

void MainWindow::ShowCheckMark(const ui::MenuItem& item, bool checked) {
    menus_.SetChecked(item, checked);
}

void MainWindow::Announce(std::u16string_view text) {
    announcer_->Announce(text);
}

void MainWindow::ShowKeyDown(std::int16_t key) {
    // A pressed key has no tooltip.
    if (tips_) {
        tips_->Hide();
    }
    keypad_->ShowDown(key);
}

void MainWindow::ShowKeysUp() {
    keypad_->ShowAllUp();
}

void MainWindow::PlaceKey(std::int16_t key, const ui::TwipsRect& place) {
    keypad_->Place(key, place);
}

void MainWindow::SetKeyToolTip(std::int16_t key, std::u16string_view text) {
    keyTips_.at(static_cast<std::size_t>(key)) = Wide(text);
}

void MainWindow::SetClientHeight(int twips) {
    client_.Height = twips;
    FitClient(true, false);
}

void MainWindow::SetClientWidth(int twips) {
    client_.Width = twips;
    FitClient(false, true);
}

ui::WindowFrame MainWindow::Frame() const {
    RECT outer{};
    GetWindowRect(window_, &outer);
    ui::WindowFrame frame{LogicalRect(outer)};
    if (IsIconic(window_) != 0) {
        frame.State = ui::WindowState::Minimised;
    } else if (IsZoomed(window_) != 0) {
        frame.State = ui::WindowState::Maximised;
    }
    return frame;
}

std::vector<ui::ScreenArea> MainWindow::Screens() const {
    std::vector<ui::ScreenArea> areas;
    EnumDisplayMonitors(nullptr, nullptr, AddScreen, reinterpret_cast<LPARAM>(&areas));
    return areas;
}

void MainWindow::MoveWindow(ui::PixelPoint topLeft) {
    SetWindowPos(window_, nullptr, ToDevice(topLeft.X), ToDevice(topLeft.Y), 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void MainWindow::ShowWindow() {
    ::ShowWindow(window_, show_);
    UpdateWindow(window_);
    PostMessageW(window_, AddToolTipsMessage, 0, 0);
}

void MainWindow::AddToolTips() {
    if (tips_) {
        return;
    }
    tips_ = std::make_unique<ToolTips>(window_);
    for (std::int16_t key = 0; key < KeyCount; ++key) {
        tips_->Add(keypad_->Window(key));
    }
    for (const ui::LabelDesign& label : ui::PanelLabels) {
        if (label.ToolTip != nullptr) {
            tips_->Add(labels_->Window(label));
        }
    }
}

void MainWindow::ShowPasting(bool underWay) {
    // The paste holds the message loop until it ends, so the pointer keeps this picture till then
    // or until a message box the paste brings up sets its own.
    if (underWay) {
        pointerBeforePaste_ = SetCursor(LoadCursorW(nullptr, IDC_WAIT));
    } else {
        SetCursor(pointerBeforePaste_);
    }
}

void MainWindow::OpenAbout() {
    about_.Show();
}

void MainWindow::CloseAbout() {
    about_.Close();
}

const wchar_t* MainWindow::ToolTipText(HWND tool) const {
    const std::int16_t key = keypad_->KeyOf(tool);
    if (key >= 0) {
        // The pressed picture carries no tooltip.
        return keypad_->IsDown(key) ? L"" : keyTips_[static_cast<std::size_t>(key)].c_str();
    }
    const ui::LabelDesign* label = labels_->LabelOf(tool);
    return label != nullptr ? labels_->ToolTip(*label).c_str() : L"";
}

void MainWindow::PaintStrip() {
    PAINTSTRUCT paint;
    const HDC dc = BeginPaint(window_, &paint);
    // shapeDisp: the display panel's strip, beneath everything.
    const RECT strip = DeviceRect(ui::DisplayStrip, dpi_);
    FillRect(dc, &strip, GetSysColorBrush(COLOR_WINDOW));
    EndPaint(window_, &paint);
}

LRESULT CALLBACK MainWindow::Procedure(HWND window, UINT message, WPARAM w, LPARAM l) {
    auto* main = WindowOwner<MainWindow>(window, message, l);
    if (message == WM_NCCREATE) {
        main->window_ = window;
    }
    // Until its parts exist the window answers as any window does.
    if (main == nullptr || !main->built_) {
        if (main != nullptr && message == WM_NCDESTROY) {
            main->window_ = nullptr;
        }
        return DefWindowProcW(window, message, w, l);
    }
    return main->Handle(message, w, l);
}

LRESULT MainWindow::Handle(UINT message, WPARAM w, LPARAM l) {
    switch (message) {
    case WM_KEYDOWN:
        session_.KeyDown(static_cast<std::int16_t>(w & 0xFF), Modifiers());
        return 0;
    case WM_SYSKEYDOWN:
        // Alt combinations and F10 reach the map too (which binds none), then the menus.
        session_.KeyDown(static_cast<std::int16_t>(w & 0xFF), Modifiers());
        return DefWindowProcW(window_, message, w, l);
    case WM_KEYUP:
        session_.KeyUp();
        return 0;
    case WM_SYSKEYUP:
        session_.KeyUp();
        return DefWindowProcW(window_, message, w, l);
    case WM_COMMAND:
        if (const ui::MenuItem* item = MenuBar::ItemOf(LOWORD(w))) {
            session_.Choose(*item);
        }
        return 0;
    case WM_NOTIFY: {
        auto* header = reinterpret_cast<NMHDR*>(l);
        if (header->code == TTN_GETDISPINFOW) {
            auto* info = reinterpret_cast<NMTTDISPINFOW*>(l);
            info->lpszText =
                const_cast<wchar_t*>(ToolTipText(reinterpret_cast<HWND>(header->idFrom)));
            info->hinst = nullptr;
        }
        return 0;
    }
    case WM_PAINT:
        PaintStrip();
        return 0;
    case AddToolTipsMessage:
        AddToolTips();
        return 0;
    case WM_DPICHANGED: {
        const auto* suggested = reinterpret_cast<const RECT*>(l);
        SetWindowPos(window_, nullptr, suggested->left, suggested->top, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        UseDpi(HIWORD(w));
        FitClient(true, true);
        return 0;
    }
    case WM_SYSCOLORCHANGE:
        keypad_->ColoursChanged();
        InvalidateRect(window_, nullptr, TRUE);
        return 0;
    case WM_CLOSE:
        session_.ShutDown();
        DestroyWindow(window_);
        return 0;
    case WM_QUERYENDSESSION:
        return TRUE;
    case WM_ENDSESSION:
        // The session ends without closing the window: the settings are saved as at a close.
        if (w != FALSE) {
            session_.ShutDown();
        }
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    case WM_NCDESTROY: {
        const HWND window = window_;
        window_ = nullptr;
        return DefWindowProcW(window, message, w, l);
    }
    default:
        return DefWindowProcW(window_, message, w, l);
    }
}

} // namespace mirtaz::win32
