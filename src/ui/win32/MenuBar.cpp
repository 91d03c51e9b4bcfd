/*
 * Builds the menu bar in one pass over ui::MenuTree, making a popup for each OpenMenu item and a
 * command entry for every other item, and collects an ACCEL for each item whose shortcut has text.
 * CommandId and ItemOf are inverses over the table's indices, so an id from WM_COMMAND or an
 * accelerator leads back to its item, and SetChecked finds items by the same id.
 */
#include "MenuBar.h"

#include "WideText.h"

#include <map>
#include <string_view>
#include <vector>

namespace mirtaz::win32 {

namespace {

// Above the ids the system's dialogs use (IDOK, IDCANCEL...).
constexpr UINT FirstCommandId = 1000;

// FVIRTKEY is always set, so the key is read as a virtual-key code; each modifier bit adds its own
// flag.
BYTE AcceleratorFlags(std::int16_t modifiers) {
    BYTE flags = FVIRTKEY;
    if ((modifiers & ShiftBit) != 0) {
        flags |= FSHIFT;
    }
    if ((modifiers & CtrlBit) != 0) {
        flags |= FCONTROL;
    }
    if ((modifiers & AltBit) != 0) {
        flags |= FALT;
    }
    return flags;
}

} // namespace

MenuBar::MenuBar() : bar_(CreateMenu()) {
    std::map<std::string_view, HMENU> menus;
    std::vector<ACCEL> shortcuts;
    for (const ui::MenuItem& item : ui::MenuTree) {
        // menus.at throws for a parent name not yet seen, so a submenu must come before its items
        // in the table.
        const HMENU parent = item.Parent.empty() ? bar_ : menus.at(item.Parent);
        std::wstring caption = Wide(item.Caption);
        if (item.Command == ui::MenuCommand::OpenMenu) {
            const HMENU menu = CreatePopupMenu();
            menus[item.Name] = menu;
            AppendMenuW(parent, MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(menu),
                        caption.c_str());
            continue;
        }
        // The shortcut's text after a tab, which the menu draws aligned at the right.
        const std::u16string shortcut = ui::ShortcutText(item.Key);
        if (!shortcut.empty()) {
            caption += L'\t' + Wide(shortcut);
            shortcuts.push_back({AcceleratorFlags(item.Key.Modifiers),
                                 static_cast<WORD>(item.Key.VirtualKey),
                                 static_cast<WORD>(CommandId(item))});
        }
        AppendMenuW(parent, MF_STRING, CommandId(item), caption.c_str());
    }
    // Made once after the loop, from every shortcut collected.
    accelerators_ = CreateAcceleratorTableW(shortcuts.data(), static_cast<int>(shortcuts.size()));
}

MenuBar::~MenuBar() {
    DestroyAcceleratorTable(accelerators_);
}

UINT MenuBar::CommandId(const ui::MenuItem& item) {
    // The item's index plus FirstCommandId: the table's fourth item (index 3) gets 1003. The item
    // must be an element of ui::MenuTree itself, not a copy.
    return FirstCommandId + static_cast<UINT>(&item - ui::MenuTree.data());
}

const ui::MenuItem* MenuBar::ItemOf(UINT id) {
    if (id < FirstCommandId || id >= FirstCommandId + ui::MenuTree.size()) {
        return nullptr;
    }
    return &ui::MenuTree[id - FirstCommandId];
}

void MenuBar::SetChecked(const ui::MenuItem& item, bool checked) {
    // MF_BYCOMMAND also searches the popups under bar_, so items inside submenus are found.
    CheckMenuItem(bar_, CommandId(item), MF_BYCOMMAND | (checked ? MF_CHECKED : MF_UNCHECKED));
}

} // namespace mirtaz::win32
