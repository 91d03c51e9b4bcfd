/*
 * Converts between 16-bit integers and binary digit text, and between bytes and base-64 or base-32
 * text. Each encoder reads whole groups of 3 or 5 bytes into one integer, slices it into 6- or
 * 5-bit indices, then handles a short last group. Each decoder reverses this through a 128-entry
 * lookup table built at compile time from the same alphabet string. Base-64 output is padded with
 * "=", while base-32 output is cut to the characters that carry input bits.
 */
#include "text/BitCodecs.h"

#include <array>
#include <cstddef>
#include <limits>
#include <stdexcept>

// The codecs compute directly with bit shifts what writing the input out as binary digits and
// reading it back in slices of 8, 6 and 5 digits gives.

namespace mirtaz {

namespace {

constexpr std::u16string_view Base64Chars =
    u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::u16string_view Base32Chars = u"23456789ABCDEFGHJKLMNPQRSTUVWXYZ";
constexpr std::uint8_t NotInAlphabet = 0xFF;

using ValueTable = std::array<std::uint8_t, 128>;

// Maps each character code below 128 to its index in the alphabet, NotInAlphabet elsewhere; every
// character of both alphabets is below 128, so indexing by it stays inside the table.
constexpr ValueTable ValuesOf(std::u16string_view alphabet) {
    ValueTable values{};
    values.fill(NotInAlphabet);
    for (std::size_t i = 0; i < alphabet.size(); ++i) {
        values[alphabet[i]] = static_cast<std::uint8_t>(i);
    }
    return values;
}

constexpr ValueTable Base64Values = ValuesOf(Base64Chars);
constexpr ValueTable Base32Values = ValuesOf(Base32Chars);

// Codes of 128 and above cannot index the table and count as outside the alphabet.
std::uint8_t ValueIn(const ValueTable& values, char16_t c) {
    return c < values.size() ? values[c] : NotInAlphabet;
}

// Padding reads as 0 and any character outside the alphabet as 63, so decoding base 64 never
// rejects text.
std::uint32_t Base64Value(char16_t c) {
    if (c == u'=') {
        return 0;
    }
    const std::uint8_t value = ValueIn(Base64Values, c);
    return value == NotInAlphabet ? 63 : value;
}

} // namespace

// Bit k of the value's 16-bit two's-complement form lands k places from the right. Digits beyond
// 16 stay leading zeros and fewer digits keep only the low bits, so -1 with 4 digits gives "1111"
// and 5 with 8 gives "00000101".
std::u16string ToBinaryText(std::int16_t value, std::int16_t digits) {
    if (digits < 0) {
        throw std::invalid_argument("ToBinaryText: negative number of digits");
    }
    const auto n = static_cast<std::uint16_t>(value);
    std::u16string text(static_cast<std::size_t>(digits), u'0');
    for (int bit = 0; bit < 16 && bit < digits; ++bit) {
        if ((n >> bit) & 1U) {
            text[static_cast<std::size_t>(digits - 1 - bit)] = u'1';
        }
    }
    return text;
}

std::int32_t FromBinaryText(std::u16string_view text) {
    if (text.size() > 255) {
        throw std::overflow_error("FromBinaryText: more than 255 digits");
    }
    // Horner's rule: every digit value is non-negative, so once the running sum leaves the
    // range the whole sum does.
    std::int64_t sum = 0;
    for (const char16_t c : text) {
        // Characters outside 0-9 count as 0 and 2 to 9 add their own value, so "12" gives 1*2 + 2
        // = 4 and "1x1" gives 5.
        const int digit = c >= u'0' && c <= u'9' ? c - u'0' : 0;
        sum = sum * 2 + digit;
        if (sum > std::numeric_limits<std::int32_t>::max()) {
            throw std::overflow_error("FromBinaryText: sum beyond 32 bits");
        }
    }
    return static_cast<std::int32_t>(sum);
}

std::u16string EncodeBase64(const ByteString& data) {
    // Four characters for each started group of three bytes, e.g. 4 bytes give 8.
    std::u16string text((data.size() + 2) / 3 * 4, u'=');
    char16_t* out = text.data();
    const std::uint8_t* in = data.data();
    const std::size_t whole = data.size() / 3 * 3;
    for (std::size_t i = 0; i < whole; i += 3, out += 4) {
        // Three bytes form 24 bits, read as four 6-bit indices from the top.
        const std::uint32_t group =
            (std::uint32_t{in[i]} << 16) | (std::uint32_t{in[i + 1]} << 8) | in[i + 2];
        out[0] = Base64Chars[group >> 18];
        out[1] = Base64Chars[(group >> 12) & 0x3F];
        out[2] = Base64Chars[(group >> 6) & 0x3F];
        out[3] = Base64Chars[group & 0x3F];
    }
    // A last group of one or two bytes keeps the "=" written for its missing characters.
    const std::size_t rest = data.size() - whole;
    if (rest > 0) {
        std::uint32_t group = std::uint32_t{in[whole]} << 16;
        if (rest == 2) {
            group |= std::uint32_t{in[whole + 1]} << 8;
            out[2] = Base64Chars[(group >> 6) & 0x3F];
        }
        out[0] = Base64Chars[group >> 18];
        out[1] = Base64Chars[(group >> 12) & 0x3F];
    }
    return text;
}

ByteString DecodeBase64(std::u16string_view text) {
    ByteString data;
    data.reserve((text.size() + 3) / 4 * 3);
    std::size_t padding = 0;
    // Each block of up to four characters gives three bytes, a short last block read as if filled
    // with zeros: "QQ==" gives 0x410000, three bytes, and its two "=" cut them to the single byte
    // 0x41.
    for (std::size_t i = 0; i < text.size(); i += 4) {
        std::uint32_t group = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            std::uint32_t value = 0; // a place beyond the end of a short last group
            if (i + k < text.size()) {
                const char16_t c = text[i + k];
                padding += c == u'=' ? 1 : 0;
                value = Base64Value(c);
            }
            group = (group << 6) | value;
        }
        data.push_back(static_cast<std::uint8_t>(group >> 16));
        data.push_back(static_cast<std::uint8_t>(group >> 8));
        data.push_back(static_cast<std::uint8_t>(group));
    }
    // Only exactly one or two "=" anywhere in the text drop bytes.
    if (padding == 1 || padding == 2) {
        data.resize(data.size() - padding);
    }
    return data;
}

