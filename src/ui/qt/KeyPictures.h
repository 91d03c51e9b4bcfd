// The key pictures for a screen: the generator draws every key at 1, 2 and 3 device pixels to a
// pixel, and the keypad takes the set that suits the screen's device pixel ratio.
#pragma once

#include <QPixmap>

#include <cstdint>

namespace mirtaz::qt {

// The drawn scale whose set serves a screen of `ratio`: the nearest at or above it, so that
// between sets a picture is made smaller, which keeps its lines even; above 3, the 3x set.
int KeyPictureScale(qreal ratio);

// The released or pressed picture of key `index` for a screen of `ratio` device pixels to a
// pixel: the drawn set's picture, scaled smoothly to the key's exact size in device pixels when
// the ratio lies between sets. Its device pixel ratio is `ratio`, so it is drawn pixel for pixel.
QPixmap KeyPicturePixmap(std::int16_t index, bool pressed, qreal ratio);

} // namespace mirtaz::qt
