// Windows icon files holding several sizes of a palette picture.
#pragma once

#include "PngFile.h"

namespace keygen {

// One image per picture, each square and at most 256 pixels. Images below 256 pixels are stored
// as 32-bit bitmaps with a mask (read everywhere), the 256-pixel one as PNG.
Bytes EncodeIco(const std::vector<Picture>& pictures);

} // namespace keygen
