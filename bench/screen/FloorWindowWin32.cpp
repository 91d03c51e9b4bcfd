// The floor for the start-up measurement under Wine: the least a Win32 program of the
// calculator's shape costs. A fixed window of the calculator's size with a menu bar of three
// menus, one text label and 26 picture controls whose pictures are drawn, not decoded; the menu
// titles and the label are the calculator's Japanese texts, so that the floor, too, loads a face
// with Japanese glyphs. A menu command shows its id in the label: the test bench proves its
// window probe on this window.
// Usage: screen_floor_window_win32 [WIDTH HEIGHT] (pixels, the client area below the menu bar).
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <cwchar>
#include <string>

namespace {

constexpr wchar_t Caption[] = L"floor";
constexpr int LabelId = 100;
constexpr UINT SexagesimalId = 1060;

LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM w, LPARAM l) {
    switch (message) {
    case WM_COMMAND:
        SetDlgItemTextW(window, LabelId, std::to_wstring(LOWORD(w)).c_str());
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcW(window, message, w, l);
    }
}

HMENU MenuBar() {
    const HMENU bar = CreateMenu();
    const HMENU edit = CreatePopupMenu();
    AppendMenuW(edit, MF_STRING, 1, L"項目");
    AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(edit), L"編集(&E)");
    const HMENU mode = CreatePopupMenu();
    const HMENU notation = CreatePopupMenu();
    AppendMenuW(notation, MF_STRING | MF_CHECKED, SexagesimalId, L"60進数(&S)\tF8");
    AppendMenuW(mode, MF_POPUP, reinterpret_cast<UINT_PTR>(notation), L"進数");
    AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(mode), L"動作モード(&M)");
    const HMENU help = CreatePopupMenu();
    AppendMenuW(help, MF_STRING, 2, L"項目");
    AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(help), L"ヘルプ(&H)");
    return bar;
}

HBITMAP DrawnPicture(HWND window) {
    const HDC screen = GetDC(window);
    const HDC memory = CreateCompatibleDC(screen);
    const HBITMAP picture = CreateCompatibleBitmap(screen, 32, 24);
    const HGDIOBJ old = SelectObject(memory, picture);
    const RECT all{0, 0, 32, 24};
    FillRect(memory, &all, static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH)));
    SelectObject(memory, old);
    DeleteDC(memory);
    ReleaseDC(window, screen);
    return picture;
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
    int width = 264;
    int height = 150;
    if (__argc == 3) {
        width = _wtoi(__wargv[1]);
        height = _wtoi(__wargv[2]);
    }
    WNDCLASSW type{};
    type.lpfnWndProc = Procedure;
    type.hInstance = instance;
    type.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    type.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    type.lpszClassName = L"MirtazFloor";
    RegisterClassW(&type);
    constexpr DWORD Style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    const HMENU bar = MenuBar();
    RECT frame{0, 0, width, height};
    AdjustWindowRectEx(&frame, Style, TRUE, 0);
    const HWND window = CreateWindowExW(0, type.lpszClassName, Caption, Style, CW_USEDEFAULT,
                                        CW_USEDEFAULT, frame.right - frame.left,
                                        frame.bottom - frame.top, nullptr, bar, instance, nullptr);
    CreateWindowExW(0, L"STATIC", L"0'00'00 秒", WS_CHILD | WS_VISIBLE | SS_RIGHT, 32, 2, 196, 24,
                    window, reinterpret_cast<HMENU>(static_cast<INT_PTR>(LabelId)), instance,
                    nullptr);
    const HBITMAP picture = DrawnPicture(window);
    for (int i = 0; i < 26; ++i) {
        const HWND key = CreateWindowExW(0, L"STATIC", nullptr, WS_CHILD | WS_VISIBLE | SS_BITMAP,
                                         8 + 36 * (i % 7), 40 + 28 * (i / 7), 32, 24, window,
                                         nullptr, instance, nullptr);
        SendMessageW(key, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(picture));
    }
    ShowWindow(window, show);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    DeleteObject(picture);
    return static_cast<int>(message.wParam);
}
