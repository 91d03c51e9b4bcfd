// The one 16-colour palette shared by every key picture and the icon.
#pragma once

#include <array>
#include <cstdint>

namespace keygen {

struct Rgb {
    std::uint8_t R, G, B;
    bool operator==(const Rgb&) const = default;
};

// Palette indices, named for their use.
enum PaletteIndex : std::uint8_t {
    Transparent, // pure yellow, never a visible pixel
    Black,
    CornerGreyWarm, // #4F3F4F
    CornerGrey,     // #4F4F4F, also the grey keys' darker dark bevel
    White,
    GreyFace,
    GreyLight1,
    GreyLight2,
    GreyDark1,
    DarkFace,
    DarkDark,
    OrangeFace,
    OrangeLight1,
    OrangeLight2,
    OrangeDark1,
    OrangeDark2,
    PaletteSize
};

inline constexpr std::array<Rgb, PaletteSize> Palette = {{
    {0xFF, 0xFF, 0x00},
    {0x00, 0x00, 0x00},
    {0x4F, 0x3F, 0x4F},
    {0x4F, 0x4F, 0x4F},
    {0xFF, 0xFF, 0xFF},
    {0x7F, 0x7F, 0x7F},
    {0xAF, 0xAF, 0xAF},
    {0x9F, 0x9F, 0x9F},
    {0x5F, 0x5F, 0x5F},
    {0x2F, 0x2F, 0x2F},
    {0x1F, 0x1F, 0x1F},
    {0xFF, 0x80, 0x00},
    {0xFF, 0xB0, 0x60},
    {0xFF, 0x9F, 0x3F},
    {0xC0, 0x60, 0x00},
    {0x9F, 0x4F, 0x00},
}};

} // namespace keygen
