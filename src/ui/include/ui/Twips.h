// Positions and sizes on screen are designed in twips, 1/1440 inch: 15 of them make one logical
// pixel (a toolkit scales logical pixels on high-DPI screens). Screens and windows are measured
// in logical pixels, as the window system reports them.
#pragma once

#include <cmath>

namespace mirtaz::ui {

inline constexpr int TwipsPerPixel = 15;

struct TwipsPoint {
    int Left = 0;
    int Top = 0;
    bool operator==(const TwipsPoint&) const = default;
};

struct TwipsSize {
    int Width = 0;
    int Height = 0;
    bool operator==(const TwipsSize&) const = default;
};

struct TwipsRect {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    int Right() const { return Left + Width; }
    int Bottom() const { return Top + Height; }
    bool operator==(const TwipsRect&) const = default;
};

struct PixelPoint {
    int X = 0;
    int Y = 0;
    bool operator==(const PixelPoint&) const = default;
};

struct PixelSize {
    int Width = 0;
    int Height = 0;
    bool operator==(const PixelSize&) const = default;
};

struct PixelRect {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    PixelPoint TopLeft() const { return {Left, Top}; }
    bool operator==(const PixelRect&) const = default;
};

// To the nearest pixel, halves away from zero.
inline int TwipsToPixels(double twips) {
    return static_cast<int>(std::lround(twips / TwipsPerPixel));
}

inline double PixelsToTwips(int pixels) {
    return static_cast<double>(pixels) * TwipsPerPixel;
}

inline PixelRect ToPixels(const TwipsRect& twips) {
    return {TwipsToPixels(twips.Left), TwipsToPixels(twips.Top), TwipsToPixels(twips.Width),
            TwipsToPixels(twips.Height)};
}

} // namespace mirtaz::ui
