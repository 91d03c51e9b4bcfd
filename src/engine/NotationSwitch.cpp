// Changing base and unit. A change first completes the pending operation (an "=" press), then
// shows the same CurrentValue in the new notation: a new base shows the same quantity, a new
// unit reads the same number in that unit.
#include "engine/Calculator.h"

namespace mirtaz {

namespace {

// A notation setting, its indicator text and its menu item's check mark.
struct NotationChoice {
    std::int16_t Value;
    std::u16string_view Mark;
    bool DisplayState::*Check;
};

constexpr NotationChoice BaseChoices[] = {
    {10, Base10Mark, &DisplayState::mnu10},
    {12, Base12Mark, &DisplayState::mnu12},
    {60, Base60Mark, &DisplayState::mnu60},
};

constexpr NotationChoice UnitChoices[] = {
    {2, DegreeMark, &DisplayState::mnuDeg},
    {1, MinuteMark, &DisplayState::mnuMin},
    {0, SecondMark, &DisplayState::mnuSec},
};

} // namespace

void Calculator::SetNotation(std::int16_t system, std::int16_t position) {
    Press(KeyEquals);
    state_.DisplaySystem = system;
    state_.PointPosition = position;
    state_.UnitScale = UnitScaleOf(system, position);
    ShowValue(state_.CurrentValue); // even while the error mark is shown
}

void Calculator::SetDisplaySystem(std::int16_t system) {
    SetNotation(system, state_.PointPosition);
    ShowDisplaySystem();
}

void Calculator::SetPointPosition(std::int16_t position) {
    SetNotation(state_.DisplaySystem, position);
    ShowPointPosition();
}

void Calculator::PointUp() {
    if (state_.DisplaySystem == 10) {
        return;
    }
    if (state_.PointPosition == 1) {
        SetPointPosition(2);
    } else if (state_.PointPosition == 0) {
        SetPointPosition(1);
    }
}

void Calculator::PointDown() {
    if (state_.DisplaySystem == 10) {
        return;
    }
    if (state_.PointPosition == 2) {
        SetPointPosition(1);
    } else if (state_.PointPosition == 1) {
        SetPointPosition(0);
    }
}

void Calculator::ShowDisplaySystem() {
    for (const auto& choice : BaseChoices) {
        const bool chosen = state_.DisplaySystem == choice.Value;
        display_.*choice.Check = chosen;
        if (chosen) {
            display_.lblMode = choice.Mark;
        }
    }
}

void Calculator::ShowPointPosition() {
    for (const auto& choice : UnitChoices) {
        const bool chosen = state_.PointPosition == choice.Value;
        display_.*choice.Check = chosen;
        if (chosen) {
            display_.lblPosition = choice.Mark;
        }
    }
}

} // namespace mirtaz
