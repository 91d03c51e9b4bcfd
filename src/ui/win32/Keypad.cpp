/*
 * Makes one child window per key, all of one registered class, and passes this Keypad at creation.
 * Procedure maps a window back to its key and sends the message to Handle. Places are kept in
 * twips, so UseDpi can set every key again at a new scale. down_ holds the state each key shows,
 * and SetDown repaints the key and tells accessibility clients when it changes. A mouse press
 * takes the capture, and losing that capture for any reason is reported as the release.
 */
#include "Keypad.h"

#include "Accessible.h"
#include "Dpi.h"
#include "WideText.h"
#include "WindowClass.h"
#include "ui/Accessible.h"
#include "ui/KeypadLayout.h"

#include <oleacc.h>

namespace mirtaz::win32 {

namespace {

constexpr wchar_t KeyClass[] = L"MirtazKey";
constexpr int FirstKeyId = 200;

} // namespace

Keypad::Keypad(HWND parent, HINSTANCE instance, Events events)
    : events_(std::move(events)), pictures_(instance) {
    // CS_DBLCLKS makes a quick second click arrive as a DBLCLK message, which Handle treats as a
    // press.
    RegisterWindowClass(instance, KeyClass, &Procedure, {.style = CS_DBLCLKS});
    for (std::int16_t key = 0; key < KeyCount; ++key) {
        // Hidden until placed; named by its function, as a screen reader reads it.
        windows_[static_cast<std::size_t>(key)] = CreateWindowExW(
            0, KeyClass, Wide(ui::KeyFunctionName(key)).c_str(), WS_CHILD | WS_CLIPSIBLINGS, 0, 0,
            0, 0, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(FirstKeyId + key)), instance,
            this);
    }
}

Keypad::~Keypad() {
    // The user data of each window is zeroed, so the window no longer points to this Keypad once
    // it is destroyed.
    for (const HWND window : windows_) {
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    }
}

HWND Keypad::Window(std::int16_t key) const {
    return windows_.at(static_cast<std::size_t>(key));
}

std::int16_t Keypad::KeyOf(HWND window) const {
    for (std::int16_t key = 0; key < KeyCount; ++key) {
        if (windows_[static_cast<std::size_t>(key)] == window) {
            return key;
        }
    }
    return -1;
}

bool Keypad::IsDown(std::int16_t key) const {
    return down_.at(static_cast<std::size_t>(key));
}

void Keypad::SetDown(std::int16_t key, bool down) {
    bool& shown = down_.at(static_cast<std::size_t>(key));
    // Nothing is repainted or announced when the state does not change, so ShowAllUp on keys that
    // are already up costs nothing.
    if (shown != down) {
        shown = down;
        const HWND window = Window(key);
        InvalidateRect(window, nullptr, FALSE);
        // Screen readers are told to read the state again, which AccessibleFactsMessage reports as
        // pressed or not.
        NotifyWinEvent(EVENT_OBJECT_STATECHANGE, window, OBJID_CLIENT, CHILDID_SELF);
    }
}

