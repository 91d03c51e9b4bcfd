// The released and pressed pictures of one key.
#pragma once

#include "Picture.h"
#include "engine/KeyTable.h"

namespace keygen {

using mirtaz::TwipsPerPixel;

// Outline, bevel and a one-pixel margin of face: what a press leaves in place.
inline constexpr int FixedBorder = 3;

Picture DrawKey(const mirtaz::KeyInfo& key, bool pressed);

} // namespace keygen
