// The program's life: start-up, the keypad layout, shut-down.
#pragma once

#include <QPoint>

namespace mirtaz::ui {
class InstanceLock;
}

namespace mirtaz::qt {

class MainWindow;

// The window's whole start-up, the one way the program starts: the single-instance test,
// LoadSettings, LayoutKeys, the engine's start-up with the loaded values, and the window shown.
// False when another copy runs; then nothing has been read and no window is shown.
bool StartUp(MainWindow& window, ui::InstanceLock& instance);

// Places the 26 keys on their grid, gives them their tooltips, sizes the client area to the
// grid and moves the window to `savedTwips` (left, top), or onto a screen when that lies on none.
void LayoutKeys(MainWindow& window, QPoint savedTwips);

// Closes the About window and saves the settings.
void ShutDown(MainWindow& window);

} // namespace mirtaz::qt
