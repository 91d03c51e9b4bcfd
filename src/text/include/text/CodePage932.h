// Shift_JIS codes (code page 932) of characters, as the Japanese mail text needs them. A
// character has a code only when the conversion is exact both ways: the code converts back to
// the same character. A single-byte code is 0..0xFF, a double-byte code lead byte * 256 +
// trail byte. The table is built once, on first use, from the platform's converter.
#pragma once

#include <cstdint>
#include <optional>

namespace mirtaz {

// The code of `c`; none for a character outside code page 932 (a surrogate, é, ¥, ...).
std::optional<std::uint16_t> Cp932CodeOf(char16_t c);

// The character that `code` stands for; none when no character converts to it. A code whose
// character converts to another code (a duplicate of the extension rows) still has it.
std::optional<char16_t> Cp932CharOf(std::uint16_t code);

namespace platform {

// The platform's converter, one file per platform. Each converts one character or one code and
// answers none where the platform reports no exact conversion.
std::optional<char16_t> DecodeCp932(const std::uint8_t* bytes, int count);
std::optional<std::uint16_t> EncodeCp932(char16_t c);

} // namespace platform

} // namespace mirtaz
