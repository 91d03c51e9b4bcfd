// Bringing a window to the front on Wayland, where only the compositor may move the focus: the
// window asks through the activation protocol with a token, either one that a launcher gave (tied
// to the user's action there) or, without one, a token of the window's own tied to its latest
// input. Each compositor decides by its own rules whether the window then gets the focus or only
// asks for the user's attention.
#pragma once

#include <string>

class QWindow;

namespace mirtaz::qt {

// Asks the compositor to activate `window` with `token`, or with a token of its own when `token`
// is empty. Nothing where the compositor offers no activation protocol.
void RequestWaylandActivation(QWindow& window, const std::string& token);

} // namespace mirtaz::qt
