/*
 * Checks TranslateKey row by row, turning the facts of one key event into a code and modifier
 * bits. When a row has a scan code, the physical key names the result and Qt's key is ignored
 * wherever the layout typed something else. The native Num Lock bit then decides between the pad's
 * digit codes and its navigation codes. When the scan code is 0, the result falls back to Qt's key
 * and its keypad flag. PrintTo lets a failing EXPECT_EQ show both VirtualKey values as numbers.
 */
#include "KeyboardTranslation.h"
#include "ScanCodes.h"
#include "TableRows.h"

#include <gtest/gtest.h>

#include <vector>

namespace mirtaz::qt {

// Failing rows print the codes.
void PrintTo(const VirtualKey& key, std::ostream* os) {
    *os << "{code " << key.Code << ", modifiers " << key.Modifiers << "}";
}

namespace {

using testing::NumLock;
using testing::X;

using mirtaz::testing::ForEachRow;

// One table row. Name labels the row for ForEachRow, Facts is the event, and Expected is the
// VirtualKey it must become.
struct Case {
    mirtaz::testing::RowSource Source;
    const char* Name;
    // The fields come in this order: scan code, native modifiers, keysym, Qt's key, Qt's
    // modifiers. Every row here gives keysym 0 and leaves the layout out, so TranslateKey works
    // from the scan code, the Num Lock bit and Qt's key alone.
    KeyFacts Facts;
    VirtualKey Expected;
};

// The rows fix the modifier bits: Shift gives 1, Ctrl gives 2, and Alt with Shift gives 5, so Alt
// adds 4. With Num Lock on, Shift on a pad digit key arrives as the navigation key without Shift.
// So pad 7 gives {36, 0}, the same as Home, while with Num Lock off the same key gives {36, 1}.
// Unknown keys give {0, 0} whether or not they have a scan code, and both pad comma keys share
// code 108.
TEST(KeyboardTranslation, PhysicalKeysGetTheirJisCodesWhateverTheLayoutTypes) {
    // Qt's key is what the layout typed; only the physical key counts.
    const std::vector<Case> cases = {
        {MIRTAZ_ROW,
         "7 with Shift (JIS apostrophe)",
         {X + 8, 0, 0, Qt::Key_Ampersand, Qt::ShiftModifier},
         {55, 1}},
        {MIRTAZ_ROW,
         "colon-asterisk key (US quote)",
         {X + 40, 0, 0, Qt::Key_Apostrophe, {}},
         {186, 0}},
        {MIRTAZ_ROW,
         "semicolon-plus key",
         {X + 39, 0, 0, Qt::Key_Semicolon, Qt::ShiftModifier},
         {187, 1}},
        {MIRTAZ_ROW, "minus-equals key", {X + 12, 0, 0, Qt::Key_Minus, {}}, {189, 0}},
        {MIRTAZ_ROW, "comma", {X + 51, 0, 0, Qt::Key_Comma, {}}, {188, 0}},
        {MIRTAZ_ROW,
         "full stop with Ctrl",
         {X + 52, 0, 0, Qt::Key_Period, Qt::ControlModifier},
         {190, 2}},
        {MIRTAZ_ROW, "slash", {X + 53, 0, 0, Qt::Key_Slash, {}}, {191, 0}},
        {MIRTAZ_ROW, "0 of the main keyboard", {X + 11, 0, 0, Qt::Key_0, {}}, {48, 0}},
        {MIRTAZ_ROW, "9 of the main keyboard", {X + 10, 0, 0, Qt::Key_9, {}}, {57, 0}},
        {MIRTAZ_ROW, "Enter", {X + 28, 0, 0, Qt::Key_Return, {}}, {13, 0}},
        {MIRTAZ_ROW,
         "pad Enter with Shift",
         {X + 96, NumLock, 0, Qt::Key_Enter, Qt::ShiftModifier},
         {13, 1}},
        {MIRTAZ_ROW, "Ctrl+L", {X + 38, 0, 0, Qt::Key_L, Qt::ControlModifier}, {76, 2}},
        {MIRTAZ_ROW,
         "Alt+Shift+Esc",
         {X + 1, 0, 0, Qt::Key_Escape, Qt::AltModifier | Qt::ShiftModifier},
         {27, 5}},
        {MIRTAZ_ROW, "Backspace", {X + 14, 0, 0, Qt::Key_Backspace, {}}, {8, 0}},
        {MIRTAZ_ROW, "Delete", {X + 111, 0, 0, Qt::Key_Delete, {}}, {46, 0}},
        {MIRTAZ_ROW, "Insert", {X + 110, 0, 0, Qt::Key_Insert, {}}, {45, 0}},
        {MIRTAZ_ROW, "Home", {X + 102, 0, 0, Qt::Key_Home, {}}, {36, 0}},
        {MIRTAZ_ROW, "Up", {X + 103, 0, 0, Qt::Key_Up, {}}, {38, 0}},
        {MIRTAZ_ROW, "Down", {X + 108, 0, 0, Qt::Key_Down, {}}, {40, 0}},
        {MIRTAZ_ROW, "Right", {X + 106, 0, 0, Qt::Key_Right, {}}, {39, 0}},
        {MIRTAZ_ROW, "F9", {X + 67, 0, 0, Qt::Key_F9, {}}, {120, 0}},
        {MIRTAZ_ROW, "Shift alone", {X + 42, 0, 0, Qt::Key_Shift, Qt::ShiftModifier}, {16, 1}},
        {MIRTAZ_ROW,
         "pad 1, Num Lock on",
         {X + 79, NumLock, 0, Qt::Key_1, Qt::KeypadModifier},
         {97, 0}},
        {MIRTAZ_ROW,
         "pad 0, Num Lock on, Ctrl",
         {X + 82, NumLock, 0, Qt::Key_0, Qt::ControlModifier},
         {96, 2}},
        {MIRTAZ_ROW,
         "pad 1, Num Lock off",
         {X + 79, 0, 0, Qt::Key_End, Qt::KeypadModifier},
         {35, 0}},
        {MIRTAZ_ROW, "pad 0, Num Lock off", {X + 82, 0, 0, Qt::Key_Insert, {}}, {45, 0}},
        {MIRTAZ_ROW, "pad point, Num Lock on", {X + 83, NumLock, 0, Qt::Key_Period, {}}, {110, 0}},
        {MIRTAZ_ROW, "pad point, Num Lock off", {X + 83, 0, 0, Qt::Key_Delete, {}}, {46, 0}},
        {MIRTAZ_ROW, "pad 8, Num Lock off", {X + 72, 0, 0, Qt::Key_Up, {}}, {38, 0}},
        // Shift lifts Num Lock for the pad's digits, and the key comes without Shift.
        {MIRTAZ_ROW,
         "pad 7 with Shift, Num Lock on",
         {X + 71, NumLock, 0, Qt::Key_Home, Qt::ShiftModifier},
         {36, 0}},
        {MIRTAZ_ROW,
         "pad point with Shift, Num Lock on",
         {X + 83, NumLock, 0, Qt::Key_Delete, Qt::ShiftModifier},
         {46, 0}},
        {MIRTAZ_ROW,
         "pad 7 with Shift, Num Lock off",
         {X + 71, 0, 0, Qt::Key_Home, Qt::ShiftModifier},
         {36, 1}},
        {MIRTAZ_ROW,
         "pad minus with Shift",
         {X + 74, NumLock, 0, Qt::Key_Minus, Qt::ShiftModifier},
         {109, 1}},
        {MIRTAZ_ROW,
         "pad plus with Ctrl",
         {X + 78, 0, 0, Qt::Key_Plus, Qt::ControlModifier},
         {107, 2}},
        {MIRTAZ_ROW, "pad asterisk", {X + 55, 0, 0, Qt::Key_Asterisk, {}}, {106, 0}},
        {MIRTAZ_ROW, "pad slash", {X + 98, 0, 0, Qt::Key_Slash, {}}, {111, 0}},
        {MIRTAZ_ROW, "pad comma", {X + 121, 0, 0, Qt::Key_Comma, {}}, {108, 0}},
        {MIRTAZ_ROW, "pad Japanese comma", {X + 95, 0, 0, Qt::Key_Comma, {}}, {108, 0}},
        {MIRTAZ_ROW, "pad equals", {X + 117, 0, 0, Qt::Key_Equal, {}}, {146, 0}},
        {MIRTAZ_ROW, "Caps Lock state is no modifier", {X + 30, 0x2, 0, Qt::Key_A, {}}, {65, 0}},
        {MIRTAZ_ROW, "an unknown key", {X + 240, 0, 0, 0, {}}, {0, 0}},
        // Without scan codes, Qt's key and its keypad flag name the key.
        {MIRTAZ_ROW, "no scan: digit", {0, 0, 0, Qt::Key_5, {}}, {53, 0}},
        {MIRTAZ_ROW, "no scan: pad digit", {0, 0, 0, Qt::Key_5, Qt::KeypadModifier}, {101, 0}},
        {MIRTAZ_ROW,
         "no scan: pad minus with Ctrl",
         {0, 0, 0, Qt::Key_Minus, Qt::KeypadModifier | Qt::ControlModifier},
         {109, 2}},
        {MIRTAZ_ROW, "no scan: minus", {0, 0, 0, Qt::Key_Minus, {}}, {189, 0}},
        {MIRTAZ_ROW, "no scan: pad point", {0, 0, 0, Qt::Key_Period, Qt::KeypadModifier}, {110, 0}},
        {MIRTAZ_ROW, "no scan: pad Enter", {0, 0, 0, Qt::Key_Enter, Qt::KeypadModifier}, {13, 0}},
        {MIRTAZ_ROW, "no scan: colon", {0, 0, 0, Qt::Key_Colon, {}}, {186, 0}},
        {MIRTAZ_ROW, "no scan: Shift+7", {0, 0, 0, Qt::Key_7, Qt::ShiftModifier}, {55, 1}},
        {MIRTAZ_ROW, "no scan: Ctrl+R", {0, 0, 0, Qt::Key_R, Qt::ControlModifier}, {82, 2}},
        {MIRTAZ_ROW, "no scan: F12", {0, 0, 0, Qt::Key_F12, {}}, {123, 0}},
        {MIRTAZ_ROW, "no scan: unknown", {0, 0, 0, Qt::Key_Launch0, {}}, {0, 0}},
    };
    // Each row runs on its own under its Name, and TranslateKey alone decides the result, with no
    // window involved.
    ForEachRow(
        cases, [](const Case& c) { return c.Name; },
        [](const Case& c) { EXPECT_EQ(TranslateKey(c.Facts), c.Expected); });
}

} // namespace
} // namespace mirtaz::qt
