#include "text/CodePage932.h"

#include <array>
#include <memory>

namespace mirtaz {

namespace {

constexpr std::uint16_t NoCode = 0xFFFF; // lead byte 0xFF is not a code page 932 lead byte
constexpr char16_t NoChar = 0xFFFF;      // a noncharacter, never the result of a conversion

struct Cp932Table {
    std::array<std::uint16_t, 0x10000> CodeOf;
    std::array<char16_t, 0x10000> CharOf;
};

// 0xFD..0xFF lead no pair: they are single-byte codes of their own.
bool IsLeadByte(unsigned byte) {
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

void Enter(Cp932Table& table, std::uint16_t code, const std::uint8_t* bytes, int count) {
    const std::optional<char16_t> c = platform::DecodeCp932(bytes, count);
    if (!c || *c == NoChar) {
        return;
    }
    table.CharOf[code] = *c;
    // Only a character whose code converts back to it gets the code: the platform may convert
    // look-alikes one way only.
    if (platform::EncodeCp932(*c) == code && table.CodeOf[*c] == NoCode) {
        table.CodeOf[*c] = code;
    }
}

std::unique_ptr<Cp932Table> BuildTable() {
    auto table = std::make_unique<Cp932Table>();
    table->CodeOf.fill(NoCode);
    table->CharOf.fill(NoChar);
    for (unsigned byte = 0; byte <= 0xFF; ++byte) {
        if (!IsLeadByte(byte)) {
            const std::uint8_t single[1] = {static_cast<std::uint8_t>(byte)};
            Enter(*table, static_cast<std::uint16_t>(byte), single, 1);
        }
    }
    for (unsigned lead = 0x81; lead <= 0xFC; ++lead) {
        if (!IsLeadByte(lead)) {
            continue;
        }
        for (unsigned trail = 0x40; trail <= 0xFC; ++trail) {
            const std::uint8_t pair[2] = {static_cast<std::uint8_t>(lead),
                                          static_cast<std::uint8_t>(trail)};
            Enter(*table, static_cast<std::uint16_t>(lead * 256 + trail), pair, 2);
        }
    }
    return table;
}

const Cp932Table& Table() {
    static const std::unique_ptr<Cp932Table> table = BuildTable();
    return *table;
}

} // namespace

std::optional<std::uint16_t> Cp932CodeOf(char16_t c) {
    const std::uint16_t code = Table().CodeOf[c];
    return code == NoCode ? std::nullopt : std::optional<std::uint16_t>(code);
}

std::optional<char16_t> Cp932CharOf(std::uint16_t code) {
    const char16_t c = Table().CharOf[code];
    return c == NoChar ? std::nullopt : std::optional<char16_t>(c);
}

} // namespace mirtaz
