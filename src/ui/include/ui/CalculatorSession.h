// The program's run from start-up to shut-down, whatever the toolkit: it owns the Calculator,
// every input of the main window passes through it, and after each one it tells the shell what
// to show (ShellWindow). Nothing else writes a label, a tooltip of the panel, the error mark's
// visibility or a check mark.
#pragma once

#include "engine/Calculator.h"
#include "settings/Settings.h"
#include "ui/Menus.h"
#include "ui/Services.h"
#include "ui/ShellWindow.h"
#include "ui/SingleInstance.h"

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <utility>

namespace mirtaz::ui {

// The platform services the session's commands use; tests pass stand-ins.
struct SessionServices {
    ClipboardService& Clipboard;
    MessageService& Messages;
    ProgramLauncher& Launcher;
    SettingsFolders& Folders;
};

class CalculatorSession {
public:
    // The shell must outlive the session; it is not called before ShowState or StartUp.
    CalculatorSession(ShellWindow& shell, SessionServices services);

    // Read only: whoever changes the engine goes through the session, which then shows it.
    const Calculator& Engine() const { return calculator_; }

    // Shows everything the engine holds (the panel as designed, before start-up): each label's
    // caption, tooltip and visibility, the check marks, and the announcement.
    void ShowState();

    // The whole start-up: the single-instance test, LoadSettings, LayoutKeys (keys placed and
    // released, their tooltips, the client height then width, the window moved to the saved
    // position or onto a screen), the engine's start-up with the loaded values (reset, memory
    // clear, the loaded notation), and the window shown. False when another copy runs: then
    // nothing has been read and the shell has been told nothing.
    bool StartUp(InstanceLock& instance);

    // The whole shut-down, once however often it is asked: the About window closed (any error
    // ignored), the settings saved with the position of a window in its normal state.
    void ShutDown();
    // The desktop's session manager saves the session, at a checkpoint or as the session ends:
    // the settings are saved as at shut-down, and the program runs on, the About window open,
    // until it is closed or the session manager ends it. Nothing after a shut-down.
    void Checkpoint();

    // While a paste waits for the clipboard's owner, the shell goes on delivering the inputs
    // below and ShutDown. Each input then waits, and they act in their order once the paste has
    // ended, as if they had come after it. Esc instead cancels the paste: the display stays as it
    // was and nothing is said. A shut-down cancels the paste, drops the inputs that waited and
    // runs once the paste has ended.

    // A mouse button went down, or a double-click's second press came, on key `key`'s picture:
    // the key goes down and is pressed, unless it already shows pressed.
    void MousePress(std::int16_t key);
    // A mouse button came up, ending a press that began on a key picture: every key goes up.
    void MouseRelease();
    // A keyboard key went down (repeats included): MapKey, then the mapped key goes down and is
    // pressed.
    void KeyDown(std::int16_t virtualKey, std::int16_t modifiers);
    // Any keyboard key came up: every key goes up.
    void KeyUp();
    // Menu item `item` (one of MenuTree) was chosen, by mouse, access letter or shortcut.
    void Choose(const MenuItem& item);

private:
    template <typename Action> void Act(Action&& action) {
        action(calculator_);
        ShowState();
    }
    void PressKey(std::int16_t key);
    void ShowKeyDown(std::int16_t key);
    void ShowKeysUp();
    void LayoutKeys(const SavedSettings& saved);
    void Save();
    void Help();
    void Paste();
    // True when a paste is under way: `input` then waits for its end (unless a shut-down does).
    template <typename Input> bool HeldDuringPaste(Input&& input) {
        if (!pasting_) {
            return false;
        }
        if (!shutDownHeld_) {
            held_.emplace_back(std::forward<Input>(input));
        }
        return true;
    }

    ShellWindow& shell_;
    SessionServices services_;
    Calculator calculator_;
    std::array<bool, KeyCount> down_{};
    std::u16string announced_;
    bool shutDown_ = false;
    bool pasting_ = false;
    bool shutDownHeld_ = false;
    std::deque<std::function<void()>> held_;
};

} // namespace mirtaz::ui
