// PNG encoding with zlib: palette pictures (for icons) and RGB images (for previews).
#pragma once

#include "Palette.h"
#include "Picture.h"

#include <cstdint>
#include <vector>

namespace keygen {

using Bytes = std::vector<std::uint8_t>;

// Appends `value` as its `bytes` lowest bytes, the least significant first, as the headers of
// Windows files (icons, bitmaps) hold their numbers.
inline void PutLittleEndian(Bytes& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// A 4-bit palette PNG of our palette, its yellow entry fully transparent.
Bytes EncodePalettePng(const Picture& picture);

// An 8-bit RGB PNG; pixels row by row.
Bytes EncodeRgbPng(int width, int height, const std::vector<Rgb>& pixels);

} // namespace keygen
