// A calculator in its started state, and the stand-in services.
#pragma once

#include "FakeServices.h"
#include "engine/Calculator.h"
#include "ui/Services.h"

#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

namespace mirtaz::ui::testing {

// The calculator as the start-up sequence leaves it, in the given notation.
inline Calculator StartedCalculator(std::int16_t system, std::int16_t position) {
    Calculator calculator;
    calculator.StartUp(system, position);
    return calculator;
}

inline QString Caption(const Calculator& calculator) {
    return QString::fromStdU16String(calculator.Display().lblDisp);
}

} // namespace mirtaz::ui::testing
