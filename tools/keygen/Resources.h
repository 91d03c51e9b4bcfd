// Everything the generator puts in the resources folder.
#pragma once

#include "Picture.h"

#include <filesystem>
#include <string>

namespace keygen {

// "off_07.gif" / "on_07.gif": the fixed names the window loads.
std::string KeyFileName(int key, bool pressed);

Picture DrawKeyPicture(int key, bool pressed);

// Writes keys/, icon/ and resources.qrc under `folder`, creating folders as needed.
void WriteResources(const std::filesystem::path& folder);

} // namespace keygen
