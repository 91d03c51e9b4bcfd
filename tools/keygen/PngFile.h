// PNG encoding with zlib: palette pictures (for icons) and RGB images (for previews).
#pragma once

#include "Palette.h"
#include "Picture.h"

#include <cstdint>
#include <vector>

namespace keygen {

using Bytes = std::vector<std::uint8_t>;

// A 4-bit palette PNG of our palette, its yellow entry fully transparent.
Bytes EncodePalettePng(const Picture& picture);

// An 8-bit RGB PNG; pixels row by row.
Bytes EncodeRgbPng(int width, int height, const std::vector<Rgb>& pixels);

} // namespace keygen
