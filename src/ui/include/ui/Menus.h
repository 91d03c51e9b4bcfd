// The main window's menu tree as data: each item's place, caption with its access letter,
// shortcut, the state its check mark follows and the command it runs. A shell builds its menus
// from this table in its order and hands the chosen item back to CalculatorSession::Choose.
#pragma once

#include "engine/Calculator.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace mirtaz::ui {

// The captions of the two notation submenus; they also name the indicators that show the
// submenus' choice (Panel.h).
inline constexpr std::u16string_view NotationMenuCaption = u"進数";
inline constexpr std::u16string_view PointMenuCaption = u"小数点位置";

enum class MenuCommand {
    OpenMenu,         // a menu or submenu: opens its items
    Copy,             // copy the display to the clipboard
    Paste,            // paste from the clipboard
    SetDisplaySystem, // the base in Argument
    SetPointPosition, // the unit in Argument
    Help,             // start the help viewer
    About,            // show the About window
};

// A key with modifier bits (ShiftBit, CtrlBit, AltBit); no shortcut has VirtualKey 0.
struct Shortcut {
    std::int16_t Modifiers = 0;
    std::int16_t VirtualKey = 0;
    bool operator==(const Shortcut&) const = default;
};

struct MenuItem {
    std::string_view Name;       // "mnuCopy"
    std::string_view Parent;     // the menu it lies in; empty on the menu bar
    std::u16string_view Caption; // "&" marks the access letter
    Shortcut Key;
    bool DisplayState::*CheckedBy = nullptr; // the state its check mark follows; none: no mark
    MenuCommand Command = MenuCommand::OpenMenu;
    std::int16_t Argument = 0;
};

// Parents before their items, the items of one menu from top to bottom. All items are enabled
// and visible at all times.
extern const std::array<MenuItem, 15> MenuTree;

// The item named `name`; std::out_of_range when there is none.
const MenuItem& FindMenuItem(std::string_view name);

// As a menu shows it: "Ctrl+C", "F8"; empty for no shortcut.
std::u16string ShortcutText(Shortcut shortcut);

} // namespace mirtaz::ui
