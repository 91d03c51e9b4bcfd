// The windows' faces to assistive technologies (Microsoft Active Accessibility, which UI
// Automation reads too): each key is a push button named by its function, each panel label a
// static text whose value is its caption, and a hidden announcer carries what a screen reader
// should say. A window tells its facts when asked (AccessibleFactsMessage); the object that
// answers for it holds nothing but the window's handle, so a screen reader that keeps it past
// the window's end is told that it is gone.
//
// The system's accessibility libraries are loaded when an assistive technology first asks,
// not at start-up.
#pragma once

#include <string>

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

namespace mirtaz::win32 {

struct AccessibleFacts {
    long Role = 0;  // ROLE_SYSTEM_...
    long State = 0; // STATE_SYSTEM_... beyond what the system sees of the window
    std::wstring Name;
    std::wstring Value;
    std::wstring Description;
    std::wstring DefaultAction; // empty: none
};

// Sent to a window to fill the AccessibleFacts that lParam points to; it returns non-zero.
inline constexpr UINT AccessibleFactsMessage = WM_APP + 0x41;
// Posted to a window to do its default action.
inline constexpr UINT AccessibleActionMessage = WM_APP + 0x42;

// A window's answer to WM_GETOBJECT: its own object for the client area, the system's for the
// rest (zero).
LRESULT AnswerGetObject(HWND window, WPARAM flags, LPARAM objectId);

// The window's value changed (a label's caption).
void NotifyValueChanged(HWND window);
// The announcer says its name now, as a live region and an alert do.
void NotifyAnnouncement(HWND announcer);

} // namespace mirtaz::win32
