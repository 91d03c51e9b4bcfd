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

class Calculator {
public:
    const CalcState& State() const { return state_; }
    const DisplayState& Display() const { return display_; }

    // --- What a shell may call ---

    // Presses key `key`: sets CurrentKey and calls PressKey(). Touches whatever the key does.
    void Press(std::int16_t key);
    // The guard: runs ExecuteKey() unless the error mark reads "E" and CurrentKey is not reset.
    void PressKey();
    void SetCurrentKey(std::int16_t key) { state_.CurrentKey = key; }

    // Completes the pending operation (an "=" press), stores the notation, recomputes UnitScale
    // and shows CurrentValue in it. Redisplays even while the error mark is shown.
    void SetNotation(std::int16_t system, std::int16_t position);
    // SetNotation with a new base, then the base check marks and lblMode.
    void SetDisplaySystem(std::int16_t system);
    // SetNotation with a new unit, then the unit check marks and lblPosition.
    void SetPointPosition(std::int16_t position);
    // Up arrow: second to minute, minute to degree; nothing in base 10.
    void PointUp();
    // Down arrow: degree to minute, minute to second; nothing in base 10.
    void PointDown();
    // Base check marks and lblMode from DisplaySystem.
    void ShowDisplaySystem();
    // Unit check marks and lblPosition from PointPosition.
    void ShowPointPosition();

    // Keyboard map: virtual-key code (0..255) and modifier bits (1 Shift, 2 Ctrl, 4 Alt) to a
    // key index, or -1. The five notation combinations run their operation and give -1.
    std::int16_t MapKey(std::int16_t vk, std::int16_t state);

    // Paste: narrows `text`, applies the paste replacements, reads it in the current notation
    // and shows it normalised. CurrentKey is untouched; LastKey too, except that a paste after
    // an operator or equals key sets it to -1 so that the next operator completes the operation.
    void Paste(std::u16string_view text);

    // Brings a fresh calculator into its started state in the settings' notation: stores the
    // notation, LastKey = -1, the base and unit indicators, then reset (the only key the design
    // error mark admits), memory clear and SetNotation. Afterwards LastKey is 20 and the display
    // shows 0 in that notation with no marks. The program, the tests and the benchmarks all
    // start through here.
    void StartUp(std::int16_t system, std::int16_t position);

    // Values read from the settings before start-up (window position, base, unit).
    void LoadWindowPosition(std::int16_t top, std::int16_t left);
    void LoadNotation(std::int16_t system, std::int16_t position);
    // Marks the keypad as freshly laid out: LastKey = -1 (done by the start-up layout).
    void ResetLastKey() { state_.LastKey = -1; }

    // The only way text reaches lblDisp: trims spaces, keeps the whole text as tooltip and
    // cuts the caption to 15 characters (16 when it begins with "-").
    void ShowDisplay(std::u16string_view text);

private:
    void ExecuteKey();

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
