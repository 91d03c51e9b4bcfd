// Whether some program owns the system clipboard, asked of the display server directly: on X11
// Qt gives the same empty answer for a clipboard that nobody owns and for an owner that did not
// answer in time, and only the first is an empty paste.
#pragma once

#include <optional>

namespace mirtaz::ui {

// True when a program owns the X11 CLIPBOARD selection, false when none does; nothing on other
// platforms, or when the program was built without the X11 client library.
std::optional<bool> X11ClipboardHasOwner();

} // namespace mirtaz::ui
