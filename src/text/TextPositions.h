// Positions in a text, as the string functions count them; private to this library.
#pragma once

#include <string_view>

namespace mirtaz::textpos {

using Pos = std::u16string_view::size_type;
inline constexpr Pos NotFound = std::u16string_view::npos;

} // namespace mirtaz::textpos
