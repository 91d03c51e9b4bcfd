// Reading the entry, the four operations with equals, sign change, reset and the decimal view.
// One pending operator, held as the status mark; its left operand is the Accumulator.
#include "engine/Calculator.h"
#include "engine/KeyTable.h"
#include "notation/EntryReader.h"
#include "notation/ValueWriter.h"

namespace mirtaz {

void Calculator::CommitEntry() {
    if (IsCommitKey(state_.LastKey)) {
        ReadDisplay();
    }
}

void Calculator::ReadDisplay() {
    const double value = ParseNotation(display_.lblDisp, CurrentNotation());
    if (ShowValue(value)) {
        state_.CurrentValue = value;
    }
}

void Calculator::OperatorKey() {
    CommitEntry();
    if (!(IsOperatorKey(state_.LastKey) && state_.CurrentKey != KeyEquals)) {
        Evaluate();
    }
    if (ErrorShown()) {
        return;
    }
    switch (state_.CurrentKey) {
    case KeyDivide:
        display_.lblStatus = DivideMark;
        break;
    case KeyMultiply:
        display_.lblStatus = MultiplyMark;
        break;
    case KeySubtract:
        display_.lblStatus = SubtractMark;
        break;
    case KeyAdd:
        display_.lblStatus = AddMark;
        break;
    default:
        display_.lblStatus.clear();
        break;
    }
}

void Calculator::Evaluate() {
    if (ErrorShown()) {
        return; // an unreadable entry already raised the mark
    }
    const double a = state_.Accumulator;
    const double c = state_.CurrentValue;
    double result = c;
    const std::u16string& op = display_.lblStatus;
    if (op == AddMark) {
        result = a + c;
    } else if (op == SubtractMark) {
        result = a - c;
    } else if (op == MultiplyMark) {
        result = a * c;
    } else if (op == DivideMark) {
        if (c == 0) {
            ShowError();
            return;
        }
        result = a / c;
    }
    // A result that cannot be shown leaves the operands and the pending operator as they were.
    if (ShowValue(result)) {
        state_.CurrentValue = result;
        state_.Accumulator = result;
    }
}

void Calculator::ChangeSign() {
    CommitEntry();
    if (ErrorShown()) {
        return;
    }
    const double value = -1 * state_.CurrentValue;
    if (ShowValue(value)) {
        state_.CurrentValue = value;
    }
}

void Calculator::ResetAll() {
    state_.Accumulator = 0;
    ShowDisplay(u"0");
    display_.lblStatus.clear();
    display_.lblErr.clear();
    display_.lblErrVisible = false;
}

void Calculator::ShowDecimal() {
    CommitEntry();
    if (ErrorShown()) {
        return;
    }
    ShowDisplay(GeneralDecimal(state_.CurrentValue));
}

} // namespace mirtaz
