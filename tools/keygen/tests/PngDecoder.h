// Reading a palette PNG back for the tests, with the same result as a GIF.
#pragma once

#include "GifDecoder.h"

// The palette, the transparent entry (the one whose alpha is 0) and the indices of a palette
// PNG of up to 8 bits; Error names what failed.
DecodedGif DecodePalettePng(const std::filesystem::path& path);
