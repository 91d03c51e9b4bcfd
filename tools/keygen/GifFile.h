// Writing a palette picture as a GIF with one transparent palette entry.
#pragma once

#include "Palette.h"
#include "Picture.h"

#include <filesystem>

namespace keygen {

// Throws std::runtime_error when the file cannot be written.
void WriteGif(const std::filesystem::path& path, const Picture& picture);

} // namespace keygen
