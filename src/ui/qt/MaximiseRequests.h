// Qt draws the title bars itself on Wayland compositors without server-side decorations (weston,
// GNOME), each with a maximise button that asks the compositor to maximise the window, although
// the program's windows have one size. A compositor that grants the request then holds the
// window to the maximised size (weston ends the program when its next frame is smaller), so each
// window takes such a request of its own back at once, before the compositor has answered it.
#pragma once

class QGuiApplication;

namespace mirtaz::qt {

// From now on, each maximise request that one of the program's windows makes itself is
// withdrawn as it is sent. Elsewhere than on Wayland, nothing to do: the title bars are the
// window manager's.
void WithdrawOwnMaximiseRequests(QGuiApplication& app);

} // namespace mirtaz::qt
