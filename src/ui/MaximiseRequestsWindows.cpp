#include "ui/MaximiseRequests.h"

namespace mirtaz::ui {

void WithdrawOwnMaximiseRequests(QWindow&) {}

} // namespace mirtaz::ui
