// The main window keeps its one size: a title bar drawn by Qt itself (on Wayland compositors
// without server-side decorations) offers a maximise button that the window cannot refuse.
#pragma once

class QWidget;

namespace mirtaz::qt {

// Returns `window` to its normal state each time it is maximised or made full screen; minimising
// stays possible.
void KeepNormalState(QWidget& window);

} // namespace mirtaz::qt
