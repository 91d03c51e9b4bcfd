/*
 * Converts between the design's twips, device pixels on a given screen, and logical screen
 * coordinates. On Windows 10 and later it uses the per-window and system DPI functions and
 * AdjustWindowRectExForDpi from user32, looked up once. Without them it falls back to the screen
 * device context and AdjustWindowRectEx. The system DPI is read once and cached; it scales every
 * screen position.
 */
#include "Dpi.h"

#include <cmath>

namespace mirtaz::win32 {

namespace {

// Present from Windows 10 on; before it, every window has the system's dots per inch.
struct DpiFunctions {
    UINT(WINAPI* ForWindow)(HWND) = nullptr;
    UINT(WINAPI* ForSystem)() = nullptr;
    BOOL(WINAPI* AdjustForDpi)(RECT*, DWORD, BOOL, DWORD, UINT) = nullptr;

    // GetModuleHandleW only finds user32 if it is already loaded in the process; if not, every
    // pointer stays null.
    DpiFunctions() {
        const HMODULE user = GetModuleHandleW(L"user32.dll");
        if (user == nullptr) {
            return;
        }
        Load(user, "GetDpiForWindow", ForWindow);
        Load(user, "GetDpiForSystem", ForSystem);
        Load(user, "AdjustWindowRectExForDpi", AdjustForDpi);
    }

    template <typename Function>
    static void Load(HMODULE module, const char* name, Function& function) {
        function =
            reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name)));
    }
};

const DpiFunctions& Functions() {
    static const DpiFunctions functions;
    return functions;
}

UINT ScreenDpi() {
    const HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
    ReleaseDC(nullptr, screen);
    // A zero or negative answer falls back to 96.
    return dpi > 0 ? static_cast<UINT>(dpi) : DefaultDpi;
}

} // namespace

UINT WindowDpi(HWND window) {
    // GetDpiForWindow can return 0, for example for an invalid handle, and that also falls back to
    // the system value.
    const UINT dpi = Functions().ForWindow != nullptr ? Functions().ForWindow(window) : 0;
    return dpi != 0 ? dpi : SystemDpi();
}

UINT SystemDpi() {
    // Cached at the first call: a later change of the system scale is not seen until the program
    // restarts.
    static const UINT dpi =
        Functions().ForSystem != nullptr ? Functions().ForSystem() : ScreenDpi();
    return dpi;
}

int DevicePixels(int twips, UINT dpi) {
    // Twips become logical pixels first, then are scaled. If TwipsToPixels gives 10, then at 144
    // dpi (scale 1.5) the result rounds to 15.
    return static_cast<int>(std::lround(ui::TwipsToPixels(twips) * ScaleOf(dpi)));
}

RECT DeviceRect(const ui::TwipsRect& twips, UINT dpi) {
    const int left = DevicePixels(twips.Left, dpi);
    const int top = DevicePixels(twips.Top, dpi);
    // The right and bottom edges are the left and top plus the scaled size, so each size is
    // rounded once rather than being a difference of two rounded edges.
    return {left, top, left + DevicePixels(twips.Width, dpi),
            top + DevicePixels(twips.Height, dpi)};
}

int ToLogical(int devicePixels) {
    // At a system DPI of 120 (scale 1.25), 250 device pixels round to 200 logical ones; ToDevice
    // does the reverse.
    return static_cast<int>(std::lround(devicePixels / ScaleOf(SystemDpi())));
}

int ToDevice(int logicalPixels) {
    return static_cast<int>(std::lround(logicalPixels * ScaleOf(SystemDpi())));
}

ui::PixelRect LogicalRect(const RECT& device) {
    const int left = ToLogical(device.left);
    const int top = ToLogical(device.top);
    // Width and height are differences of the converted edges.
    return {left, top, ToLogical(device.right) - left, ToLogical(device.bottom) - top};
}

SIZE OuterSize(SIZE client, DWORD style, DWORD extendedStyle, bool menu, UINT dpi) {
    RECT outer{0, 0, client.cx, client.cy};
    if (Functions().AdjustForDpi != nullptr) {
        // Uses the frame sizes of the given DPI. The fallback measures them at the system's DPI
        // only.
        Functions().AdjustForDpi(&outer, style, menu ? TRUE : FALSE, extendedStyle, dpi);
    } else {
        AdjustWindowRectEx(&outer, style, menu ? TRUE : FALSE, extendedStyle);
    }
    return {outer.right - outer.left, outer.bottom - outer.top};
}

} // namespace mirtaz::win32
