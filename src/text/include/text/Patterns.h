// Wildcard search and replace over texts (the syntax of Wildcard.h), and small operations on
// mail addresses. Positions are 1-based; 0 means nothing was found.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace mirtaz {

// The first position at or after `start` where a match of `pattern` begins (a pattern that
// begins with "*" matches at `start` itself whenever it matches after it); 0 when none, when
// `text` or `pattern` is empty, or when `start` lies past the end.
// Throws std::invalid_argument when `start` is below 1 (for a non-empty text and pattern) and
// for a pattern with an unclosed or empty list.
std::int32_t LikeFind(std::int32_t start, std::u16string_view text, std::u16string_view pattern);

// The length of the match that LikeFind finds from position 1: the shortest one, or the rest of
// the text for a pattern that ends with "*"; 0 when there is none.
// Throws std::invalid_argument for a pattern with an unclosed or empty list.
std::int32_t LikeLength(std::u16string_view text, std::u16string_view pattern);

// Every match of `pattern`, left to right, measured as LikeLength measures it and replaced by
// `repl`; the inserted text is never searched again. Empty `text` or `pattern` gives the empty
// text; a `repl` equal to `pattern` gives `text` unchanged.
// Throws std::invalid_argument for a pattern with an unclosed or empty list.
std::u16string LikeReplace(std::u16string_view text, std::u16string_view pattern,
                           std::u16string_view repl);

// A plausibility test: not empty, not beginning with "@", exactly one "@", not ending with ".",
// printable ASCII only (spaces count) and a "." somewhere after the "@".
bool IsMailAddress(std::u16string_view text);

// `name` + " <" + `address` + ">", or the bare `address` when `name` is empty.
std::u16string MailboxText(std::u16string_view name, std::u16string_view address);

// The mailbox text for a message header: the display name as an encoded word when it is not
// printable ASCII, otherwise in double quotes with every `"` and `\` escaped by a backslash.
// Empty when `name` is empty, and when `address` is not one mailbox's address, so that no
// header or further mailbox can be injected: it must pass IsMailAddress (printable ASCII, no
// line break) and hold none of < > , ; : " ( ) \.
std::u16string MailboxHeader(std::u16string_view name, std::u16string_view address);

} // namespace mirtaz
