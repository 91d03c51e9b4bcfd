#include "ui/CalculatorSession.h"

#include "engine/KeyTable.h"
#include "ui/Accessible.h"
#include "ui/EditCommands.h"
#include "ui/HelpCommand.h"
#include "ui/KeyFaces.h"
#include "ui/KeypadLayout.h"
#include "ui/Panel.h"
#include "ui/Placement.h"

namespace mirtaz::ui {

namespace {

// The virtual-key code of Esc, which cancels a paste under way.
constexpr std::int16_t EscapeKey = 27;

// The four settings pass between the settings file and the engine by name: a field of one
// record never lands in another of the same type.
StartSettings Loaded(const SavedSettings& saved) {
    return {.WindowTop = saved.WindowTop,
            .WindowLeft = saved.WindowLeft,
            .DisplaySystem = saved.DisplaySystem,
            .PointPosition = saved.PointPosition};
}

SavedSettings ToSave(const CalcState& state) {
    return {.WindowTop = state.WindowTop,
            .WindowLeft = state.WindowLeft,
            .DisplaySystem = state.DisplaySystem,
            .PointPosition = state.PointPosition};
}

} // namespace

CalculatorSession::CalculatorSession(ShellWindow& shell, SessionServices services)
    : shell_(shell), services_(services) {}

void CalculatorSession::ShowState() {
    const DisplayState& display = calculator_.Display();
    for (const LabelDesign& label : PanelLabels) {
        shell_.ShowCaption(label, display.*label.Caption);
        if (label.ToolTip != nullptr) {
            shell_.ShowToolTip(label, display.*label.ToolTip);
        }
        if (label.Visible != nullptr) {
            shell_.ShowLabel(label, display.*label.Visible);
        }
    }
    for (const MenuItem& item : MenuTree) {
        if (item.CheckedBy != nullptr) {
            shell_.ShowCheckMark(item, display.*item.CheckedBy);
        }
    }
}

bool CalculatorSession::StartUp(InstanceLock& instance) {
    if (!instance.Acquire()) {
        return false;
    }
    const SavedSettings saved = LoadSettings(services_.Folders);
    LayoutKeys(saved);
    // Nothing is announced before the window shows: the screen reader then reads it whole.
    calculator_.StartUp(Loaded(saved));
    ShowState();
    shell_.ShowWindow();
    return true;
}

void CalculatorSession::LayoutKeys(const SavedSettings& saved) {
    for (std::int16_t key = 0; key < KeyCount; ++key) {
        shell_.PlaceKey(key, KeyPlace(key));
        down_[static_cast<std::size_t>(key)] = false;
    }
    for (std::int16_t key = 0; key < KeyCount; ++key) {
        shell_.SetKeyToolTip(key, FaceOf(key).ToolTip);
    }
    const TwipsSize client = LaidOutClientSize();
    shell_.SetClientHeight(client.Height);
    shell_.SetClientWidth(client.Width);
    const PixelPoint position{TwipsToPixels(saved.WindowLeft), TwipsToPixels(saved.WindowTop)};
    const PixelRect frame = shell_.Frame().Outer;
    shell_.MoveWindow(OnSomeScreen(position, {frame.Width, frame.Height}, shell_.Screens()));
}

void CalculatorSession::ShutDown() {
    if (pasting_) {
        shutDownHeld_ = true;
        held_.clear();
        services_.Clipboard.CancelGetText();
        return;
    }
    if (shutDown_) {
        return;
    }
    shutDown_ = true;
    // Errors while closing the About window are of no consequence here.
    try {
        shell_.CloseAbout();
    } catch (...) {
    }
    Save();
}

void CalculatorSession::Checkpoint() {
    if (!shutDown_) {
        Save();
    }
}

void CalculatorSession::Save() {
    SaveSettings(services_.Folders, ToSave(calculator_.State()),
                 NormalWindowPosition(shell_.Frame()));
}

void CalculatorSession::ShowKeyDown(std::int16_t key) {
    down_.at(static_cast<std::size_t>(key)) = true;
    shell_.ShowKeyDown(key);
}

void CalculatorSession::ShowKeysUp() {
    down_.fill(false);
    shell_.ShowKeysUp();
}

void CalculatorSession::PressKey(std::int16_t key, Echo echo) {
    ShowKeyDown(key);
    Act([key](Calculator& calculator) { calculator.Press(key); }, echo);
}

void CalculatorSession::MousePress(std::int16_t key) {
    if (HeldDuringPaste([this, key] { MousePress(key); })) {
        return;
    }
    // A pressed picture ignores presses until the release.
    if (key < 0 || key >= KeyCount || down_[static_cast<std::size_t>(key)]) {
        return;
    }
    PressKey(key);
}

void CalculatorSession::MouseRelease() {
    if (HeldDuringPaste([this] { MouseRelease(); })) {
        return;
    }
    ShowKeysUp();
}

void CalculatorSession::KeyDown(std::int16_t virtualKey, std::int16_t modifiers) {
    if (pasting_ && virtualKey == EscapeKey) {
        services_.Clipboard.CancelGetText();
        return;
    }
    if (HeldDuringPaste([this, virtualKey, modifiers] { KeyDown(virtualKey, modifiers); })) {
        return;
    }
    std::int16_t key = -1;
    // The map runs the notation combinations itself.
    Act([&](Calculator& calculator) { key = calculator.MapKey(virtualKey, modifiers); });
    if (key >= 0) {
        // The screen reader has echoed the key; the character it enters is not said again.
        PressKey(key, IsCharKey(key) ? Echo::TypedCharacter : Echo::None);
    }
}

void CalculatorSession::KeyUp() {
    if (HeldDuringPaste([this] { KeyUp(); })) {
        return;
    }
    ShowKeysUp();
}

void CalculatorSession::Choose(const MenuItem& item) {
    if (HeldDuringPaste([this, &item] { Choose(item); })) {
        return;
    }
    switch (item.Command) {
    case MenuCommand::OpenMenu:
        break;
    case MenuCommand::Copy:
        CopyDisplay(calculator_, services_.Clipboard, services_.Messages);
        break;
    case MenuCommand::Paste:
        Paste();
        break;
    case MenuCommand::SetDisplaySystem:
        Act([&item](Calculator& calculator) { calculator.SetDisplaySystem(item.Argument); });
        break;
    case MenuCommand::SetPointPosition:
        Act([&item](Calculator& calculator) { calculator.SetPointPosition(item.Argument); });
        break;
    case MenuCommand::Help:
        Help();
        break;
    case MenuCommand::About:
        shell_.OpenAbout();
        break;
    }
}

void CalculatorSession::Paste() {
    pasting_ = true;
    shell_.ShowPasting(true);
    Act([this](Calculator& calculator) {
        PasteClipboard(calculator, services_.Clipboard, services_.Messages);
    });
    shell_.ShowPasting(false);
    pasting_ = false;
    if (shutDownHeld_) {
        ShutDown();
        return;
    }
    // An input that waited may paste again; the inputs that wait for that paste then join the
    // queue behind the ones still waiting, and that paste runs them all.
    while (!held_.empty()) {
        const std::function<void()> input = std::move(held_.front());
        held_.pop_front();
        input();
    }
}

void CalculatorSession::Help() {
    const HelpViewer viewer = PlatformHelpViewer(services_.Folders.ProgramFolder());
    // Nothing is reported when the viewer cannot be started; a missing file is its concern.
    services_.Launcher.StartDetached(viewer.Program, {viewer.File});
    shell_.CloseAbout();
}

} // namespace mirtaz::ui
