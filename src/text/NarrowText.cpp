/*
 * Builds the narrowed text one character at a time through NarrowChar, dropping each character it
 * returns nothing for.
 */
#include "text/NarrowText.h"

namespace mirtaz {

std::u16string NarrowText(std::u16string_view text) {
    std::u16string result;
    result.reserve(text.size());
    for (const char16_t c : text) {
        if (const std::optional<char16_t> narrow = NarrowChar(c)) {
            result.push_back(*narrow);
        }
    }
    return result;
}

} // namespace mirtaz
