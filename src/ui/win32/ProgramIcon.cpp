/*
 * Loads the program icon at the size asked; LR_SHARED leaves it to the system.
 */
#include "ProgramIcon.h"

#include "Resources.h"

namespace mirtaz::win32 {

HICON ProgramIcon(HINSTANCE instance, int size) {
    return static_cast<HICON>(
        LoadImageW(instance, MAKEINTRESOURCEW(MIRTAZ_ICON), IMAGE_ICON, size, size, LR_SHARED));
}

} // namespace mirtaz::win32
