// The window layer's texts are UTF-16, as Windows' own: they pass to the system unchanged.
#pragma once

#include <string>
#include <string_view>

namespace mirtaz::win32 {

inline std::wstring Wide(std::u16string_view text) {
    return std::wstring(text.begin(), text.end());
}

inline std::u16string Utf16(std::wstring_view text) {
    return std::u16string(text.begin(), text.end());
}

} // namespace mirtaz::win32
