// The main window's menu bar and its keyboard shortcuts, built from the window layer's menu
// table: each item's caption with its access letter and shortcut text, in the table's order,
// and an accelerator for each shortcut. A command's id is its item's place in the table.
#pragma once

#include "ui/Menus.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

namespace mirtaz::win32 {

class MenuBar {
public:
    MenuBar();
    ~MenuBar();
    MenuBar(const MenuBar&) = delete;
    MenuBar& operator=(const MenuBar&) = delete;

    // Given to the window, which destroys it with itself.
    HMENU Handle() const { return bar_; }
    HACCEL Accelerators() const { return accelerators_; }

    static UINT CommandId(const ui::MenuItem& item);
    // The item of a command id, or null.
    static const ui::MenuItem* ItemOf(UINT id);

    void SetChecked(const ui::MenuItem& item, bool checked);

private:
    HMENU bar_ = nullptr;
    HACCEL accelerators_ = nullptr;
};

} // namespace mirtaz::win32
