// The key pictures as pixels compiled into the program, decoded from resources/keys at build
// time: the keypad's first frame needs no image plugin and no decoding.
#pragma once

#include <cstdint>
#include <span>

namespace mirtaz::ui {

struct EmbeddedPicture {
    int Width;
    int Height;
    const std::uint32_t* Pixels; // premultiplied ARGB, row by row
};

// The released pictures of keys 0..25, then their pressed pictures.
std::span<const EmbeddedPicture> EmbeddedKeyPictures();

} // namespace mirtaz::ui
