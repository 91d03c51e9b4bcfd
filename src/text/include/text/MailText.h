// Japanese text for mail headers: ISO-2022-JP (RFC 1468), encoded words (RFC 2047), the
// conversions between a Shift_JIS character and its JIS X 0208 pair, the widening of
// half-width katakana, and three tests of a text's characters. Every test and conversion works
// on a character's code page 932 code (see CodePage932.h); a character outside code page 932
// counts as neither ASCII nor kana and is never carried as itself.
#pragma once

#include <string>
#include <string_view>

namespace mirtaz {

// The 7-bit ISO-2022-JP form: printable ASCII as it is, half-width katakana widened one by one
// and every double-byte character as its JIS pair between ESC "$B" and ESC "(B". Any other
// character becomes "?"; a character of the user-defined area (lead bytes 0xF0..0xFC), which
// has no ISO-2022-JP form, becomes the pair "!)". The result always ends in a one-byte run.
std::u16string ToJisText(std::u16string_view text);

// The JIS X 0208 pair of the Shift_JIS code of the first character of `text`; "!)" for a
// character with no valid double-byte code. The user-defined lead bytes 0xF0..0xFC give first
// bytes 0x7F..0x98, written as U+007F..U+0098. Throws std::invalid_argument for an empty
// `text`.
std::u16string SjisToJisPair(std::u16string_view text);

// The character whose Shift_JIS code the pair gives, the pair's bytes being the codes of its
// first and last characters (U+0081..U+0098, outside code page 932, stand for the bytes of
// their own value); "？" for an invalid pair, any other character outside code page 932 or a
// code that stands for no character. Throws std::invalid_argument for an empty `pair`,
// std::overflow_error when its first or last character has a double-byte code.
std::u16string JisPairToSjis(std::u16string_view pair);

// One encoded word "=?ISO-2022-JP?B?" + Base64 of ToJisText(text) + "?=", however long.
std::u16string EncodeMimeWord(std::u16string_view text);

// The text itself when it is printable ASCII (or empty), otherwise EncodeMimeWord(text).
std::u16string EncodeHeaderText(std::u16string_view text);

// Half-width katakana widened to full-width; a kana followed by its voiced or semi-voiced mark
// becomes one voiced kana where one exists (ｶﾞ becomes ガ, ｳﾞ becomes ウ゛).
std::u16string WidenKana(std::u16string_view text);

// True when every character is printable ASCII (codes 32..126); true for an empty text.
bool IsPrintableAscii(std::u16string_view text);

// True when every character is printable ASCII or has a code from 0xA0 to 0xBF (of the
// half-width katakana only ｡ to ｿ); true for an empty text.
bool IsAsciiOrKana(std::u16string_view text);

// True when some character has a single-byte code from 128 to 255, such as a half-width kana.
bool HasEightBit(std::u16string_view text);

} // namespace mirtaz
