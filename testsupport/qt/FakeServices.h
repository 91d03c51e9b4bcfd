// Stand-ins for the platform services: they record what the window asked of them.
#pragma once

#include "Services.h"
#include "ui/SingleInstance.h"

#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

namespace mirtaz::qt::testing {

// Every message shown, in order.
class RecordingMessages final : public MessageService {
public:
    void Information(const QString& text) override { Shown << text; }
    QStringList Shown;
};

// A private clipboard that always works.
class RecordingClipboard final : public ClipboardService {
public:
    bool PutText(const QString& text) override {
        Text = text;
        return true;
    }
    std::optional<QString> GetText() override { return Text; }
    QString Text;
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

// The single-instance test answered in advance: alone, or another copy running.
class FakeInstance final : public ui::InstanceLock {
public:
    explicit FakeInstance(bool alone = true) : alone_(alone) {}
    bool Acquire() override { return alone_; }

private:
    bool alone_;
};

} // namespace mirtaz::qt::testing
