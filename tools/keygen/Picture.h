// A palette picture: one palette index per pixel, rows top to bottom.
#pragma once

#include <cstdint>
#include <vector>

namespace keygen {

struct Picture {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Pixels;

    Picture() = default;
    Picture(int width, int height, std::uint8_t fill)
        : Width(width), Height(height),
          Pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill) {}

    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < Width && y < Height; }
    std::uint8_t At(int x, int y) const { return Pixels[Offset(x, y)]; }
    void Set(int x, int y, std::uint8_t index) {
        if (Contains(x, y))
            Pixels[Offset(x, y)] = index;
    }
    void FillRect(int x, int y, int width, int height, std::uint8_t index) {
        for (int row = y; row < y + height; ++row)
            for (int column = x; column < x + width; ++column)
                Set(column, row, index);
    }

private:
    std::size_t Offset(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(Width) +
               static_cast<std::size_t>(x);
    }
};

// Nearest-neighbour enlargement by a whole factor keeps the pixels square and sharp.
Picture ScaleUp(const Picture& picture, int factor);

// Enlargement by 2 or 3 of ink (non-zero) on 0 that rounds the ink's outer corners (where the
// Scale2x and Scale3x rules would take a pixel from the ground), so that strokes drawn in whole
// pixels do not become stairs of blocks; it never adds ink, so crossings and inner corners stay
// sharp. Factor 1 returns the picture unchanged; other factors fall back to ScaleUp.
Picture SmoothEnlargement(const Picture& picture, int factor);

} // namespace keygen
