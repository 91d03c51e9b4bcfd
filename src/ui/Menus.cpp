/*
 * The menus as one flat table, each item naming its parent menu, with a lookup by name and the
 * text that shows a shortcut beside an item.
 */
#include "ui/Menus.h"

#include <stdexcept>

namespace mirtaz::ui {

namespace {

// Windows virtual-key codes: a letter's code is its capital's character code, and F1 to F24 run on
// from 112.
constexpr std::int16_t VkC = 67, VkV = 86, VkF1 = 112;

constexpr Shortcut Ctrl(std::int16_t vk) {
    return {CtrlBit, vk};
}
// Function(8) gives 112 + 8 − 1 = 119, the code of F8.
constexpr Shortcut Function(int n) {
    return {0, static_cast<std::int16_t>(VkF1 + n - 1)};
}

} // namespace

// A parent is always listed before its children, and an empty parent marks a top-level menu. The
// number after the command is its argument: a display system of 60, 12 or 10, or a point position
// of 2, 1 or 0.
const std::array<MenuItem, 15> MenuTree = {{
    {"mnuEdit", "", u"編集(&E)", {}, nullptr, MenuCommand::OpenMenu},
    {"mnuCopy", "mnuEdit", u"コピー(&C)", Ctrl(VkC), nullptr, MenuCommand::Copy},
    {"mnuPaste", "mnuEdit", u"貼り付け(&P)", Ctrl(VkV), nullptr, MenuCommand::Paste},
    {"mnuMode", "", u"動作モード(&M)", {}, nullptr, MenuCommand::OpenMenu},
    {"mnuNotation", "mnuMode", NotationMenuCaption, {}, nullptr, MenuCommand::OpenMenu},
    {"mnu60", "mnuNotation", u"60進数(&S)", Function(8), &DisplayState::mnu60,
     MenuCommand::SetDisplaySystem, 60},
    {"mnu12", "mnuNotation", u"12進数(&T)", Function(7), &DisplayState::mnu12,
     MenuCommand::SetDisplaySystem, 12},
    {"mnu10", "mnuNotation", u"10進数(&D)", Function(6), &DisplayState::mnu10,
     MenuCommand::SetDisplaySystem, 10},
    {"mnuPoint", "mnuMode", PointMenuCaption, {}, nullptr, MenuCommand::OpenMenu},
    {"mnuDeg", "mnuPoint", u"10進1=1度(&D)", Function(2), &DisplayState::mnuDeg,
     MenuCommand::SetPointPosition, 2},
    {"mnuMin", "mnuPoint", u"10進1=1分(&M)", Function(3), &DisplayState::mnuMin,
     MenuCommand::SetPointPosition, 1},
    {"mnuSec", "mnuPoint", u"10進1=1秒(&S)", Function(4), &DisplayState::mnuSec,
     MenuCommand::SetPointPosition, 0},
    {"mnuHelpMenu", "", u"ヘルプ(&H)", {}, nullptr, MenuCommand::OpenMenu},
    {"mnuHelp", "mnuHelpMenu", u"ヘルプ(&H)", Function(1), nullptr, MenuCommand::Help},
    {"mnuAbout", "mnuHelpMenu", u"バージョン情報(&A)", {}, nullptr, MenuCommand::About},
}};

// A linear search that returns the first item with the name; an unknown name throws
// std::out_of_range.
const MenuItem& FindMenuItem(std::string_view name) {
    for (const MenuItem& item : MenuTree) {
        if (item.Name == name) {
            return item;
        }
    }
    throw std::out_of_range("no menu item " + std::string(name));
}

// Empty when the shortcut has no key. Modifiers are always written in the order Ctrl, Alt, Shift,
// whatever order their bits are in.
std::u16string ShortcutText(Shortcut shortcut) {
    std::u16string text;
    if (shortcut.VirtualKey == 0) {
        return text;
    }
    if (shortcut.Modifiers & CtrlBit) {
        text += u"Ctrl+";
    }
    if (shortcut.Modifiers & AltBit) {
        text += u"Alt+";
    }
    if (shortcut.Modifiers & ShiftBit) {
        text += u"Shift+";
    }
    const int vk = shortcut.VirtualKey;
    // F1 to F24 are codes 112 to 135; 123 gives n = 12, written as "F12", and two digits are
    // written only from F10 on.
    if (vk >= VkF1 && vk < VkF1 + 24) {
        text += u'F';
        const int n = vk - VkF1 + 1;
        if (n >= 10) {
            text += static_cast<char16_t>(u'0' + n / 10);
        }
        text += static_cast<char16_t>(u'0' + n % 10);
    } else {
        // Letters and digits: their virtual-key code is their character.
        text += static_cast<char16_t>(vk);
    }
    return text;
}

} // namespace mirtaz::ui
