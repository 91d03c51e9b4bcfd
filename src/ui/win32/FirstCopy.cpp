#include "FirstCopy.h"

#include "MainWindow.h"

namespace mirtaz::win32 {

namespace {

constexpr int Looks = 20;
constexpr DWORD BetweenLooks = 50; // milliseconds: a second in all

// A shown main window of another process of this program.
HWND OtherMainWindow(HWND own) {
    const DWORD self = GetCurrentProcessId();
    for (HWND window = FindWindowExW(nullptr, nullptr, MainWindowClass, nullptr); window != nullptr;
         window = FindWindowExW(nullptr, window, MainWindowClass, nullptr)) {
        DWORD process = 0;
        GetWindowThreadProcessId(window, &process);
        if (window != own && process != self && IsWindowVisible(window) != 0) {
            return window;
        }
    }
    return nullptr;
}

} // namespace

bool BringFirstCopyToFront(HWND own) {
    for (int look = 0; look < Looks; ++look) {
        if (look > 0) {
            Sleep(BetweenLooks);
        }
        if (const HWND first = OtherMainWindow(own)) {
            if (IsIconic(first) != 0) {
                ShowWindowAsync(first, SW_RESTORE);
            }
            // This copy was just started by the user, so it may hand the foreground over.
            SetForegroundWindow(first);
            return true;
        }
    }
    return false;
}

} // namespace mirtaz::win32
