// Everything the generator puts in the resources folder.
#pragma once

#include "Picture.h"

#include <filesystem>
#include <string>

namespace keygen {

// "off_07.png" / "on_07@2x.png": the fixed names the window loads, the scale after an "@".
std::string KeyFileName(int key, bool pressed, int scale = 1);

Picture DrawKeyPicture(int key, bool pressed, int scale = 1);

// Writes keys/ (each picture as PNG, and as BMP for the Windows program), icon/ and
// resources.qrc under `folder`, creating folders as needed.
void WriteResources(const std::filesystem::path& folder);

} // namespace keygen
