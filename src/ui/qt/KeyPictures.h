// The key pictures for a screen, from the set that the layer chooses for its device pixel ratio
// (ui/KeypadLayout.h).
#pragma once

#include <QPixmap>

#include <cstdint>

namespace mirtaz::qt {

// The released or pressed picture of key `index` for a screen of `ratio` device pixels to a
// pixel: the chosen set's picture, scaled smoothly to the key's exact size in device pixels when
// the ratio lies between sets. Its device pixel ratio is `ratio`, so it is drawn pixel for pixel.
QPixmap KeyPicturePixmap(std::int16_t index, bool pressed, qreal ratio);

} // namespace mirtaz::qt
