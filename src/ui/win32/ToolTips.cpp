#include "ToolTips.h"

#include <commctrl.h>

namespace mirtaz::win32 {

ToolTips::ToolTips(HWND owner) : owner_(owner) {
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);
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
    TTTOOLINFOW info{};
    info.cbSize = sizeof info;
    info.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    info.hwnd = owner_;
    info.uId = reinterpret_cast<UINT_PTR>(tool);
    info.lpszText = LPSTR_TEXTCALLBACKW;
    SendMessageW(tips_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&info));
}

void ToolTips::Hide() {
    SendMessageW(tips_, TTM_POP, 0, 0);
}

} // namespace mirtaz::win32
