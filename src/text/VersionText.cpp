/*
 * Builds the "major.minor.revision" version text from the compiled-in version record or from given
 * numbers, widening its ASCII characters to UTF-16.
 */
#include "text/CoreText.h"

#include "VersionInfo.h"

#include <string>

namespace mirtaz {

std::u16string VersionText() {
    return VersionText(version::Major, version::Minor, version::Revision);
}

std::u16string VersionText(int major, int minor, int revision) {
    const std::string ascii =
        std::to_string(major) + "." + std::to_string(minor) + "." + std::to_string(revision);
    return std::u16string(ascii.begin(), ascii.end());
}

} // namespace mirtaz
