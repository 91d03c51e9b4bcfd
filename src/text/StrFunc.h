// The program's string library. Texts are UTF-16; positions are 1-based and a search that
// finds nothing yields 0. Every operation is a pure function of its arguments (VersionText
// reads the compiled-in version record) and runs in time linear in its input.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace mirtaz {

// Every occurrence of `find`, left to right, replaced by `repl`; the inserted text is never
// searched again. Empty `text` or `find` gives the empty text.
std::u16string ReplaceAll(std::u16string_view text, std::u16string_view find,
                          std::u16string_view repl);

// `text` with `length` characters from position `start` replaced by `repl` (start 0 counts as
// 1). A `length` of 0 cuts the text at `start` and appends `repl`. A range reaching past the
// end, or a negative start or length, returns `text` unchanged.
std::u16string ReplaceRange(std::u16string_view text, std::int32_t start, std::int32_t length,
                            std::u16string_view repl);

// Number of non-overlapping occurrences of `find`, counted from the left; 0 for an empty
// `text` or an empty `find`.
std::int32_t CountOf(std::u16string_view text, std::u16string_view find);

// The n-th (1-based) of the fields that `sep` divides `text` into; empty when there are fewer
// fields, when `text` or `sep` is empty, or when n < 1. Each separator is searched from one
// character after the previous one began, so overlapping separators leave an empty field.
std::u16string FieldOf(std::u16string_view text, std::u16string_view sep, std::int32_t n);

// The text after its first n characters; empty when n is not less than the length, the whole
// text when n is negative (likewise DropRight).
std::u16string RightFrom(std::u16string_view text, std::int32_t n);

// The text without its last n characters; empty when n is not less than the length.
std::u16string DropRight(std::u16string_view text, std::int32_t n);

// The separator that JoinPath adds: "\" on Windows, "/" elsewhere.
#ifdef _WIN32
inline constexpr char16_t NativePathSeparator = u'\\';
#else
inline constexpr char16_t NativePathSeparator = u'/';
#endif

// `folder` followed by `file`, with `separator` between them unless `folder` is empty or
// already ends with "\" or "/".
std::u16string JoinPath(std::u16string_view folder, std::u16string_view file,
                        char16_t separator = NativePathSeparator);

// "major.minor.revision" of the program's version record: "3.13.38".
std::u16string VersionText();

// Full-width forms U+FF01..U+FF5E become ASCII U+0021..U+007E and U+3000 a space; text copied
// from web pages and office programs is cleaned as a reader means it: U+2212 MINUS SIGN
// becomes "-", no-break spaces become spaces, invisible format characters are removed.
std::u16string NarrowText(std::u16string_view text);

// NarrowText of one character: its narrow form, or nothing for an invisible format character.
// Inline: a long paste cleans every character with it.
inline std::optional<char16_t> NarrowChar(char16_t c) {
    if (c < 0x80) {
        return c;
    }
    if (c >= 0xFF01 && c <= 0xFF5E) {
        return static_cast<char16_t>(c - 0xFF01 + 0x21);
    }
    // Ideographic space and the no-break spaces.
    if (c == 0x3000 || c == 0x00A0 || c == 0x202F || c == 0x2007) {
        return u' ';
    }
    if (c == 0x2212) {
        return u'-';
    }
    // Characters that carry no meaning for a reader of numbers but break them apart: zero-width
    // spaces and joiners, direction marks and embeddings, word joiners, isolates and the BOM.
    if ((c >= 0x200B && c <= 0x200F) || (c >= 0x202A && c <= 0x202E) ||
        (c >= 0x2060 && c <= 0x2064) || (c >= 0x2066 && c <= 0x2069) || c == 0xFEFF) {
        return std::nullopt;
    }
    return c;
}

} // namespace mirtaz
