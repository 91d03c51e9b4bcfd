// The guarded key dispatch. The rules of entry and evaluation depend on LastKey, so the exact
// moment at which it changes matters: after the key's operation, which may change CurrentKey.
#include "engine/Calculator.h"
#include "engine/KeyTable.h"

namespace mirtaz {

void Calculator::Press(std::int16_t key) {
    state_.CurrentKey = key;
    PressKey();
}

void Calculator::PressKey() {
    if (display_.lblErr != ErrorMark || state_.CurrentKey == KeyReset) {
        ExecuteKey();
    }
}

void Calculator::ExecuteKey() {
    switch (state_.CurrentKey) {
    case KeyToDecimal:
        ShowDecimal();
        break;
    case KeyMemoryClear:
        MemoryClear();
        break;
    case KeySign:
        ChangeSign();
        break;
    case KeyDivide:
    case KeyMultiply:
    case KeySubtract:
    case KeyAdd:
    case KeyEquals:
        OperatorKey();
        break;
    case KeyBackspace:
        Backspace();
        break;
    case KeyMemoryRecall:
        MemoryRecall();
        break;
    case KeyClear:
        ClearEntry();
        break;
    case KeyMemorySubtract:
    case KeyMemoryAdd:
        MemoryAddSub();
        break;
    case KeyReset:
        ResetAll();
        break;
    default:
        if (IsCharKey(state_.CurrentKey)) {
            EnterChar();
        }
        break;
    }
    if (state_.CurrentKey != KeyToDecimal) {
        state_.LastKey = state_.CurrentKey;
    }
}

} // namespace mirtaz