std::u16string Base32Alphabet() {
    return std::u16string(Base32Chars);
}

std::u16string EncodeBase32(const ByteString& data) {
    // Characters kept from the last group for 0..4 bytes left over.
    constexpr std::array<std::size_t, 5> KeptOfLastGroup = {0, 2, 4, 5, 7};
    const std::size_t whole = data.size() / 5;
    const std::size_t rest = data.size() % 5;
    std::u16string text(whole * 8 + KeptOfLastGroup[rest], u'2');
    char16_t* out = text.data();
    const std::uint8_t* in = data.data();
    for (std::size_t g = 0; g < whole; ++g, in += 5, out += 8) {
        // Five bytes make 40 bits; character k takes bits 39-5k down to 35-5k.
        const std::uint64_t group = (std::uint64_t{in[0]} << 32) | (std::uint64_t{in[1]} << 24) |
                                    (std::uint64_t{in[2]} << 16) | (std::uint64_t{in[3]} << 8) |
                                    in[4];
        for (int k = 0; k < 8; ++k) {
            out[k] = Base32Chars[(group >> (35 - 5 * k)) & 0x1F];
        }
    }
    if (rest > 0) {
        std::uint64_t group = 0;
        for (std::size_t k = 0; k < 5; ++k) {
            // The missing bytes count as zero so the same slicing applies.
            group = (group << 8) | (k < rest ? in[k] : 0);
        }
        for (std::size_t k = 0; k < KeptOfLastGroup[rest]; ++k) {
            out[k] = Base32Chars[(group >> (35 - 5 * k)) & 0x1F];
        }
    }
    return text;
}

ByteString DecodeBase32(std::u16string_view text) {
    // Bytes dropped from the filled last group, by the length of the text modulo 8.
    constexpr std::array<std::size_t, 8> DroppedBytes = {0, 0, 4, 0, 3, 2, 0, 1};
    ByteString data;
    data.reserve((text.size() + 7) / 8 * 5);
    for (std::size_t i = 0; i < text.size(); i += 8) {
        std::uint64_t group = 0;
        for (std::size_t k = 0; k < 8; ++k) {
            std::uint8_t value = 0; // the fill character "2"
            if (i + k < text.size()) {
                value = ValueIn(Base32Values, text[i + k]);
                if (value == NotInAlphabet) {
                    // Any character outside the alphabet, lower case included, makes the whole
                    // result empty.
                    return {};
                }
            }
            group = (group << 5) | value;
        }
        // The 40-bit group yields its bytes from the top, shift 32 down to 0.
        for (int shift = 32; shift >= 0; shift -= 8) {
            data.push_back(static_cast<std::uint8_t>(group >> shift));
        }
    }
    data.resize(data.size() - DroppedBytes[text.size() % 8]);
    return data;
}

} // namespace mirtaz
