// Turning fuzz input into texts. A byte below 0xF0 is the character of that code, so seeds
// stay readable; 0xF0 and two more bytes give any 16-bit unit, surrogates included. Fields are
// separated by line feeds.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace mirtaz::fuzz {

inline std::vector<std::u16string> TextFields(const std::uint8_t* data, std::size_t size) {
    std::vector<std::u16string> fields(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == '\n') {
            fields.emplace_back();
        } else if (data[i] < 0xF0 || i + 2 >= size) {
            fields.back().push_back(data[i]);
        } else {
            fields.back().push_back(static_cast<char16_t>((data[i + 1] << 8) | data[i + 2]));
            i += 2;
        }
    }
    return fields;
}

inline std::u16string Field(const std::vector<std::u16string>& fields, std::size_t n) {
    return n < fields.size() ? fields[n] : std::u16string();
}

} // namespace mirtaz::fuzz
