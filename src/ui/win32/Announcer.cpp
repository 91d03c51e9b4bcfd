/*
 * Provides a zero-size, click-through child window that lets a screen reader hear a message
 * without moving the focus. Announce stores the message as the window's text and then raises the
 * notification. When the reader asks, the window procedure reports that text as the name of a
 * read-only alert object.
 */
#include "Announcer.h"

#include "Accessible.h"
#include "WideText.h"

#include <oleacc.h>

namespace mirtaz::win32 {

namespace {

constexpr wchar_t AnnouncerClass[] = L"MirtazAnnouncer";

LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM w, LPARAM l) {
    switch (message) {
    case WM_NCHITTEST:
        // Mouse hit tests pass through to whatever lies beneath.
        return HTTRANSPARENT;
    case WM_GETOBJECT:
        return AnswerGetObject(window, w, l);
    case AccessibleFactsMessage: {
        auto& facts = *reinterpret_cast<AccessibleFacts*>(l);
        facts.Role = ROLE_SYSTEM_ALERT;
        facts.State = STATE_SYSTEM_READONLY;
        // A fixed buffer of 256 characters, so a longer announcement is cut to 255; GetWindowTextW
        // returns how many characters it copied.
        wchar_t text[256] = {};
        facts.Name.assign(text, static_cast<std::size_t>(GetWindowTextW(
                                    window, text, static_cast<int>(std::size(text)))));
        return 1;
    }
    default:
        return DefWindowProcW(window, message, w, l);
    }
}

} // namespace

Announcer::Announcer(HWND parent, HINSTANCE instance) {
    WNDCLASSEXW type{};
    type.cbSize = sizeof type;
    // The class is registered only if it is not already known for this instance, so several
    // announcers share one registration.
    if (GetClassInfoExW(instance, AnnouncerClass, &type) == 0) {
        type.lpfnWndProc = Procedure;
        type.hInstance = instance;
        type.lpszClassName = AnnouncerClass;
        RegisterClassExW(&type);
    }
    // Shown, for readers pass over hidden objects, but of no size.
    window_ = CreateWindowExW(0, AnnouncerClass, L"", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, parent,
                              nullptr, instance, nullptr);
}

void Announcer::Announce(std::u16string_view text) {
    // The text is set before the events are raised, so a reader that asks on hearing them gets the
    // new name.
    SetWindowTextW(window_, Wide(text).c_str());
    NotifyAnnouncement(window_);
}

} // namespace mirtaz::win32
