/*
 * Turns key events into the JIS Windows virtual-key code of the physical key plus the keyboard
 * map's Shift, Ctrl and Alt bits. The QKeyEvent overload packs the event's native and Qt data with
 * the session layout into KeyFacts; TranslateKey takes TranslateNativeKey's answer when there is
 * one, otherwise Qt's key through VirtualKeyFromQtKey with every modifier. VirtualKeyFromEvdev
 * serves keys known by Linux input code, VirtualKeyFromSymbol keys known by the symbol they type.
 * Tables are constant and searched linearly, so the first matching row decides.
 */
#include "KeyboardTranslation.h"

#include "KeyboardLayout.h"

#include <QKeyEvent>

#include <algorithm>
#include <iterator>
#include <optional>

namespace mirtaz::qt {

namespace {

// A MainKeys row. Several physical keys share a code, such as both Shift keys (16) or both Enter
// keys (13), so the code cannot tell them apart.
struct EvdevKey {
    // The Linux input code, without the 8 that X11 and Wayland add to form the scan code.
    quint32 Evdev;
    std::int16_t Vk;
};

// Linux input codes (linux/input-event-codes.h) of the keys outside the numeric pad's digit
// block, with the code of the same physical key on a JIS keyboard under Windows.
constexpr EvdevKey MainKeys[] = {
    {1, 27}, // Esc
    {2, 49},    {3, 50},    {4, 51},    {5, 52},    {6, 53},    {7, 54},    {8, 55},
    {9, 56},    {10, 57},   {11, 48}, // 1..9, 0
    {12, 189},                        // - =
    {13, 222},                        // ^ ~
    {14, 8},                          // Backspace
    {15, 9},                          // Tab
    {16, 81},   {17, 87},   {18, 69},   {19, 82},   {20, 84},   {21, 89},   {22, 85},
    {23, 73},   {24, 79},   {25, 80}, // Q W E R T Y U I O P
    {26, 192},                        // @ `
    {27, 219},                        // [ {
    {28, 13},                         // Enter
    {29, 17},                         // left Ctrl
    {30, 65},   {31, 83},   {32, 68},   {33, 70},   {34, 71},   {35, 72},   {36, 74},
    {37, 75},   {38, 76}, // A S D F G H J K L
    {39, 187},            // ; +
    {40, 186},            // : *
    {41, 243},            // hankaku/zenkaku
    {42, 16},             // left Shift
    {43, 221},            // ] }
    {44, 90},   {45, 88},   {46, 67},   {47, 86},   {48, 66},   {49, 78},   {50, 77}, // Z..M
    {51, 188},                                                                        // , <
    {52, 190},                                                                        // . >
    {53, 191},                                                                        // / ?
    {54, 16},                                                                         // right Shift
    {55, 106},                                                                        // pad *
    {56, 18},                                                                         // left Alt
    {57, 32},                                                                         // Space
    {58, 20},                                                                         // Caps Lock
    {59, 112},  {60, 113},  {61, 114},  {62, 115},  {63, 116},  {64, 117},  {65, 118},
    {66, 119},  {67, 120},  {68, 121}, // F1..F10
    {69, 144},                         // Num Lock
    {70, 145},                         // Scroll Lock
    {74, 109},                         // pad -
    {78, 107},                         // pad +
    {86, 226},                         // the extra key of ISO keyboards
    {87, 122},  {88, 123},             // F11, F12
    {89, 226},                         // \ _ (ro)
    {92, 28},                          // henkan
    {93, 242},                         // katakana/hiragana
    {94, 29},                          // muhenkan
    {95, 108},                         // pad comma (Japanese)
    {96, 13},                          // pad Enter
    {97, 17},                          // right Ctrl
    {98, 111},                         // pad /
    {99, 44},                          // Print Screen
    {100, 18},                         // right Alt
    {102, 36},                         // Home
    {103, 38},                         // Up
    {104, 33},                         // Page Up
    {105, 37},                         // Left
    {106, 39},                         // Right
    {107, 35},                         // End
    {108, 40},                         // Down
    {109, 34},                         // Page Down
    {110, 45},                         // Insert
    {111, 46},                         // Delete
    {117, 146},                        // pad =
    {119, 19},                         // Pause
    {121, 108},                        // pad comma
    {124, 220},                        // yen |
    {125, 91},  {126, 92},             // Windows keys
    {127, 93},                         // menu key
    {183, 124}, {184, 125}, {185, 126}, {186, 127}, {187, 128}, {188, 129}, // F13..F18
    {189, 130}, {190, 131}, {191, 132}, {192, 133}, {193, 134}, {194, 135}, // F19..F24
};

// A numeric pad key whose code Num Lock chooses: with it the digits 96..105 and the point 110,
// without it movement codes, so evdev 83 gives 110 or 46 (Delete).
struct PadKey {
    quint32 Evdev;
    std::int16_t WithNumLock;
    std::int16_t WithoutNumLock;
};

// The numeric pad's keys that Num Lock switches between digits and movement.
constexpr PadKey PadKeys[] = {
    {71, 103, 36}, // 7 Home
    {72, 104, 38}, // 8 Up
    {73, 105, 33}, // 9 Page Up
    {75, 100, 37}, // 4 Left
    {76, 101, 12}, // 5 Clear
    {77, 102, 39}, // 6 Right
    {79, 97, 35},  // 1 End
    {80, 98, 40},  // 2 Down
    {81, 99, 34},  // 3 Page Down
    {82, 96, 45},  // 0 Insert
    {83, 110, 46}, // . Delete
};

// A Qt key and its JIS code; Key_Backtab, which Qt reports for Shift+Tab, shares Tab's 9.
struct QtKeyCode {
    int Key;
    std::int16_t Vk;
};

// Keys named by Qt that type no symbol.
constexpr QtKeyCode QtMainKeys[] = {
    {Qt::Key_Escape, 27},      {Qt::Key_Tab, 9},     {Qt::Key_Backtab, 9},   {Qt::Key_Backspace, 8},
    {Qt::Key_Return, 13},      {Qt::Key_Enter, 13},  {Qt::Key_Insert, 45},   {Qt::Key_Delete, 46},
    {Qt::Key_Pause, 19},       {Qt::Key_Print, 44},  {Qt::Key_Clear, 12},    {Qt::Key_Home, 36},
    {Qt::Key_End, 35},         {Qt::Key_Left, 37},   {Qt::Key_Up, 38},       {Qt::Key_Right, 39},
    {Qt::Key_Down, 40},        {Qt::Key_PageUp, 33}, {Qt::Key_PageDown, 34}, {Qt::Key_Shift, 16},
    {Qt::Key_Control, 17},     {Qt::Key_Alt, 18},    {Qt::Key_CapsLock, 20}, {Qt::Key_NumLock, 144},
    {Qt::Key_ScrollLock, 145}, {Qt::Key_Space, 32},
};

// A printable symbol with the key that types it on JIS; Key_Plus is Shift on 187, the ; + key,
// while Key_Semicolon is the same key unshifted.
struct QtSymbol {
    int Key;
    std::int16_t Vk;
    bool Shifted; // typed with Shift on the JIS layout
};

// The symbols of the JIS layout's main keys, with the key that types them.
constexpr QtSymbol JisSymbols[] = {
    {Qt::Key_Exclam, 49, true},      {Qt::Key_QuoteDbl, 50, true},
    {Qt::Key_NumberSign, 51, true},  {Qt::Key_Dollar, 52, true},
    {Qt::Key_Percent, 53, true},     {Qt::Key_Ampersand, 54, true},
    {Qt::Key_Apostrophe, 55, true},  {Qt::Key_ParenLeft, 56, true},
    {Qt::Key_ParenRight, 57, true},  {Qt::Key_Colon, 186, false},
    {Qt::Key_Asterisk, 186, true},   {Qt::Key_Semicolon, 187, false},
    {Qt::Key_Plus, 187, true},       {Qt::Key_Comma, 188, false},
    {Qt::Key_Less, 188, true},       {Qt::Key_Minus, 189, false},
    {Qt::Key_Equal, 189, true},      {Qt::Key_Period, 190, false},
    {Qt::Key_Greater, 190, true},    {Qt::Key_Slash, 191, false},
    {Qt::Key_Question, 191, true},   {Qt::Key_At, 192, false},
    {Qt::Key_QuoteLeft, 192, true},  {Qt::Key_BracketLeft, 219, false},
    {Qt::Key_BraceLeft, 219, true},  {Qt::Key_yen, 220, false},
    {Qt::Key_Bar, 220, true},        {Qt::Key_BracketRight, 221, false},
    {Qt::Key_BraceRight, 221, true}, {Qt::Key_AsciiCircum, 222, false},
    {Qt::Key_AsciiTilde, 222, true}, {Qt::Key_Backslash, 226, false},
    {Qt::Key_Underscore, 226, true},
};

// Used only with KeypadModifier, where Key_Plus means the pad key (107) rather than the main-row
// key (187); Key_Enter gives 13, as the main Enter does.
constexpr QtKeyCode QtPadKeys[] = {
    {Qt::Key_Asterisk, 106}, {Qt::Key_Plus, 107},  {Qt::Key_Comma, 108}, {Qt::Key_Minus, 109},
    {Qt::Key_Period, 110},   {Qt::Key_Slash, 111}, {Qt::Key_Equal, 146}, {Qt::Key_Enter, 13},
};

// Returns a pointer to the first row that satisfies `match`, or nullptr when none does.
template <typename Table, typename Match> const auto* Find(const Table& table, Match match) {
    const auto found = std::find_if(std::begin(table), std::end(table), match);
    return found == std::end(table) ? nullptr : &*found;
}

} // namespace

// Meta and Keypad flags are dropped; Shift with Ctrl gives ShiftBit | CtrlBit.
std::int16_t ModifierBits(Qt::KeyboardModifiers modifiers) {
    std::int16_t bits = 0;
    if (modifiers.testFlag(Qt::ShiftModifier)) {
        bits |= ShiftBit;
    }
    if (modifiers.testFlag(Qt::ControlModifier)) {
        bits |= CtrlBit;
    }
    if (modifiers.testFlag(Qt::AltModifier)) {
        bits |= AltBit;
    }
    return bits;
}

// True for evdev 71..73, 75..77 and 79..83; the pad's -, + and * (74, 78, 55) are in MainKeys and
// keep one code.
bool IsNumLockPadKey(quint32 evdev) {
    return Find(PadKeys, [&](const PadKey& k) { return k.Evdev == evdev; }) != nullptr;
}

std::int16_t VirtualKeyFromEvdev(quint32 evdev, bool numLock) {
    // Pad keys are checked first, as Num Lock picks their code: evdev 76 gives 101 with it and 12
    // (Clear) without.
    if (const auto* pad = Find(PadKeys, [&](const PadKey& k) { return k.Evdev == evdev; })) {
        return numLock ? pad->WithNumLock : pad->WithoutNumLock;
    }
    // Codes in neither table, such as 120, give 0.
    const auto* key = Find(MainKeys, [&](const EvdevKey& k) { return k.Evdev == evdev; });
    return key ? key->Vk : 0;
}

std::int16_t VirtualKeyFromQtKey(int qtKey, bool keypad) {
    // Qt's digit keys are contiguous, so Key_7 gives 48 + 7 = 55 on the main row and 96 + 7 = 103
    // on the pad.
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) {
        return static_cast<std::int16_t>((keypad ? 96 : 48) + (qtKey - Qt::Key_0));
    }
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) {
        return static_cast<std::int16_t>(65 + (qtKey - Qt::Key_A));
    }
    // Key_F13 gives 112 + 12 = 124, the code MainKeys gives evdev 183.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) {
        return static_cast<std::int16_t>(112 + (qtKey - Qt::Key_F1));
    }
    // The pad table comes before JisSymbols because both list Key_Plus, Key_Minus and others; only
    // the keypad flag decides between them.
    if (keypad) {
        if (const auto* pad = Find(QtPadKeys, [&](const QtKeyCode& k) { return k.Key == qtKey; })) {
            return pad->Vk;
        }
    }
    // Only the symbol's key code; its Shift state is dropped here and kept by
    // VirtualKeyFromSymbol.
    if (const auto* symbol = Find(JisSymbols, [&](const QtSymbol& k) { return k.Key == qtKey; })) {
        return symbol->Vk;
    }
    // Non-printing keys last; a key listed nowhere, such as Key_Meta, gives 0.
    const auto* key = Find(QtMainKeys, [&](const QtKeyCode& k) { return k.Key == qtKey; });
    return key ? key->Vk : 0;
}

