// The key table and the key sets that the engine's rules test: data, declared once. How the keys
// look on the keypad (faces, colours, sizes, tooltips) is the window layer's (ui/KeyFaces.h).
#pragma once

#include "engine/Define.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace mirtaz {

struct KeyInfo {
    std::u16string_view Name; // "KeyToDecimal", ...
};

extern const std::array<KeyInfo, KeyCount> KeyTable;

// Character entered by key k at 1-based position k; spaces are never read; key 0 has none.
inline constexpr std::u16string_view KeypadMap = u" 789    456    123    0'.";

bool IsCharKey(std::int16_t key);     // 2,3,4,9,10,11,16,17,18,23,24,25
bool IsEntryKey(std::int16_t key);    // CharKeys and 7
bool IsCommitKey(std::int16_t key);   // EntryKeys and 14, 21
bool IsOperatorKey(std::int16_t key); // 6, 12, 13, 19, 20

} // namespace mirtaz
