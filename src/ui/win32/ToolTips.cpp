#include "ToolTips.h"

#include <commctrl.h>

namespace mirtaz::win32 {

ToolTips::ToolTips(HWND owner) : owner_(owner) {
    // The common controls' library is loaded here, after the window is shown, rather than with
    // the program: nothing of it is needed for the first frame.
    const HMODULE controls = LoadLibraryW(L"comctl32.dll");
    const auto initialise = reinterpret_cast<BOOL(WINAPI*)(const INITCOMMONCONTROLSEX*)>(
        controls != nullptr
            ? reinterpret_cast<void*>(GetProcAddress(controls, "InitCommonControlsEx"))
            : nullptr);
    const INITCOMMONCONTROLSEX tooltips{sizeof tooltips, ICC_WIN95_CLASSES};
    if (initialise == nullptr || initialise(&tooltips) == FALSE) {
        return;
    }
    tips_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX,
                            CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, owner,
                            nullptr, nullptr, nullptr);
    // One line each, however long: the long tooltips name several keys.
    SendMessageW(tips_, TTM_SETMAXTIPWIDTH, 0, -1);
}

ToolTips::~ToolTips() {
    if (tips_ != nullptr) {
        DestroyWindow(tips_);
    }
}

void ToolTips::Add(HWND tool) {
    if (tips_ == nullptr) {
        return;
    }
    TTTOOLINFOW info{};
    info.cbSize = sizeof info;
    info.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    info.hwnd = owner_;
    info.uId = reinterpret_cast<UINT_PTR>(tool);
    info.lpszText = LPSTR_TEXTCALLBACKW;
    SendMessageW(tips_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&info));
}

void ToolTips::Hide() {
    if (tips_ == nullptr) {
        return;
    }
    SendMessageW(tips_, TTM_POP, 0, 0);
}

} // namespace mirtaz::win32
