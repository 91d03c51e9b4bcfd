// The keys as the keypad shows them: the legend drawn on each picture, its colour class, its
// size and the tooltip of its released picture, by key index (engine/Define.h). The pictures
// are drawn from this table by tools/keygen.
#pragma once

#include "engine/Define.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace mirtaz::ui {

enum class KeyColour { Grey, Dark, Orange };

struct KeyFace {
    std::u16string_view Face; // legend drawn on the key picture
    KeyColour Colour;
    std::int16_t WidthTwips;
    std::int16_t HeightTwips;
    std::u16string_view ToolTip; // tooltip of the released picture
};

extern const std::array<KeyFace, KeyCount> KeyFaces;

inline const KeyFace& FaceOf(std::int16_t key) {
    return KeyFaces.at(static_cast<std::size_t>(key));
}

} // namespace mirtaz::ui
