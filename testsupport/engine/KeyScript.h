// Drives a Calculator from a short script of key names, as a user would press them, for tests,
// benchmarks and fuzz targets.
#pragma once

#include "engine/Calculator.h"

#include <string>
#include <string_view>

namespace mirtaz::keyscript {

// Tokens, separated by blanks: digits "0".."9", "'" separator, "." point, "+", "-", "*", "/",
// "=", "+/-", "BS", "C", "AC", "10" (decimal view), "M+", "M-", "RM", "CM"; notation commands
// "b60", "b12", "b10", "deg", "min", "sec", "up", "down"; "key:N" presses key index N;
// "paste:TEXT" pastes TEXT (UTF-8, no blanks). Throws std::invalid_argument on an unknown token.
void Keys(Calculator& calculator, std::string_view script);

// A calculator brought up as the program does at start (Calculator::StartUp).
Calculator Started(std::int16_t system, std::int16_t position);

std::u16string FromUtf8(std::string_view text);
std::string ToUtf8(std::u16string_view text);

} // namespace mirtaz::keyscript
