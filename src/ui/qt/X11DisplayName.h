// The name of the X display that Qt's connection went to.
#pragma once

#include <string>

namespace mirtaz::qt {

// As Xlib names it, from what "-display" or DISPLAY said (":0.0", "host:10.0"); DISPLAY when Qt
// holds no Xlib display.
std::string X11DisplayName();

} // namespace mirtaz::qt
