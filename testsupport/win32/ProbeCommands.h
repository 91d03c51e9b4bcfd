// The window probe's commands beyond reading texts and menus, each in a file of its own.
#pragma once

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <string>

namespace mirtaz::probe {

// Prints UTF-8 to standard output.
void Print(const std::wstring& text);

// One line per child window as assistive technologies see it: id, role (number), state (hex),
// name, value, description, default action; tab-separated.
bool PrintAccessible(HWND window);
// Does the default action of the child window with that id, as a screen reader's user would.
bool DoDefaultAction(HWND window, int id);
// For `seconds`, one line per event of the window's process that a screen reader hears:
// "alert" with the name of what raised it, "value" with the name and value of what changed.
bool PrintEvents(HWND window, double seconds);

// The window's client area (or the whole screen, for a null window) as read from the screen,
// written as a 24-bit bitmap file.
bool Capture(HWND window, const wchar_t* file);

} // namespace mirtaz::probe
