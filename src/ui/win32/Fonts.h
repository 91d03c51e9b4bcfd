// The design's fonts by face (the window layer's FontFaces.h) at a screen's dots per inch.
#pragma once

#include "ui/FontFaces.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

namespace mirtaz::win32 {

// A font of the first installed face of the choice's list (the design's face on a Japanese
// Windows), else the system's own fixed or proportional face, in the Japanese character set,
// normal weight, its em FontPixels(points) logical pixels at `dpi`. The caller deletes it.
HFONT CreateDesignFont(const ui::FontChoice& choice, UINT dpi);

} // namespace mirtaz::win32
