/*
 * Nothing to withdraw here: the window manager draws the title bar.
 */
#include "ui/MaximiseRequests.h"

namespace mirtaz::ui {

void WithdrawOwnMaximiseRequests(QGuiApplication&) {}

} // namespace mirtaz::ui
