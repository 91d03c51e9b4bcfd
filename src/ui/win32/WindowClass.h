// The window classes of the shell's windows, each registered once, and the object each window
// belongs to.
#pragma once

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

namespace mirtaz::win32 {

struct WindowClassLook {
    UINT style = 0;
    bool programIcon = false;    // a top-level window shows the program's icon
    HBRUSH background = nullptr; // none: the window paints all of itself
};

// Registers `name` unless it already is (a window made again, an About window opened again).
void RegisterWindowClass(HINSTANCE instance, const wchar_t* name, WNDPROC procedure,
                         const WindowClassLook& look);

// The object a window was made for (CreateWindowExW's last argument), kept with the window from
// WM_NCCREATE on; null for the few messages that come before it.
template <class Owner> Owner* WindowOwner(HWND window, UINT message, LPARAM l) {
    if (message == WM_NCCREATE) {
        SetWindowLongPtrW(
            window, GWLP_USERDATA,
            reinterpret_cast<LONG_PTR>(reinterpret_cast<const CREATESTRUCTW*>(l)->lpCreateParams));
    }
    return reinterpret_cast<Owner*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

} // namespace mirtaz::win32
