// A preview of every key picture and the icon, for people rather than the program.
#pragma once

#include "PngFile.h"

namespace keygen {

// The released keypad, the pressed keypad and the icon side by side, each pixel drawn as a
// `scale` by `scale` square, on a light grey like the window's.
Bytes EncodeContactSheet(int scale);

} // namespace keygen