VirtualKey VirtualKeyFromSymbol(int qtKey, Qt::KeyboardModifiers modifiers) {
    const std::int16_t bits = ModifierBits(modifiers);
    const bool keypad = modifiers.testFlag(Qt::KeypadModifier);
    // The event's Shift is cleared because the symbol alone decides whether JIS needs Shift; Ctrl
    // and Alt pass through.
    const std::int16_t withoutShift = static_cast<std::int16_t>(bits & ~ShiftBit);
    // Main-row digits are unshifted keys: Key_7 with Shift and Ctrl gives {55, CtrlBit}.
    if (!keypad && qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) {
        return {VirtualKeyFromQtKey(qtKey, false), withoutShift};
    }
    if (!keypad) {
        // Key_Asterisk without the pad flag gives {186, ShiftBit} even with no Shift held, as JIS
        // types * with Shift on the : key.
        if (const auto* symbol =
                Find(JisSymbols, [&](const QtSymbol& k) { return k.Key == qtKey; })) {
            return {symbol->Vk,
                    static_cast<std::int16_t>(withoutShift | (symbol->Shifted ? ShiftBit : 0))};
        }
    }
    // Pad, letter, function and non-printing keys keep every modifier bit, Shift included; pad *
    // with Shift gives {106, ShiftBit}.
    return {VirtualKeyFromQtKey(qtKey, keypad), bits};
}

VirtualKey TranslateKey(const KeyFacts& facts) {
    // The platform's own reading of the key, when there is one, is taken unchanged.
    if (const std::optional<VirtualKey> native = TranslateNativeKey(facts)) {
        return *native;
    }
    // Otherwise Qt's key with all modifiers: Shift+8 reported as Key_ParenLeft gives {56,
    // ShiftBit}.
    return {VirtualKeyFromQtKey(facts.QtKey, facts.Modifiers.testFlag(Qt::KeypadModifier)),
            ModifierBits(facts.Modifiers)};
}

// The session layout is compiled on the first call to SessionKeyboardLayout and shared by later
// events.
VirtualKey TranslateKey(const QKeyEvent& event) {
    return TranslateKey(KeyFacts{event.nativeScanCode(), event.nativeModifiers(),
                                 event.nativeVirtualKey(), event.key(), event.modifiers(),
                                 SessionKeyboardLayout()});
}

} // namespace mirtaz::qt
