// Positions and sizes are designed in twips; 15 twips make one logical pixel (Qt scales logical
// pixels on high-DPI screens).
#pragma once

#include <QRect>
#include <cmath>

namespace mirtaz::ui {

inline constexpr int TwipsPerPixel = 15;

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

} // namespace mirtaz::ui
