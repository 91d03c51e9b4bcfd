// The profile-string service: one value in one section of an INI file, read or written.
//
// The file is bytes, or Unicode text with a byte-order mark (UTF-8, UTF-16 LE or BE), which is
// written back in the same encoding; section and key names and the values written are
// printable ASCII. Names compare without regard to case. Any of CR LF, LF and CR ends a line when
// reading; lines this service writes end with CR LF. When a section or key appears more than once,
// the first one counts, for reading and for writing alike.
#pragma once

#include <charconv>
#include <concepts>
#include <cstdint>
#include <filesystem>
#include <iterator>
#include <span>
#include <string>
#include <string_view>

namespace mirtaz {

// Longest value that ReadIni returns; longer stored values are cut.
inline constexpr std::size_t IniValueLimit = 254;

// The value stored under `key` in `section` of `file`; `defaultValue` when the file, the section
// or the key does not exist (or the file cannot be read). A key present with nothing after "="
// gives the empty text. The value ends at a NUL byte, is cut to IniValueLimit characters and has
// the spaces around it removed; a byte outside ASCII reads as U+FFFD.
std::u16string ReadIni(std::u16string_view section, std::u16string_view key,
                       std::u16string_view defaultValue, const std::filesystem::path& file);

// Stores `value` under `key` in `section` of `file`, creating the file, the section and the key
// as needed and replacing a stored value; every other byte of the file stays as it was. A new
// key goes after the last key of its section, a new section at the end of the file. The file
// is replaced whole or not at all (see FileReplace.h, also for the files that are never
// written). Returns non-zero on success, 0 when the file could not be written or a name or the
// value is not printable ASCII (or would not read back: a section holding "]", a key holding
// "=" or starting with "[" or ";").
std::int32_t WriteIni(std::u16string_view section, std::u16string_view key,
                      std::u16string_view value, const std::filesystem::path& file);

struct IniValue {
    std::u16string_view Section;
    std::u16string_view Key;
    std::u16string_view Value;
};

// Writes several values as WriteIni would one after another, in one replacement of the file:
// one copy, and never some of them new and some old. Each key appears once in `values`.
std::int32_t WriteIni(std::span<const IniValue> values, const std::filesystem::path& file);

template <typename T>
concept IniNumber = std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char> &&
                    !std::same_as<T, char8_t> && !std::same_as<T, char16_t> &&
                    !std::same_as<T, char32_t> && !std::same_as<T, wchar_t>;

// Stores an integer as its plain decimal text: "-" before a negative value, no "+", no leading
// zeros, no blanks.
template <IniNumber T>
std::int32_t WriteIni(std::u16string_view section, std::u16string_view key, T value,
                      const std::filesystem::path& file) {
    char digits[24];
    const auto end = std::to_chars(std::begin(digits), std::end(digits), value).ptr;
    return WriteIni(section, key, std::u16string(std::begin(digits), end), file);
}

} // namespace mirtaz
