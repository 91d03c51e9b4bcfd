// The design's fonts by face (the window layer's FontFaces.h) at a screen's dots per inch.
#pragma once

#include "ui/FontFaces.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

namespace mirtaz::win32 {

// What FontPixels(points) measures: the em, or the character cell, one line of text. The design's
// faces have no internal leading, so the two are the same there; a substitute face's cell is
// taller than its em.
enum class FontMeasure { Em, Cell };

// A font of the first installed face of the choice's list (the design's face on a Japanese
// Windows), else the system's own fixed or proportional face, in the Japanese character set,
// normal weight, its em (or its cell) FontPixels(points) logical pixels at `dpi`. The caller
// deletes it.
HFONT CreateDesignFont(const ui::FontChoice& choice, UINT dpi,
                       FontMeasure measure = FontMeasure::Em);

} // namespace mirtaz::win32
