// Positions and sizes are designed in twips; TwipsPerPixel of them make one logical pixel (Qt
// scales logical pixels on high-DPI screens).
#pragma once

#include "engine/KeyTable.h"

#include <QRect>
#include <cmath>

namespace mirtaz::qt {

inline int TwipsToPixels(double twips) {
    return static_cast<int>(std::lround(twips / TwipsPerPixel));
}
inline double PixelsToTwips(int pixels) {
    return static_cast<double>(pixels) * TwipsPerPixel;
}
inline QRect TwipsRect(int left, int top, int width, int height) {
    return QRect(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width),
                 TwipsToPixels(height));
}

} // namespace mirtaz::qt
