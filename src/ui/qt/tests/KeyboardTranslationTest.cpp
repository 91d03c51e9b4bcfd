#include "KeyboardTranslation.h"
#include "ScanCodes.h"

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

struct Case {
    const char* Name;
    KeyFacts Facts;
    VirtualKey Expected;
};

TEST(KeyboardTranslation, PhysicalKeysGetTheirJisCodesWhateverTheLayoutTypes) {
    // Qt's key is what the layout typed; only the physical key counts.
    const std::vector<Case> cases = {
        {"7 with Shift (JIS apostrophe)",
         {X + 8, 0, 0, Qt::Key_Ampersand, Qt::ShiftModifier},
         {55, 1}},
        {"colon-asterisk key (US quote)", {X + 40, 0, 0, Qt::Key_Apostrophe, {}}, {186, 0}},
        {"semicolon-plus key", {X + 39, 0, 0, Qt::Key_Semicolon, Qt::ShiftModifier}, {187, 1}},
        {"minus-equals key", {X + 12, 0, 0, Qt::Key_Minus, {}}, {189, 0}},
        {"comma", {X + 51, 0, 0, Qt::Key_Comma, {}}, {188, 0}},
        {"full stop with Ctrl", {X + 52, 0, 0, Qt::Key_Period, Qt::ControlModifier}, {190, 2}},
        {"slash", {X + 53, 0, 0, Qt::Key_Slash, {}}, {191, 0}},
        {"0 of the main keyboard", {X + 11, 0, 0, Qt::Key_0, {}}, {48, 0}},
        {"9 of the main keyboard", {X + 10, 0, 0, Qt::Key_9, {}}, {57, 0}},
        {"Enter", {X + 28, 0, 0, Qt::Key_Return, {}}, {13, 0}},
        {"pad Enter with Shift", {X + 96, NumLock, 0, Qt::Key_Enter, Qt::ShiftModifier}, {13, 1}},
        {"Ctrl+L", {X + 38, 0, 0, Qt::Key_L, Qt::ControlModifier}, {76, 2}},
        {"Alt+Shift+Esc",
         {X + 1, 0, 0, Qt::Key_Escape, Qt::AltModifier | Qt::ShiftModifier},
         {27, 5}},
        {"Backspace", {X + 14, 0, 0, Qt::Key_Backspace, {}}, {8, 0}},
        {"Delete", {X + 111, 0, 0, Qt::Key_Delete, {}}, {46, 0}},
        {"Insert", {X + 110, 0, 0, Qt::Key_Insert, {}}, {45, 0}},
        {"Home", {X + 102, 0, 0, Qt::Key_Home, {}}, {36, 0}},
        {"Up", {X + 103, 0, 0, Qt::Key_Up, {}}, {38, 0}},
        {"Down", {X + 108, 0, 0, Qt::Key_Down, {}}, {40, 0}},
        {"Right", {X + 106, 0, 0, Qt::Key_Right, {}}, {39, 0}},
        {"F9", {X + 67, 0, 0, Qt::Key_F9, {}}, {120, 0}},
        {"Shift alone", {X + 42, 0, 0, Qt::Key_Shift, Qt::ShiftModifier}, {16, 1}},
        {"pad 1, Num Lock on", {X + 79, NumLock, 0, Qt::Key_1, Qt::KeypadModifier}, {97, 0}},
        {"pad 0, Num Lock on, Ctrl", {X + 82, NumLock, 0, Qt::Key_0, Qt::ControlModifier}, {96, 2}},
        {"pad 1, Num Lock off", {X + 79, 0, 0, Qt::Key_End, Qt::KeypadModifier}, {35, 0}},
        {"pad 0, Num Lock off", {X + 82, 0, 0, Qt::Key_Insert, {}}, {45, 0}},
        {"pad point, Num Lock on", {X + 83, NumLock, 0, Qt::Key_Period, {}}, {110, 0}},
        {"pad point, Num Lock off", {X + 83, 0, 0, Qt::Key_Delete, {}}, {46, 0}},
        {"pad 8, Num Lock off", {X + 72, 0, 0, Qt::Key_Up, {}}, {38, 0}},
        // Shift lifts Num Lock for the pad's digits, and the key comes without Shift.
        {"pad 7 with Shift, Num Lock on",
         {X + 71, NumLock, 0, Qt::Key_Home, Qt::ShiftModifier},
         {36, 0}},
        {"pad point with Shift, Num Lock on",
         {X + 83, NumLock, 0, Qt::Key_Delete, Qt::ShiftModifier},
         {46, 0}},
        {"pad 7 with Shift, Num Lock off",
         {X + 71, 0, 0, Qt::Key_Home, Qt::ShiftModifier},
         {36, 1}},
        {"pad minus with Shift", {X + 74, NumLock, 0, Qt::Key_Minus, Qt::ShiftModifier}, {109, 1}},
        {"pad plus with Ctrl", {X + 78, 0, 0, Qt::Key_Plus, Qt::ControlModifier}, {107, 2}},
        {"pad asterisk", {X + 55, 0, 0, Qt::Key_Asterisk, {}}, {106, 0}},
        {"pad slash", {X + 98, 0, 0, Qt::Key_Slash, {}}, {111, 0}},
        {"pad comma", {X + 121, 0, 0, Qt::Key_Comma, {}}, {108, 0}},
        {"pad Japanese comma", {X + 95, 0, 0, Qt::Key_Comma, {}}, {108, 0}},
        {"pad equals", {X + 117, 0, 0, Qt::Key_Equal, {}}, {146, 0}},
        {"Caps Lock state is no modifier", {X + 30, 0x2, 0, Qt::Key_A, {}}, {65, 0}},
        {"an unknown key", {X + 240, 0, 0, 0, {}}, {0, 0}},
        // Without scan codes, Qt's key and its keypad flag name the key.
        {"no scan: digit", {0, 0, 0, Qt::Key_5, {}}, {53, 0}},
        {"no scan: pad digit", {0, 0, 0, Qt::Key_5, Qt::KeypadModifier}, {101, 0}},
        {"no scan: pad minus with Ctrl",
         {0, 0, 0, Qt::Key_Minus, Qt::KeypadModifier | Qt::ControlModifier},
         {109, 2}},
        {"no scan: minus", {0, 0, 0, Qt::Key_Minus, {}}, {189, 0}},
        {"no scan: pad point", {0, 0, 0, Qt::Key_Period, Qt::KeypadModifier}, {110, 0}},
        {"no scan: pad Enter", {0, 0, 0, Qt::Key_Enter, Qt::KeypadModifier}, {13, 0}},
        {"no scan: colon", {0, 0, 0, Qt::Key_Colon, {}}, {186, 0}},
        {"no scan: Shift+7", {0, 0, 0, Qt::Key_7, Qt::ShiftModifier}, {55, 1}},
        {"no scan: Ctrl+R", {0, 0, 0, Qt::Key_R, Qt::ControlModifier}, {82, 2}},
        {"no scan: F12", {0, 0, 0, Qt::Key_F12, {}}, {123, 0}},
        {"no scan: unknown", {0, 0, 0, Qt::Key_Launch0, {}}, {0, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TranslateKey(c.Facts), c.Expected) << c.Name;
    }
}

} // namespace
} // namespace mirtaz::qt
