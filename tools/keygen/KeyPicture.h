// The released and pressed pictures of one key.
#pragma once

#include "Picture.h"
#include "ui/KeyFaces.h"
#include "ui/Twips.h"

namespace keygen {

using mirtaz::ui::TwipsPerPixel;

// Outline, bevel and a one-pixel margin of face: what a press leaves in place (at 1x).
inline constexpr int FixedBorder = 3;

// The pictures are drawn for screens of 1, 2 and 3 device pixels to a pixel.
inline constexpr int PictureScales[] = {1, 2, 3};

// The key's picture at `scale` device pixels to a pixel: outline, bevel and press shift are
// `scale` pixels wide, so a key looks alike at every scale.
Picture DrawKey(const mirtaz::ui::KeyFace& key, bool pressed, int scale = 1);

} // namespace keygen
