// A second start hands over to the copy already running: its main window comes to the front.
#pragma once

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

namespace mirtaz::win32 {

// Brings the running copy's main window to the front, restored if minimised; `own` is this
// copy's window, which is passed over. The running copy may be still starting: its window is
// waited for a moment. False when none was found.
bool BringFirstCopyToFront(HWND own);

} // namespace mirtaz::win32
