/*
 * Turns a blank-separated script of tokens into calls on a Calculator. Named keys are resolved
 * through a lookup table; the other tokens are raw key indices, pastes, or notation commands for
 * the display system and point position. Keys reads one token at a time and throws at the first
 * token it cannot map, so the presses made by earlier tokens stay applied. Started returns a
 * calculator already run through StartUp with the given mode. FromUtf8 and ToUtf8 convert between
 * UTF-8 and UTF-16 by hand, and paste text in a script reaches the calculator through FromUtf8.
 */
#include "KeyScript.h"

#include <map>
#include <sstream>
#include <stdexcept>

namespace mirtaz::keyscript {

namespace {

// Script names of the calculator keys. std::less<> lets find take any string-like key. The table
// is checked before every prefix and command test, so a name here wins over the other token forms,
// and "10" means the decimal-view key rather than two digits.
const std::map<std::string, std::int16_t, std::less<>> KeyNames = {
    {"10", KeyToDecimal},
    {"CM", KeyMemoryClear},
    {"7", Key7},
    {"8", Key8},
    {"9", Key9},
    {"+/-", KeySign},
    {"/", KeyDivide},
    {"BS", KeyBackspace},
    {"RM", KeyMemoryRecall},
    {"4", Key4},
    {"5", Key5},
    {"6", Key6},
    {"*", KeyMultiply},
    {"-", KeySubtract},
    {"C", KeyClear},
    {"M-", KeyMemorySubtract},
    {"1", Key1},
    {"2", Key2},
    {"3", Key3},
    {"+", KeyAdd},
    {"=", KeyEquals},
    {"AC", KeyReset},
    {"M+", KeyMemoryAdd},
    {"0", Key0},
    {"'", KeySeparator},
    {".", KeyPoint},
};

} // namespace

void Keys(Calculator& calculator, std::string_view script) {
    // Reading with operator>> treats any run of whitespace as one separator and skips leading and
    // trailing blanks, so an empty or all-blank script presses nothing.
    std::istringstream in{std::string(script)};
    std::string token;
    while (in >> token) {
        if (const auto key = KeyNames.find(token); key != KeyNames.end()) {
            calculator.Press(key->second);
        } else if (token.starts_with("key:")) {
            // std::stoi throws std::invalid_argument when no number follows "key:" and
            // std::out_of_range when the number is beyond int. It ignores trailing non-digits, so
            // "key:12x" presses key 12.
            calculator.Press(static_cast<std::int16_t>(std::stoi(token.substr(4))));
        } else if (token.starts_with("paste:")) {
            // The paste text runs only up to the next blank, because the token ends there.
            calculator.Paste(FromUtf8(std::string_view(token).substr(6)));
        } else if (token == "b60" || token == "b12" || token == "b10") {
            // Drops the leading "b", so "b60" sets display system 60.
            calculator.SetDisplaySystem(static_cast<std::int16_t>(std::stoi(token.substr(1))));
        } else if (token == "deg") {
            // deg, min and sec set point positions 2, 1 and 0.
            calculator.SetPointPosition(2);
        } else if (token == "min") {
            calculator.SetPointPosition(1);
        } else if (token == "sec") {
            calculator.SetPointPosition(0);
        } else if (token == "up") {
            calculator.PointUp();
        } else if (token == "down") {
            calculator.PointDown();
        } else {
            throw std::invalid_argument("unknown key token: " + token);
        }
    }
}

Calculator Started(std::int16_t system, std::int16_t position) {
    Calculator calculator;
    // The mode reaches StartUp as a designated-initializer aggregate, so any other fields keep
    // their defaults.
    calculator.StartUp({.DisplaySystem = system, .PointPosition = position});
    return calculator;
}

std::u16string FromUtf8(std::string_view text) {
    std::u16string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        // The sequence length comes from the lead byte: below 0x80 is one byte, below 0xE0 two,
        // below 0xF0 three, and anything else four.
        const int extra = c < 0x80 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
        // The mask keeps the lead byte's payload bits: 0x3F >> 1 = 0x1F for two bytes, 0x0F for
        // three, 0x07 for four.
        char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
        // The i + k bound stops at the end of text, so a sequence cut short keeps only the bytes
        // present.
        for (int k = 1; k <= extra && i + k < text.size(); ++k) {
            // Each continuation byte adds six bits. For "é" (C3 A9): 0xC3 & 0x1F = 0x03, then
            // (0x03 << 6) | 0x29 = 0xE9.
            cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        }
        // i advances by the full sequence length even past the end, which ends the loop.
        i += static_cast<std::size_t>(extra) + 1;
        // Code points above 0xFFFF become a surrogate pair. For U+1F600, cp - 0x10000 = 0xF600, so
        // the high unit is 0xD800 + 0x3D = 0xD83D and the low unit is 0xDC00 + 0x200 = 0xDE00.
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (cp >> 10));
            out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
        } else {
            out += static_cast<char16_t>(cp);
        }
    }
    return out;
}

std::string ToUtf8(std::u16string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t cp = text[i];
        // A high surrogate takes the following unit as its low half. A high surrogate in the last
        // position is encoded alone, in three bytes.
        if (cp >= 0xD800 && cp < 0xDC00 && i + 1 < text.size()) {
            // The reverse of FromUtf8's split: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
            cp = 0x10000 + ((cp - 0xD800) << 10) + (text[++i] - 0xDC00);
        }
        // One to four bytes by range. For example, 0xE9 is below 0x800, so it gives 0xC0 | 3 =
        // 0xC3 and 0x80 | 0x29 = 0xA9.
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    return out;
}

} // namespace mirtaz::keyscript
