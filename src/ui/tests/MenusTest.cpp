// The menu tree against its design: every item's place, caption, shortcut, check mark and
// command, and what is ticked before start-up.
#include "ui/Menus.h"
#include "KeyScript.h"
#include "TableRows.h"

#include <gtest/gtest.h>

namespace mirtaz::ui {
namespace {

using keyscript::ToUtf8;
using mirtaz::testing::ForEachRow;

// The letter after the "&" of a caption, which Alt and the letter choose; 0 when it has none.
char16_t AccessLetter(std::u16string_view caption) {
    // Returns the character after the first "&". A trailing "&" has no letter and gives 0, as does
    // a caption without one. For example, u"編集(&E)" gives 'E'.
    const std::size_t at = caption.find(u'&');
    return at == std::u16string_view::npos || at + 1 >= caption.size() ? char16_t{0}
                                                                       : caption[at + 1];
}

// One expected menu item. Parent is empty for a top-level menu.
struct ItemRow {
    mirtaz::testing::RowSource Source;
    const char* Name;
    const char* Parent;
    const char16_t* Caption;
    const char16_t* Shortcut;
    // A pointer to the DisplayState flag that drives the check mark, or null for an item without
    // one.
    bool DisplayState::*CheckedBy;
    bool TickedAtFirst;
    MenuCommand Command;
    // The value passed with Command: the base for SetDisplaySystem, and 2, 1 or 0 for
    // SetPointPosition.
    std::int16_t Argument;
};

TEST(MenuTree, EveryItemHasItsPlaceCaptionShortcutCheckMarkAndCommand) {
    using C = MenuCommand;
    using D = DisplayState;
    // Rows must follow MenuTree's order, because the checking lambda walks the tree by index
    // alongside them.
    const ItemRow rows[] = {
        {MIRTAZ_ROW, "mnuEdit", "", u"編集(&E)", u"", nullptr, false, C::OpenMenu, 0},
        {MIRTAZ_ROW, "mnuCopy", "mnuEdit", u"コピー(&C)", u"Ctrl+C", nullptr, false, C::Copy, 0},
        {MIRTAZ_ROW, "mnuPaste", "mnuEdit", u"貼り付け(&P)", u"Ctrl+V", nullptr, false, C::Paste,
         0},
        {MIRTAZ_ROW, "mnuMode", "", u"動作モード(&M)", u"", nullptr, false, C::OpenMenu, 0},
        {MIRTAZ_ROW, "mnuNotation", "mnuMode", u"進数", u"", nullptr, false, C::OpenMenu, 0},
        {MIRTAZ_ROW, "mnu60", "mnuNotation", u"60進数(&S)", u"F8", &D::mnu60, true,
         C::SetDisplaySystem, 60},
        {MIRTAZ_ROW, "mnu12", "mnuNotation", u"12進数(&T)", u"F7", &D::mnu12, false,
         C::SetDisplaySystem, 12},
        {MIRTAZ_ROW, "mnu10", "mnuNotation", u"10進数(&D)", u"F6", &D::mnu10, false,
         C::SetDisplaySystem, 10},
        {MIRTAZ_ROW, "mnuPoint", "mnuMode", u"小数点位置", u"", nullptr, false, C::OpenMenu, 0},
        {MIRTAZ_ROW, "mnuDeg", "mnuPoint", u"10進1=1度(&D)", u"F2", &D::mnuDeg, false,
         C::SetPointPosition, 2},
        {MIRTAZ_ROW, "mnuMin", "mnuPoint", u"10進1=1分(&M)", u"F3", &D::mnuMin, false,
         C::SetPointPosition, 1},
        {MIRTAZ_ROW, "mnuSec", "mnuPoint", u"10進1=1秒(&S)", u"F4", &D::mnuSec, true,
         C::SetPointPosition, 0},
        {MIRTAZ_ROW, "mnuHelpMenu", "", u"ヘルプ(&H)", u"", nullptr, false, C::OpenMenu, 0},
        {MIRTAZ_ROW, "mnuHelp", "mnuHelpMenu", u"ヘルプ(&H)", u"F1", nullptr, false, C::Help, 0},
        {MIRTAZ_ROW, "mnuAbout", "mnuHelpMenu", u"バージョン情報(&A)", u"", nullptr, false,
         C::About, 0},
    };
    ASSERT_EQ(std::size(rows), MenuTree.size());
    // Advances once per row, so this relies on ForEachRow visiting every row once and in order.
    std::size_t at = 0;
    const DisplayState designed;
    ForEachRow(
        rows, [](const ItemRow& row) { return row.Name; },
        [&](const ItemRow& row) {
            const MenuItem& item = MenuTree[at++];
            EXPECT_EQ(item.Name, row.Name) << "the items' order";
            EXPECT_EQ(item.Parent, row.Parent);
            EXPECT_EQ(ToUtf8(item.Caption), ToUtf8(row.Caption));
            EXPECT_EQ(ToUtf8(ShortcutText(item.Key)), ToUtf8(row.Shortcut));
            EXPECT_EQ(item.CheckedBy, row.CheckedBy);
            // The tick is checked only where an item has a check mark. In the default state, mnu60
            // and mnuSec start ticked and the others do not.
            if (item.CheckedBy != nullptr) {
                EXPECT_EQ(designed.*item.CheckedBy, row.TickedAtFirst);
            }
            EXPECT_EQ(item.Command, row.Command);
            EXPECT_EQ(item.Argument, row.Argument);
        });
}

// Each parent is found by name and must stand earlier in MenuTree and be an OpenMenu item. This
// way an item's parent has always been met before the item in a forward pass.
TEST(MenuTree, ParentsComeBeforeTheirItemsAndAreMenus) {
    for (std::size_t i = 0; i < MenuTree.size(); ++i) {
        const MenuItem& item = MenuTree[i];
        if (item.Parent.empty()) {
            continue;
        }
        const MenuItem& parent = FindMenuItem(item.Parent);
        EXPECT_LT(&parent - MenuTree.data(), static_cast<std::ptrdiff_t>(i)) << item.Name;
        EXPECT_EQ(parent.Command, MenuCommand::OpenMenu) << item.Name;
    }
    // An unknown name throws std::out_of_range.
    EXPECT_THROW(FindMenuItem("mnuExit"), std::out_of_range);
}

// Top-level menus share the empty Parent, so they count as one menu. Pairs are checked both ways.
// An item without a letter gives 0, which never equals a real letter. mnuHelpMenu and mnuHelp both
// use 'H' but have different parents, so they do not clash.
TEST(MenuTree, NoTwoItemsOfOneMenuShareAnAccessLetter) {
    for (const MenuItem& a : MenuTree) {
        for (const MenuItem& b : MenuTree) {
            if (&a != &b && a.Parent == b.Parent && AccessLetter(a.Caption) != 0) {
                EXPECT_NE(AccessLetter(a.Caption), AccessLetter(b.Caption))
                    << a.Name << " and " << b.Name;
            }
        }
    }
}

struct ShortcutRow {
    mirtaz::testing::RowSource Source;
    Shortcut Key;
    const char16_t* Text;
};

// Letters and digits are their ASCII codes (67 is 'C', 48 is '0'), and 112 and 123 give F1 and
// F12. The modifiers always come out as Ctrl, Alt, Shift, whichever bits are set. An empty
// shortcut gives empty text.
TEST(ShortcutText, NamesTheModifiersThenTheKey) {
    const ShortcutRow rows[] = {
        {MIRTAZ_ROW, {}, u""},
        {MIRTAZ_ROW, {CtrlBit, 67}, u"Ctrl+C"},
        {MIRTAZ_ROW, {0, 112}, u"F1"},
        {MIRTAZ_ROW, {0, 123}, u"F12"},
        {MIRTAZ_ROW, {CtrlBit | ShiftBit | AltBit, 48}, u"Ctrl+Alt+Shift+0"},
    };
    // Rows are named by their expected text, so the empty shortcut's row has an empty name.
    ForEachRow(
        rows, [](const ShortcutRow& row) { return ToUtf8(row.Text); },
        [](const ShortcutRow& row) { EXPECT_EQ(ToUtf8(ShortcutText(row.Key)), ToUtf8(row.Text)); });
}

} // namespace
} // namespace mirtaz::ui
