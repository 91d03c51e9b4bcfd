// The main window keeps its one size and its place: a title bar drawn by Qt itself (on Wayland
// compositors without server-side decorations) offers a maximise button that the window cannot
// refuse, and a window manager's full-screen command (sway's, under Xwayland) resizes the window
// to the screen and may leave it at that size when the state is taken back.
#pragma once

class QWidget;

namespace mirtaz::qt {

// Returns `window` to its normal state each time it is maximised or made full screen, and to its
// fixed size and its place whenever the window system gives it another size while it is normal;
// minimising stays possible. A window system that gives the same other size twice in a row,
// refusing the window's own, has the last word.
void KeepNormalState(QWidget& window);

} // namespace mirtaz::qt
