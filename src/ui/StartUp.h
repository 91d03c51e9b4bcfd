// The program's life: start-up, the keypad layout, shut-down.
#pragma once

namespace mirtaz::ui {

class InstanceLock;
class MainWindow;

// The window's load: StartUp, then the reset and memory-clear presses and the loaded notation.
// False when another copy runs; then nothing has been read and the window must not be shown.
bool LoadMainWindow(MainWindow& window, InstanceLock& instance);

// The single-instance test, LoadSettings and LayoutKeys. False when another copy runs.
bool StartUp(MainWindow& window, InstanceLock& instance);

// Places the 26 keys on their grid, gives them their tooltips, sizes the client area to the
// grid, moves the window to the loaded position, sets LastKey to -1 and shows the loaded base
// and unit.
void LayoutKeys(MainWindow& window);

// Closes the About window and saves the settings.
void ShutDown(MainWindow& window);

} // namespace mirtaz::ui
