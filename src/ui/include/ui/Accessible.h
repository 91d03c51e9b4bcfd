// What assistive technologies are told: the keys' names, and what a screen reader says when an
// input changes the panel. The panel labels' names are in Panel.h.
#pragma once

#include "engine/Define.h"

#include <cstdint>
#include <string>

namespace mirtaz::ui {

// The key's function as its tooltip names it: the text before the keyboard hints, or for a
// digit key, whose tooltip is only a hint, the hint's key ("[7]" names "7").
std::u16string KeyFunctionName(std::int16_t key);

// The one action a key offers: it is pressed and released, as a click does.
inline constexpr std::u16string_view KeyPressAction = u"押す";

// The key's face where it tells more than the name ("AC" beside "リセット"); empty otherwise.
std::u16string KeyDescription(std::int16_t key);

// How an input reached the calculator, as far as a screen reader's own speech goes: a key typed
// on the keyboard is echoed by the screen reader as it is pressed.
enum class Echo {
    None,           // a click, a press action, a menu command, a key whose echo names no character
    TypedCharacter, // a key that enters a character into the display, typed on the keyboard
};

// What a screen reader says once an input has changed the panel from `before` to `after`: each
// change once, in one message, in this order; empty when nothing changed that is to be said.
// - The error mark appearing, named ("エラー E"), and nothing else.
// - A new base or unit, named by its indicator ("進数 12", "小数点位置 度").
// - The memory mark appearing ("メモリー Ｍ") or going ("メモリー なし").
// - A new display text: a result, a recalled or pasted value, an entry after a correction; not
//   an entry grown by a character the screen reader has just echoed. When the error mark goes,
//   the display as it stands, changed or not.
std::u16string Announcement(const DisplayState& before, const DisplayState& after, Echo echo);

} // namespace mirtaz::ui
