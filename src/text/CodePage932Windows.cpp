// Code page 932 through the system's converter. Best-fit mappings are refused, and a
// character that needed the default character has no code.
#include "text/CodePage932.h"

#include <windows.h>

namespace mirtaz::platform {

namespace {

constexpr UINT CodePage932 = 932;

} // namespace

std::optional<char16_t> DecodeCp932(const std::uint8_t* bytes, int count) {
    // Every single byte that leads no pair stands for a character, but the checking flag
    // refuses the four that map into the private-use area (0xA0, 0xFD..0xFF); only a pair can
    // be invalid.
    const DWORD flags = count == 1 ? 0 : MB_ERR_INVALID_CHARS;
    wchar_t out[2] = {};
    const int written = MultiByteToWideChar(CodePage932, flags,
                                            reinterpret_cast<const char*>(bytes), count, out, 2);
    if (written != 1) {
        return std::nullopt;
    }
    return static_cast<char16_t>(out[0]);
}

std::optional<std::uint16_t> EncodeCp932(char16_t c) {
    const wchar_t in = static_cast<wchar_t>(c);
    char out[4] = {};
    BOOL usedDefault = FALSE;
    const int written = WideCharToMultiByte(CodePage932, WC_NO_BEST_FIT_CHARS, &in, 1, out,
                                            sizeof out, nullptr, &usedDefault);
    if (usedDefault || written < 1 || written > 2) {
        return std::nullopt;
    }
    if (written == 1) {
        return static_cast<unsigned char>(out[0]);
    }
    return static_cast<std::uint16_t>((static_cast<unsigned char>(out[0]) << 8) |
                                      static_cast<unsigned char>(out[1]));
}

} // namespace mirtaz::platform
