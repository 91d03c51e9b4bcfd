// The system's tooltips over child windows of the main window (the keys, the display). The
// text is asked of the main window when a tooltip is about to show (TTN_GETDISPINFO, the child
// window's handle as the tool's id), so that it is always the current one; an empty text shows
// no tooltip.
#pragma once

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

namespace mirtaz::win32 {

class ToolTips {
public:
    explicit ToolTips(HWND owner);
    ~ToolTips();
    ToolTips(const ToolTips&) = delete;
    ToolTips& operator=(const ToolTips&) = delete;

    // The tooltip shows over `tool` when the mouse rests on it.
    void Add(HWND tool);
    // A tooltip on show goes away (its key was pressed).
    void Hide();

private:
    HWND owner_;
    HWND tips_ = nullptr;
};

} // namespace mirtaz::win32
