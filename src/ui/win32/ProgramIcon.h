// The application icon, which the program's file carries in every size.
#pragma once

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

namespace mirtaz::win32 {

// The icon drawn for `size` pixels square; shared, so never destroyed.
HICON ProgramIcon(HINSTANCE instance, int size);

} // namespace mirtaz::win32
