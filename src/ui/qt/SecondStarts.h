// A second start of the program while this user's copy runs. The second copy tells the running
// one where it was started and what its launcher gave it, over the single-instance lock; the
// running copy brings its main window to the front with the keyboard when the start was made on
// its desktop, and otherwise answers which display it is on, which the second copy says on
// standard error.
#pragma once

#include <string>

class QWidget;

namespace mirtaz::ui {
class SystemInstanceLock;
}

namespace mirtaz::qt {

// What the launcher left in the environment for the program's window to come to the front.
struct LaunchActivation {
    std::string Token;     // XDG_ACTIVATION_TOKEN
    std::string StartupId; // DESKTOP_STARTUP_ID
};

// Read before the application object exists: on X11 it takes the startup id out of the
// environment.
LaunchActivation LaunchedWith();

// This copy runs, its window shown: from now on each second start of this user's brings `window`
// to the front on its desktop, or is told where it is.
void AnswerSecondStarts(QWidget& window, ui::SystemInstanceLock& lock);

// The lock refused this copy: tells the running copy of this start, and writes on standard error
// where it runs when that is another display. Returns within a few seconds, whatever the running
// copy does, the program's exit status: 1 when the running copy is on another display, 0
// otherwise (its window came to the front, or it could not be asked).
int TellRunningCopy(ui::SystemInstanceLock& lock, const LaunchActivation& launch);

} // namespace mirtaz::qt
