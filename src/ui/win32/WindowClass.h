// The window classes of the shell's windows, each registered once.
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

} // namespace mirtaz::win32
