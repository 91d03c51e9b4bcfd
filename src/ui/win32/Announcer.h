// What a screen reader should say, wherever the keyboard focus is: a child window of the main
// window with nothing to see or click, whose name is the message, raised as a live region and
// an alert when the message changes.
#pragma once

#include <string_view>

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

namespace mirtaz::win32 {

class Announcer {
public:
    Announcer(HWND parent, HINSTANCE instance);
    void Announce(std::u16string_view text);
    HWND Handle() const { return window_; }

private:
    HWND window_ = nullptr;
};

} // namespace mirtaz::win32
