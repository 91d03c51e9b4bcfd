// Qt draws the title bar itself on Wayland compositors without server-side decorations (weston,
// GNOME), and its maximise button asks the compositor to maximise the window, which has one
// size. A compositor that grants the request then holds the window to the maximised size (weston
// ends the program when its next frame is smaller), so the window takes such a request of its
// own back at once, before the compositor has answered it.
#pragma once

class QWindow;

namespace mirtaz::ui {

// From now on, each maximise request that `window` makes itself is withdrawn as it is sent.
// Elsewhere than on Wayland, nothing to do: the title bar is the window manager's.
void WithdrawOwnMaximiseRequests(QWindow& window);

} // namespace mirtaz::ui
