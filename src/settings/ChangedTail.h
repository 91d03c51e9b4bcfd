// What an in-place rewrite writes: the new content from the first changed byte on, collected
// whole before the first byte of the file is overwritten.
#pragma once

#include "FileReplace.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace mirtaz {

// The bytes that `produce` writes from offset `unchanged` on; nullopt when it fails or writes
// fewer than `unchanged` bytes.
std::optional<std::string> ChangedTail(std::uint64_t unchanged,
                                       const std::function<bool(const ByteWrite&)>& produce);

} // namespace mirtaz
