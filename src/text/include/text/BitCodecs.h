// Transfer encodings of byte strings: Base64 (RFC 4648, with padding, one unbroken line) and a
// code of 32 characters (the grouping of RFC 4648 Base32 with its own alphabet and no padding),
// and the converters between integers and texts of binary digits.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace mirtaz {

using ByteString = std::vector<std::uint8_t>;

// `value` read as an unsigned 16-bit number, in binary, exactly `digits` characters long:
// padded with "0" on the left or cut to its low-order digits.
// Throws std::invalid_argument when `digits` is negative.
std::u16string ToBinaryText(std::int16_t value, std::int16_t digits);

// The sum of each character's digit value ("0".."9" count 0..9, anything else 0) times 2 to
// the power of its distance from the right end; 0 for an empty text.
// Throws std::overflow_error for a text of more than 255 characters or a sum beyond the
// signed 32-bit range.
std::int32_t FromBinaryText(std::u16string_view text);

// Base64 with "=" padding, no line breaks.
std::u16string EncodeBase64(const ByteString& data);

// Laxer than RFC 4648: every group of up to four characters gives three bytes, "=" counts as
// "A", any other character outside the alphabet as "/", and exactly one or two "=" in the whole
// text drop that many bytes from the end. Rejects nothing.
ByteString DecodeBase64(std::u16string_view text);

// "23456789ABCDEFGHJKLMNPQRSTUVWXYZ": digits 2..9 and capitals without I and O.
std::u16string Base32Alphabet();

// The 32-character code, without padding.
std::u16string EncodeBase32(const ByteString& data);

// The bytes of a text of the 32-character code; empty when any character is outside the
// alphabet (case matters), so an empty result stands for both an empty and an invalid text.
ByteString DecodeBase32(std::u16string_view text);

} // namespace mirtaz
