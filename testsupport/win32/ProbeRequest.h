// What the window probe hands to its reader inside the program it probes: the window to read
// and the file that the reader writes its lines to (UTF-8).
#pragma once

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

namespace mirtaz::probe {

struct Request {
    HWND Window;
    wchar_t Output[MAX_PATH];
};

// The reader's exports, each a thread procedure taking a Request.
inline constexpr char ReadMenuExport[] = "ReadMenu";
inline constexpr char ReadIconsExport[] = "ReadIcons";

} // namespace mirtaz::probe
