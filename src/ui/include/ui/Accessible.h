// What assistive technologies are told: the keys' names, and what a screen reader says of the
// display. The panel labels' names are in Panel.h.
#pragma once

#include "engine/Define.h"

#include <cstdint>
#include <string>

namespace mirtaz::ui {

// The key's function as its tooltip names it: the text before the keyboard hints, or for a
// digit key, whose tooltip is only a hint, the hint's key ("[7]" names "7").
std::u16string KeyFunctionName(std::int16_t key);

// The key's face where it tells more than the name ("AC" beside "リセット"); empty otherwise.
std::u16string KeyDescription(std::int16_t key);

// What the display panel says as one announcement: the error mark, named, while it stands,
// otherwise the display's text.
std::u16string SpokenDisplay(const DisplayState& display);

} // namespace mirtaz::ui
