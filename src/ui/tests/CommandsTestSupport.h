// Stand-ins for the platform services and a calculator in its started state.
#pragma once

#include "engine/Calculator.h"
#include "ui/Services.h"

#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

namespace mirtaz::ui::testing {

// Every message shown, in order.
class RecordingMessages final : public MessageService {
public:
    void Information(const QString& text) override { Shown << text; }
    QStringList Shown;
};

// A clipboard that another program holds: nothing can be written or read.
class FailingClipboard final : public ClipboardService {
public:
    bool PutText(const QString&) override { return false; }
    std::optional<QString> GetText() override { return std::nullopt; }
};

class RecordingLauncher final : public ProgramLauncher {
public:
    bool StartDetached(const QString& program, const QStringList& arguments) override {
        Started.emplace_back(program, arguments);
        return true;
    }
    std::vector<std::pair<QString, QStringList>> Started;
};

// The calculator as the start-up sequence leaves it, in the given notation.
inline Calculator StartedCalculator(std::int16_t system, std::int16_t position) {
    Calculator calculator;
    calculator.ResetLastKey();
    calculator.Press(KeyReset);
    calculator.Press(KeyMemoryClear);
    calculator.SetNotation(system, position);
    return calculator;
}

inline QString Caption(const Calculator& calculator) {
    return QString::fromStdU16String(calculator.Display().lblDisp);
}

} // namespace mirtaz::ui::testing
