// The calculator engine: owns CalcState and DisplayState and works every key, the notation
// changes, the keyboard map and the paste. It knows nothing of windows; a shell presses keys,
// calls the notation and paste operations, and afterwards shows Display().
#pragma once

#include "engine/Define.h"
#include "notation/Notation.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace mirtaz {

// The modifier bits of the keyboard map's state (MapKey): Shift 1, Ctrl 2, Alt 4.
inline constexpr std::int16_t ShiftBit = 1;
inline constexpr std::int16_t CtrlBit = 2;
inline constexpr std::int16_t AltBit = 4;

// The values a shell loaded from the settings before start-up.
struct StartSettings {
    std::int16_t WindowTop = 0;      // twips
    std::int16_t WindowLeft = 0;     // twips
    std::int16_t DisplaySystem = 60; // 60, 12 or 10
    std::int16_t PointPosition = 0;  // 2 degree, 1 minute, 0 second
};

class Calculator {
public:
    // What the shell shows after every call: the state and the display panel's texts.
    const CalcState& State() const { return state_; }
    const DisplayState& Display() const { return display_; }

    // Brings a fresh calculator into its started state, once, after the keypad is laid out:
    // stores the loaded values, LastKey = -1, the base and unit indicators, then reset (the
    // only key the design error mark admits), memory clear and the loaded notation applied.
    // Afterwards LastKey is 20 and the display shows 0 in that notation with no marks.
    void StartUp(const StartSettings& loaded);

    // Presses key `key` (0..25) as a mouse or keyboard press does: CurrentKey, then the guard,
    // which refuses every key but reset while the error mark reads "E". Touches whatever the
    // key does.
    void Press(std::int16_t key);

    // Keyboard map: virtual-key code (0..255) and modifier bits (ShiftBit | CtrlBit | AltBit) to
    // a key index, or -1. The five notation combinations run their operation and give -1.
    std::int16_t MapKey(std::int16_t vk, std::int16_t state);

    // Paste: narrows `text`, applies the paste replacements, reads it in the current notation
    // and shows it normalised. CurrentKey is untouched; LastKey too, except that a paste after
    // an operator or equals key sets it to -1 so that the next operator completes the operation.
    // The text is taken and cleaned where it lies: a pasted text may be a hundred megabytes.
    void Paste(std::u16string text);

    // The notation commands. Each completes the pending operation (an "=" press), stores the
    // new base or unit, recomputes UnitScale and shows CurrentValue in it, then updates the
    // check marks and indicator; they redisplay even while the error mark is shown.
    void SetDisplaySystem(std::int16_t system);
    void SetPointPosition(std::int16_t position);
    // Up arrow: second to minute, minute to degree; nothing in base 10.
    void PointUp();
    // Down arrow: degree to minute, minute to second; nothing in base 10.
    void PointDown();

private:
    // The guard: runs ExecuteKey() unless the error mark reads "E" and CurrentKey is not reset.
    void PressKey();
    void ExecuteKey();

    void SetNotation(std::int16_t system, std::int16_t position);
    // Base check marks and lblMode from DisplaySystem.
    void ShowDisplaySystem();
    // Unit check marks and lblPosition from PointPosition.
    void ShowPointPosition();

    // The only way text reaches lblDisp: trims spaces, keeps the whole text as tooltip and
    // cuts the caption to 15 characters (16 when it begins with "-").
    void ShowDisplay(std::u16string_view text);

    // Number entry
    void EnterChar();
    void Backspace();
    void ClearEntry();

    // Operations and results
    void CommitEntry();
    void ReadDisplay();
    void OperatorKey();
    void Evaluate();
    void ChangeSign();
    void ResetAll();
    void ShowDecimal();

    // Memory register
    void MemoryAddSub();
    void MemoryRecall();
    void MemoryClear();

    // Shows `value` in the current notation and returns true; when its text would lose a
    // character before the point, or the value is not finite, shows the error mark instead,
    // keeps the display text and returns false.
    bool ShowValue(double value);
    void ShowError();
    bool ErrorShown() const { return !display_.lblErr.empty(); }
    Notation CurrentNotation() const;

    CalcState state_;
    DisplayState display_;
};

} // namespace mirtaz
