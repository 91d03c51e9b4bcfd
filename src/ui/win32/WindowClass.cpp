/*
 * Registers a window class from a WindowClassLook, skipping a name the instance already has.
 */
#include "WindowClass.h"

#include "ProgramIcon.h"

namespace mirtaz::win32 {

void RegisterWindowClass(HINSTANCE instance, const wchar_t* name, WNDPROC procedure,
                         const WindowClassLook& look) {
    WNDCLASSEXW type{};
    type.cbSize = sizeof type;
    // GetClassInfoExW needs cbSize set first; a nonzero result means the class exists, and it
    // keeps the settings it was first registered with.
    if (GetClassInfoExW(instance, name, &type) != 0) {
        return;
    }
    type.style = look.style;
    type.lpfnWndProc = procedure;
    type.hInstance = instance;
    if (look.programIcon) {
        type.hIcon = ProgramIcon(instance, GetSystemMetrics(SM_CXICON));
        type.hIconSm = ProgramIcon(instance, GetSystemMetrics(SM_CXSMICON));
    }
    type.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    type.hbrBackground = look.background;
    type.lpszClassName = name;
    RegisterClassExW(&type);
}

} // namespace mirtaz::win32
