// The key pictures for a screen: the set drawn for its scale (the window layer's rule, as on
// Linux), loaded from the program's bitmaps, with the transparent corners in the button-face
// colour behind the keys, and made smaller where the screen lies between two sets.
#pragma once

#include "engine/Define.h"

#include <array>
#include <cstdint>

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

namespace mirtaz::win32 {

class KeyPictures {
public:
    explicit KeyPictures(HINSTANCE instance) : instance_(instance) {}
    ~KeyPictures();
    KeyPictures(const KeyPictures&) = delete;
    KeyPictures& operator=(const KeyPictures&) = delete;

    // The pictures are for a screen of `dpi` from now on.
    void UseDpi(UINT dpi);
    // Drops what was drawn on the button-face colour, after the user changed the colours.
    void ColoursChanged();
    // Key `key`'s released or pressed picture at the device size; loaded when first asked for
    // (the pressed ones at the first press, not before the first frame). Null when missing.
    HBITMAP Picture(std::int16_t key, bool pressed);

private:
    void Drop();

    HINSTANCE instance_;
    UINT dpi_ = 96;
    std::array<HBITMAP, 2 * KeyCount> pictures_{};
};

} // namespace mirtaz::win32
