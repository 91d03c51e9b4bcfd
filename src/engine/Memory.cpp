// The memory register. It survives reset and lives until the program ends.
#include "engine/Calculator.h"
#include "notation/ValueWriter.h"

#include <cmath>

namespace mirtaz {

void Calculator::MemoryAddSub() {
    CommitEntry();
    if (ErrorShown()) {
        return;
    }
    if (state_.CurrentKey == KeyMemoryAdd) {
        state_.MemoryValue += state_.CurrentValue;
    } else {
        state_.MemoryValue -= state_.CurrentValue;
    }
    display_.lblMemory = state_.MemoryValue != 0 ? std::u16string(MemoryMark) : std::u16string();
}

void Calculator::MemoryRecall() {
    if (!std::isfinite(state_.MemoryValue)) {
        ShowError();
        return;
    }
    const DisplayState before = display_;
    ShowDisplay(GeneralDecimal(state_.MemoryValue));
    ReadDisplay();
    if (ErrorShown()) {
        display_.lblDisp = before.lblDisp; // a register too large to show leaves the display
        display_.lblDispToolTip = before.lblDispToolTip;
        return;
    }
    // The decimal text may have lost digits to the display width; compute with the register.
    state_.CurrentValue = state_.MemoryValue;
}

void Calculator::MemoryClear() {
    state_.MemoryValue = 0;
    display_.lblMemory.clear();
}

} // namespace mirtaz
