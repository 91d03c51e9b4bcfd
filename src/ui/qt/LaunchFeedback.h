// The launch feedback that an X11 desktop shows for a start with a startup id (a busy pointer, a
// "starting" entry in the task bar) until the started program says it is done. Qt says so when it
// maps the program's first window; a second start maps none.
#pragma once

#include <string_view>

class QWidget;

namespace mirtaz::qt {

// Sends the startup notification's "remove" message for `startupId` from `window`'s X connection
// to its screen: the start that carried the id is over. Nothing elsewhere than on X11.
void EndLaunchFeedback(QWidget& window, std::string_view startupId);

} // namespace mirtaz::qt
