// The core text operations: search and replace, fields, cuts, joining a folder and a file name,
// and the version text. Texts are UTF-16 (each surrogate counts as one character); positions
// are 1-based and a search that finds nothing yields 0. None of these raises an error.
#pragma once

#include <cstdint>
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

// `folder` followed by `file`, with a backslash between them unless `folder` is empty or
// already ends with one. This is the path text of the path operations on every platform; a
// closing "/" is an ordinary character. The program's own files are joined with
// std::filesystem::path instead.
std::u16string JoinPath(std::u16string_view folder, std::u16string_view file);

// "major.minor.revision" of the program's version record: "3.13.38".
std::u16string VersionText();
// The same text of the numbers given, as a version record read from a program file holds them.
std::u16string VersionText(int major, int minor, int revision);

} // namespace mirtaz
