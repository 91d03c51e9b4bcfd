// The memory register. It survives reset and lives until the program ends.
#include "engine/Calculator.h"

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

// Shown as "=" shows a result, in the current notation: a detour through a decimal text cut to
// the display width would show a value other than the one held (2'04'14.9999999 for 2'04'15).
void Calculator::MemoryRecall() {
    // A register the display cannot hold shows the error mark and changes nothing else.
    if (ShowValue(state_.MemoryValue)) {
        state_.CurrentValue = state_.MemoryValue;
    }
}

void Calculator::MemoryClear() {
    state_.MemoryValue = 0;
    display_.lblMemory.clear();
}

} // namespace mirtaz
