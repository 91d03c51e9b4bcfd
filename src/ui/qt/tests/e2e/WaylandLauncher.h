// A launcher as the Wayland tests need one: a window of its own that the user works in (it takes
// the keyboard focus), which asks the compositor for an activation token for each program it
// starts, as a terminal or an application launcher does.
#pragma once

struct wl_display;

// Shows a window titled `title` and prints "ready" once it has the keyboard focus; then each line
// on standard input asks for a token, printed as "token TOKEN" (a token that the compositor
// refused reads as it gave it). Ends with standard input.
int RunLauncher(wl_display* display, const char* title);
