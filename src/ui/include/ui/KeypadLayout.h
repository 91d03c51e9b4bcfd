// Where the keys stand (LayoutKeys' grid of 7 columns and 4 rows below the panel), the client
// area that fits the grid, and which drawn set of pictures serves a screen.
#pragma once

#include "ui/Twips.h"

#include <cstdint>
#include <string>

namespace mirtaz::ui {

// Before start-up lays the keypad out, as designed: four rows from 840 twips down.
TwipsPoint DesignKeyCorner(std::int16_t key);

// Key `key`'s place once laid out: column key mod 7 at 120 + (w + 60) x column, row key div 7
// at the bottom of lblMode + 150 + (h + 60) x row, w and h being key 0's size; its own size.
TwipsRect KeyPlace(std::int16_t key);

// The client area that holds the grid with 120 twips to its right and bottom edges, from key
// 6's right and key 25's bottom: 3960 by 2280.
TwipsSize LaidOutClientSize();

// The pictures are drawn at 1, 2 and 3 device pixels to a pixel. The set that serves a screen of
// `ratio` is the nearest at or above it, so that between sets a picture is made smaller, which
// keeps its lines even; above 3, the 3x set.
int KeyPictureScale(double ratio);

// The file of a key's picture in a drawn set: "off_07.png", "on_19@2x.png".
std::string KeyPictureFile(std::int16_t key, bool pressed, int scale);

// A key picture's size in device pixels on a screen of `ratio`.
PixelSize KeyPictureSize(std::int16_t key, double ratio);

} // namespace mirtaz::ui
