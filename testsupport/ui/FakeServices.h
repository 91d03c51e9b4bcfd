// Stand-ins for the platform services: they record what the window layer asked of them.
#pragma once

#include "ui/Services.h"
#include "ui/SingleInstance.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace mirtaz::ui::testing {

// Every message shown, in order.
class RecordingMessages final : public MessageService {
public:
    void Information(std::u16string_view text) override { Shown.emplace_back(text); }
    std::vector<std::u16string> Shown;
};

// A private clipboard that always works.
class RecordingClipboard final : public ClipboardService {
public:
    bool PutText(std::u16string_view text) override {
        Text = text;
        return true;
    }
    ClipboardText GetText() override { return {ClipboardText::Result::Text, Text}; }
    std::u16string Text;
};

// A clipboard whose owner answers as told: `Read` is what reading gives, and writing works
// when `Writable`. By default, one that another program holds.
class ScriptedClipboard final : public ClipboardService {
public:
    bool PutText(std::u16string_view text) override {
        Put.emplace_back(text);
        return Writable;
    }
    ClipboardText GetText() override { return Read; }
    ClipboardText Read{ClipboardText::Result::NotDelivered, {}};
    bool Writable = false;
    std::vector<std::u16string> Put;
};

class RecordingLauncher final : public ProgramLauncher {
public:
    bool StartDetached(const std::filesystem::path& program,
                       const std::vector<std::filesystem::path>& arguments) override {
        Started.emplace_back(program, arguments);
        return true;
    }
    std::vector<std::pair<std::filesystem::path, std::vector<std::filesystem::path>>> Started;
};

// The single-instance test answered in advance: alone, or another copy running.
class FakeInstance final : public InstanceLock {
public:
    explicit FakeInstance(bool alone = true) : alone_(alone) {}
    bool Acquire() override { return alone_; }

private:
    bool alone_;
};

} // namespace mirtaz::ui::testing
