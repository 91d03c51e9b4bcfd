#include "text/StrFunc.h"

namespace mirtaz {

namespace {

// Characters that carry no meaning for a reader of numbers but break them apart: zero-width
// spaces and joiners, direction marks and embeddings, word joiners, isolates and the BOM.
bool IsInvisibleFormat(char16_t c) {
    return (c >= 0x200B && c <= 0x200F) || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2060 && c <= 0x2064) || (c >= 0x2066 && c <= 0x2069) || c == 0xFEFF;
}

bool IsNoBreakSpace(char16_t c) {
    return c == 0x00A0 || c == 0x202F || c == 0x2007;
}

} // namespace

std::optional<char16_t> NarrowChar(char16_t c) {
    if (c >= 0xFF01 && c <= 0xFF5E) {
        return static_cast<char16_t>(c - 0xFF01 + 0x21);
    }
    if (c == 0x3000 || IsNoBreakSpace(c)) {
        return u' ';
    }
    if (c == 0x2212) {
        return u'-';
    }
    if (IsInvisibleFormat(c)) {
        return std::nullopt;
    }
    return c;
}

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