void Keypad::Place(std::int16_t key, const ui::TwipsRect& place) {
    places_.at(static_cast<std::size_t>(key)) = place;
    // A key that has just been placed is always shown released.
    SetDown(key, false);
    // dpi_ is 0 until UseDpi runs; MainWindow calls UseDpi before start-up places the keys.
    const RECT device = DeviceRect(place, dpi_);
    SetWindowPos(Window(key), nullptr, device.left, device.top, device.right - device.left,
                 device.bottom - device.top, SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
}

void Keypad::ShowDown(std::int16_t key) {
    SetDown(key, true);
}

void Keypad::ShowAllUp() {
    for (std::int16_t key = 0; key < KeyCount; ++key) {
        SetDown(key, false);
    }
}

void Keypad::UseDpi(UINT dpi) {
    if (dpi == dpi_) {
        return;
    }
    dpi_ = dpi;
    pictures_.UseDpi(dpi);
    for (std::int16_t key = 0; key < KeyCount; ++key) {
        // No SWP_SHOWWINDOW here, so a key that was never placed stays hidden at its new size.
        const RECT device = DeviceRect(places_[static_cast<std::size_t>(key)], dpi);
        SetWindowPos(Window(key), nullptr, device.left, device.top, device.right - device.left,
                     device.bottom - device.top, SWP_NOZORDER | SWP_NOACTIVATE);
        // The cached pictures were dropped for the new dpi, so each key is drawn again at its new
        // scale.
        InvalidateRect(Window(key), nullptr, FALSE);
    }
}

void Keypad::ColoursChanged() {
    pictures_.ColoursChanged();
    for (const HWND window : windows_) {
        InvalidateRect(window, nullptr, FALSE);
    }
}

void Keypad::Paint(std::int16_t key, HWND window) {
    PAINTSTRUCT paint;
    const HDC dc = BeginPaint(window, &paint);
    RECT client;
    GetClientRect(window, &client);
    // The picture is loaded on the first paint in that state, so a pressed picture is loaded at
    // the first press.
    const HBITMAP picture = pictures_.Picture(key, IsDown(key));
    if (picture != nullptr) {
        const HDC memory = CreateCompatibleDC(dc);
        const HGDIOBJ old = SelectObject(memory, picture);
        // The picture's size comes from the layout at this dpi, so it fills the client area; any
        // excess is clipped.
        BitBlt(dc, 0, 0, client.right, client.bottom, memory, 0, 0, SRCCOPY);
        SelectObject(memory, old);
        DeleteDC(memory);
    } else {
        // With no picture the key is filled plain in the colour its picture's corners would have.
        FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
    }
    EndPaint(window, &paint);
}

LRESULT CALLBACK Keypad::Procedure(HWND window, UINT message, WPARAM w, LPARAM l) {
    auto* keypad = WindowOwner<Keypad>(window, message, l);
    // Messages that arrive before CreateWindowExW returns, such as WM_NCCREATE, find no key in
    // windows_ yet and go to DefWindowProcW.
    const std::int16_t key = keypad != nullptr ? keypad->KeyOf(window) : -1;
    if (key < 0) {
        return DefWindowProcW(window, message, w, l);
    }
    return keypad->Handle(key, window, message, w, l);
}

LRESULT Keypad::Handle(std::int16_t key, HWND window, UINT message, WPARAM w, LPARAM l) {
    switch (message) {
    case WM_PAINT:
        Paint(key, window);
        return 0;
    case WM_ERASEBKGND:
        return 1; // the picture covers the whole key
    case WM_NCPAINT:
        return 0; // a key has no frame to draw
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDBLCLK:
        // The second press of a double-click comes only as the double-click.
        SetCapture(window);
        events_.Press(key);
        return 0;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
        // Releasing only a capture this key holds stops a stray button-up from ending another
        // key's press.
        if (GetCapture() == window) {
            ReleaseCapture(); // the release follows in WM_CAPTURECHANGED
        }
        return 0;
    case WM_CAPTURECHANGED:
        // The button came up, or another window took the mouse before it did (a menu, a
        // message box): either way the press has ended.
        events_.Release();
        return 0;
    case WM_CONTEXTMENU:
        return 0; // a right press is a press, not a request for a menu
    case WM_GETOBJECT:
        return AnswerGetObject(window, w, l);
    case AccessibleFactsMessage: {
        auto& facts = *reinterpret_cast<AccessibleFacts*>(l);
        facts.Role = ROLE_SYSTEM_PUSHBUTTON;
        facts.State = IsDown(key) ? STATE_SYSTEM_PRESSED : 0;
        facts.Name = Wide(ui::KeyFunctionName(key));
        facts.Description = Wide(ui::KeyDescription(key));
        facts.DefaultAction = Wide(ui::KeyPressAction);
        return 1;
    }
    case AccessibleActionMessage:
        // An accessibility default action has no mouse button, so it is a press followed at once
        // by its release.
        events_.Press(key);
        events_.Release();
        return 0;
    default:
        return DefWindowProcW(window, message, w, l);
    }
}

} // namespace mirtaz::win32
