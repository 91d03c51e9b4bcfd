#include "text/CoreText.h"

#include "VersionInfo.h"

#include <string>

namespace mirtaz {

std::u16string VersionText() {
    const std::string ascii = std::to_string(version::Major) + "." +
                              std::to_string(version::Minor) + "." +
                              std::to_string(version::Revision);
    return std::u16string(ascii.begin(), ascii.end());
}

} // namespace mirtaz
