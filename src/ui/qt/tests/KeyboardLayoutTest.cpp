// Keys typed by a tool with a keymap of its own are named by their symbols; the user's own
// keyboard keeps the physical key's code, checked against real layouts compiled by xkbcommon.
#include "KeyboardLayout.h"
#include "KeyboardTranslation.h"
#include "ScanCodes.h"
#include "TableRows.h"

#include <xkbcommon/xkbcommon-keysyms.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mirtaz::qt {

void PrintTo(const VirtualKey& key, std::ostream* os);

namespace {

using testing::NumLock;
using testing::X;

using mirtaz::testing::ForEachRow;

struct LayoutCase {
    mirtaz::testing::RowSource Source;
    const char* Name;
    quint32 ScanCode;
    quint32 Modifiers;
    quint32 KeySym;
    int QtKey;
    Qt::KeyboardModifiers QtModifiers;
    VirtualKey Expected;
};

void Check(const char* layoutName, const std::vector<LayoutCase>& cases) {
    const std::unique_ptr<KeyboardLayout> layout =
        CompileKeyboardLayout({"evdev", "pc105", layoutName, "", ""});
    if (layout == nullptr) {
        GTEST_SKIP() << "xkbcommon cannot compile the layout " << layoutName
                     << " (is xkb-data installed?)";
    }
    ForEachRow(
        cases, [&](const LayoutCase& c) { return std::string(layoutName) + ": " + c.Name; },
        [&](const LayoutCase& c) {
            const KeyFacts facts{c.ScanCode, c.Modifiers,   c.KeySym,
                                 c.QtKey,    c.QtModifiers, layout.get()};
            EXPECT_EQ(TranslateKey(facts), c.Expected);
        });
}

// A typing tool's keymap puts the symbols it types on the first scan codes: "1+2=" arrives as
// the user's Esc, 1, 2 and 3 keys.
const std::vector<LayoutCase> ToolKeys = {
    {MIRTAZ_ROW, "1 on the Esc key", X + 1, 0, XKB_KEY_1, Qt::Key_1, {}, {49, 0}},
    {MIRTAZ_ROW, "+ on the 1 key", X + 2, 0, XKB_KEY_plus, Qt::Key_Plus, {}, {187, 1}},
    {MIRTAZ_ROW, "2 on the 2 key", X + 3, 0, XKB_KEY_2, Qt::Key_2, {}, {50, 0}},
    {MIRTAZ_ROW, "= on the 3 key", X + 4, 0, XKB_KEY_equal, Qt::Key_Equal, {}, {189, 1}},
    {MIRTAZ_ROW, "* on the 4 key", X + 5, 0, XKB_KEY_asterisk, Qt::Key_Asterisk, {}, {186, 1}},
    {MIRTAZ_ROW,
     "' with Shift on the 5 key",
     X + 6,
     0,
     XKB_KEY_apostrophe,
     Qt::Key_Apostrophe,
     Qt::ShiftModifier,
     {55, 1}},
    {MIRTAZ_ROW, ": on a code no key has", 250, 0, XKB_KEY_colon, Qt::Key_Colon, {}, {186, 0}},
    {MIRTAZ_ROW,
     "Ctrl+r on the Esc key",
     X + 1,
     0,
     XKB_KEY_r,
     Qt::Key_R,
     Qt::ControlModifier,
     {82, 2}},
    {MIRTAZ_ROW,
     "Shift+Return on the 9 key",
     X + 10,
     0,
     XKB_KEY_Return,
     Qt::Key_Return,
     Qt::ShiftModifier,
     {13, 1}},
    {MIRTAZ_ROW,
     "pad minus with Ctrl on the 0 key",
     X + 11,
     0,
     XKB_KEY_KP_Subtract,
     Qt::Key_Minus,
     Qt::KeypadModifier | Qt::ControlModifier,
     {109, 2}},
};

TEST(KeyboardLayout, KeysOfAToolWithItsOwnKeymapAreNamedByTheirSymbols) {
    Check("us", ToolKeys);
    Check("jp", ToolKeys);
}

// Keys of a JIS keyboard whose symbols a US keyboard has elsewhere. Under the jp layout they keep
// their places; where the layout is wrongly us they are mapped by their symbols, to the same keys.
const std::vector<LayoutCase> JisKeys = {
    {MIRTAZ_ROW,
     "Shift+7 (')",
     X + 8,
     0,
     XKB_KEY_apostrophe,
     Qt::Key_Apostrophe,
     Qt::ShiftModifier,
     {55, 1}},
    {MIRTAZ_ROW, "colon key", X + 40, 0, XKB_KEY_colon, Qt::Key_Colon, {}, {186, 0}},
    {MIRTAZ_ROW,
     "Shift+colon key (*)",
     X + 40,
     0,
     XKB_KEY_asterisk,
     Qt::Key_Asterisk,
     Qt::ShiftModifier,
     {186, 1}},
    {MIRTAZ_ROW,
     "Shift+minus key (=)",
     X + 12,
     0,
     XKB_KEY_equal,
     Qt::Key_Equal,
     Qt::ShiftModifier,
     {189, 1}},
};

TEST(KeyboardLayout, TheUsersKeyboardKeepsThePhysicalKeys) {
    Check("us",
          {
              {MIRTAZ_ROW,
               "Shift+7 (&)",
               X + 8,
               0,
               XKB_KEY_ampersand,
               Qt::Key_Ampersand,
               Qt::ShiftModifier,
               {55, 1}},
              {MIRTAZ_ROW,
               "quote key",
               X + 40,
               0,
               XKB_KEY_apostrophe,
               Qt::Key_Apostrophe,
               {},
               {186, 0}},
              {MIRTAZ_ROW,
               "Shift+= (+)",
               X + 13,
               0,
               XKB_KEY_plus,
               Qt::Key_Plus,
               Qt::ShiftModifier,
               {222, 1}},
              {MIRTAZ_ROW, "Ctrl+L", X + 38, 0, XKB_KEY_l, Qt::Key_L, Qt::ControlModifier, {76, 2}},
              {MIRTAZ_ROW, "Esc", X + 1, 0, XKB_KEY_Escape, Qt::Key_Escape, {}, {27, 0}},
              {MIRTAZ_ROW,
               "pad 1, Num Lock on",
               X + 79,
               NumLock,
               XKB_KEY_KP_1,
               Qt::Key_1,
               Qt::KeypadModifier,
               {97, 0}},
              {MIRTAZ_ROW,
               "pad 1, Num Lock off",
               X + 79,
               0,
               XKB_KEY_KP_End,
               Qt::Key_End,
               Qt::KeypadModifier,
               {35, 0}},
          });
    Check("jp", JisKeys);
    Check("jp",
          {
              {MIRTAZ_ROW, "ro key", X + 89, 0, XKB_KEY_backslash, Qt::Key_Backslash, {}, {226, 0}},
              {MIRTAZ_ROW, "yen key", X + 124, 0, XKB_KEY_yen, Qt::Key_yen, {}, {220, 0}},
          });
}

// Where the user's layout is not known (Wayland tells a client none), the system's default stands
// for it: a JIS keyboard's keys that it names otherwise are mapped by their symbols, to the very
// keys the scan codes name.
TEST(KeyboardLayout, AJisKeyboardCheckedAgainstTheUsLayoutKeepsItsKeys) {
    Check("us", JisKeys);
    Check("us", {
                    {MIRTAZ_ROW,
                     "Shift+semicolon key (+)",
                     X + 39,
                     0,
                     XKB_KEY_plus,
                     Qt::Key_Plus,
                     Qt::ShiftModifier,
                     {187, 1}},
                    {MIRTAZ_ROW,
                     "caret key",
                     X + 13,
                     0,
                     XKB_KEY_asciicircum,
                     Qt::Key_AsciiCircum,
                     {},
                     {222, 0}},
                });
}

} // namespace
} // namespace mirtaz::qt
