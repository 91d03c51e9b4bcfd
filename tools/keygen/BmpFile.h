// Windows bitmap files of palette pictures: the form a Windows program carries its pictures in,
// loaded by the system without a decoder.
#pragma once

#include "PngFile.h"

namespace keygen {

// A 4-bit bottom-up bitmap of our palette (its yellow entry, which the program makes
// transparent, included), rows padded to four bytes, 96 dots per inch.
Bytes EncodePaletteBmp(const Picture& picture);

} // namespace keygen
