// Reading a one-image palette GIF back for the tests.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

struct Colour {
    std::uint8_t R, G, B;
    bool operator==(const Colour&) const = default;
};

struct DecodedGif {
    std::string Error; // empty when the file was read
    int Width = 0;
    int Height = 0;
    std::vector<Colour> Palette;
    int TransparentIndex = -1;
    std::vector<std::uint8_t> Pixels;

    std::uint8_t Index(int x, int y) const {
        return Pixels[static_cast<std::size_t>(y * Width + x)];
    }
    Colour At(int x, int y) const { return Palette[Index(x, y)]; }
};

DecodedGif DecodeGif(const std::filesystem::path& path);

// "#RRGGBB", for failure messages and tables.
std::string Hex(const Colour& colour);
Colour FromHex(std::uint32_t rgb);
