// Splits a fuzzer's bytes into the choices and texts that a target needs.
#pragma once

#include "KeyScript.h"
#include "notation/Notation.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace mirtaz::fuzz {

class FuzzInput {
public:
    FuzzInput(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    bool Empty() const { return pos_ >= size_; }
    // The next byte; 0 once the input is used up.
    std::uint8_t Byte() { return Empty() ? 0 : data_[pos_++]; }
    // The next `count` bytes (fewer at the end) as UTF-8 text.
    std::u16string Text(std::size_t count) {
        const std::size_t n = std::min(count, size_ - std::min(pos_, size_));
        const std::string_view bytes(reinterpret_cast<const char*>(data_) + pos_, n);
        pos_ += n;
        return keyscript::FromUtf8(bytes);
    }
    // What is left: UTF-16 code units, little-endian, when it begins with the byte 0xFF (so
    // that every unit, lone surrogates included, is reachable); UTF-8 otherwise.
    std::u16string Rest() {
        if (!Empty() && data_[pos_] == 0xFF) {
            ++pos_;
            std::u16string units;
            for (; pos_ + 1 < size_; pos_ += 2) {
                units.push_back(static_cast<char16_t>(data_[pos_] | (data_[pos_ + 1] << 8)));
            }
            pos_ = size_;
            return units;
        }
        return Text(size_);
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

// One of the nine supported base and unit combinations.
inline Notation NotationOf(std::uint8_t choice) {
    constexpr std::int16_t Bases[] = {60, 12, 10};
    const auto system = Bases[(choice / 3) % 3];
    const auto position = static_cast<std::int16_t>(choice % 3);
    return {system, position, UnitScaleOf(system, position)};
}

// Stops the run with a message that names the broken rule; libFuzzer keeps the input.
[[noreturn]] inline void Fail(const std::string& what) {
    std::fprintf(stderr, "invariant broken: %s\n", what.c_str());
    std::abort();
}

} // namespace mirtaz::fuzz
