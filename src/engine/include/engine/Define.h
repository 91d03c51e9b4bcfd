// The calculator's state records and key numbering. One numbering of keys, the index 0..25 of
// the key table, serves the dispatcher, LastKey, the keyboard map and the key pictures alike.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace mirtaz {

// Texts of the display panel, each in one place.
inline constexpr std::u16string_view ErrorMark = u"E";
inline constexpr std::u16string_view MemoryMark = u"Ｍ";
inline constexpr std::u16string_view AddMark = u"＋";
inline constexpr std::u16string_view SubtractMark = u"－";
inline constexpr std::u16string_view MultiplyMark = u"×";
inline constexpr std::u16string_view DivideMark = u"÷";
inline constexpr std::u16string_view Base60Mark = u"60";
inline constexpr std::u16string_view Base12Mark = u"12";
inline constexpr std::u16string_view Base10Mark = u"10";
inline constexpr std::u16string_view DegreeMark = u"度";
inline constexpr std::u16string_view MinuteMark = u"分";
inline constexpr std::u16string_view SecondMark = u"秒";

struct CalcState {
    std::int16_t WindowTop = 0;     // main window top, twips, screen coordinates
    std::int16_t WindowLeft = 0;    // main window left, twips
    std::int16_t DisplaySystem = 0; // 60, 12 or 10
    std::int16_t PointPosition = 0; // 2 degree, 1 minute, 0 second
    std::int16_t CurrentKey = 0;    // key being processed
    std::int16_t LastKey = 0;       // last key processed; -1 before the first key
    double Accumulator = 0;         // left operand of the pending operation
    double CurrentValue = 0;        // the value that the display stands for, in units
    double MemoryValue = 0;         // the memory register
    std::int16_t UnitScale = 0;     // places of the lowest rank in one unit; 0 until SetNotation
};

// The display panel's texts and the notation menu's check marks, under the names of the
// window's labels and menu items. The window shows exactly this; it writes none of it.
// Initial values are the panel's design texts, seen only before start-up resets them.
struct DisplayState {
    std::u16string lblDisp = u"-123456789012345"; // entry being typed or last result
    std::u16string lblDispToolTip;                // the same text in full, not cut
    std::u16string lblErr{ErrorMark};             // "E" while an error stands
    bool lblErrVisible = true;
    std::u16string lblStatus{DivideMark};   // pending operator: "＋", "－", "×", "÷" or empty
    std::u16string lblMemory{MemoryMark};   // "Ｍ" while the memory register is not 0
    std::u16string lblMode{Base60Mark};     // base: "60", "12" or "10"
    std::u16string lblPosition{SecondMark}; // unit: "度", "分" or "秒"
    bool mnu60 = true;
    bool mnu12 = false;
    bool mnu10 = false;
    bool mnuDeg = false;
    bool mnuMin = false;
    bool mnuSec = true;
};

inline constexpr std::int16_t KeyCount = 26;

inline constexpr std::int16_t KeyToDecimal = 0;
inline constexpr std::int16_t KeyMemoryClear = 1;
inline constexpr std::int16_t Key7 = 2;
inline constexpr std::int16_t Key8 = 3;
inline constexpr std::int16_t Key9 = 4;
inline constexpr std::int16_t KeySign = 5;
inline constexpr std::int16_t KeyDivide = 6;
inline constexpr std::int16_t KeyBackspace = 7;
inline constexpr std::int16_t KeyMemoryRecall = 8;
inline constexpr std::int16_t Key4 = 9;
inline constexpr std::int16_t Key5 = 10;
inline constexpr std::int16_t Key6 = 11;
inline constexpr std::int16_t KeyMultiply = 12;
inline constexpr std::int16_t KeySubtract = 13;
inline constexpr std::int16_t KeyClear = 14;
inline constexpr std::int16_t KeyMemorySubtract = 15;
inline constexpr std::int16_t Key1 = 16;
inline constexpr std::int16_t Key2 = 17;
inline constexpr std::int16_t Key3 = 18;
inline constexpr std::int16_t KeyAdd = 19;
inline constexpr std::int16_t KeyEquals = 20;
inline constexpr std::int16_t KeyReset = 21;
inline constexpr std::int16_t KeyMemoryAdd = 22;
inline constexpr std::int16_t Key0 = 23;
inline constexpr std::int16_t KeySeparator = 24;
inline constexpr std::int16_t KeyPoint = 25;

} // namespace mirtaz
