// Dots per inch: each window is drawn for the screen it is on (per-monitor awareness), with the
// design's twips made device pixels at that screen's scale. Screen positions are exchanged with
// the window layer in logical pixels, at the system's scale, as twips on the screen were always
// measured.
#pragma once

#include "ui/Twips.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

namespace mirtaz::win32 {

inline constexpr UINT DefaultDpi = 96;

// The dots per inch of the screen the window is on.
UINT WindowDpi(HWND window);
// The system's dots per inch, which screen positions are scaled by.
UINT SystemDpi();

// Twips as device pixels on a screen of `dpi`: the logical pixels of the layout, scaled.
int DevicePixels(int twips, UINT dpi);
RECT DeviceRect(const ui::TwipsRect& twips, UINT dpi);
inline double ScaleOf(UINT dpi) {
    return static_cast<double>(dpi) / DefaultDpi;
}

// Screen coordinates between device pixels and the layer's logical ones.
int ToLogical(int devicePixels);
int ToDevice(int logicalPixels);
ui::PixelRect LogicalRect(const RECT& device);

// The outer size of a window whose client area is `client`, for its style at `dpi`.
SIZE OuterSize(SIZE client, DWORD style, DWORD extendedStyle, bool menu, UINT dpi);

} // namespace mirtaz::win32
