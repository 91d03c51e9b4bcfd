// The requests to stop that reach the program from outside its windows, as signals: SIGTERM
// (the end of the user's session, `systemctl --user stop`, `kill`) and SIGHUP (the terminal it
// was started from closed). By default either would end the program on the spot, unsaved.
#pragma once

class QWidget;

namespace mirtaz::qt {

// From now on, SIGTERM and SIGHUP close `window` as its close box does (the session's
// shut-down) and then end the program, whatever other window or message is open. Once only.
void CloseOnStopSignals(QWidget& window);

} // namespace mirtaz::qt
