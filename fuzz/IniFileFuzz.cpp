// Any bytes as the settings file: the settings are loaded and saved, and the save keeps every
// byte outside the lines of its four keys (a last line without a line end may gain one), reads
// back the values written, and names or values that are not printable ASCII write nothing.
#include "FuzzInput.h"
#include "TempFolders.h"
#include "settings/IniLines.h"
#include "settings/ProfileFile.h"
#include "settings/Settings.h"

#include <algorithm>
#include <cctype>

namespace {

using namespace mirtaz;
using fuzz::Fail;

struct Line {
    std::string_view Content;
    std::string_view End; // "\r\n", "\n", "\r" or empty for an unended last line
};

// Any of CR LF, LF and CR ends a line.
std::vector<Line> Lines(std::string_view bytes) {
    std::vector<Line> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t end = bytes.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            lines.push_back({bytes.substr(start), {}});
            break;
        }
        const std::size_t length = bytes.substr(end, 2) == "\r\n" ? 2 : 1;
        lines.push_back({bytes.substr(start, end - start), bytes.substr(end, length)});
        start = end + length;
    }
    return lines;
}

std::string_view Trimmed(std::string_view s) {
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

// A line that could be one of the four keys that a save writes, in whatever section.
bool IsSettingsKeyLine(std::string_view content) {
    const auto equals = content.find('=');
    if (equals == std::string_view::npos) {
        return false;
    }
    std::string name(Trimmed(content.substr(0, equals)));
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name == "top" || name == "left" || name == "displaysystem" || name == "pointposition";
}

void CheckKept(std::string_view before, std::string_view after) {
    const std::vector<Line> old = Lines(before);
    const std::vector<Line> now = Lines(after);
    std::size_t next = 0;
    for (std::size_t i = 0; i < old.size(); ++i) {
        const Line& line = old[i];
        if (IsSettingsKeyLine(line.Content)) {
            continue;
        }
        const bool last = i + 1 == old.size();
        const auto found = std::find_if(
            now.begin() + static_cast<std::ptrdiff_t>(next), now.end(), [&](const Line& n) {
                return n.Content == line.Content &&
                       (n.End == line.End || (last && line.End.empty()));
            });
        if (found == now.end()) {
            Fail("the save lost line " + std::to_string(i + 1) + " of the file");
        }
        next = static_cast<std::size_t>(found - now.begin()) + 1;
    }
}

std::string Shown(const SavedSettings& s) {
    return std::to_string(s.WindowTop) + "," + std::to_string(s.WindowLeft) + "," +
           std::to_string(s.DisplaySystem) + "," + std::to_string(s.PointPosition);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const testing::TempFolders folders;
    const std::filesystem::path file = folders.ProgramFolder() / "Mirtaz.ini";
    fuzz::FuzzInput in(data, size);
    const auto top = static_cast<std::int8_t>(in.Byte());
    const auto left = static_cast<std::int8_t>(in.Byte());
    const std::string bytes(reinterpret_cast<const char*>(data) + std::min<std::size_t>(size, 2),
                            size - std::min<std::size_t>(size, 2));
    testing::WriteBytes(file, bytes);

    const SavedSettings loaded = LoadSettings(folders);
    const WindowPosition window{top * 15.0, left * 15.0};
    if (!SaveSettings(folders, loaded, window)) {
        if (testing::ReadBytes(file) != bytes) {
            Fail("a failed save changed the file");
        }
        return 0;
    }
    const std::string saved = testing::ReadBytes(file);
    CheckKept(bytes, saved);
    SavedSettings expected = loaded;
    expected.WindowTop = static_cast<std::int16_t>(top * 15);
    expected.WindowLeft = static_cast<std::int16_t>(left * 15);
    if (Shown(LoadSettings(folders)) != Shown(expected)) {
        Fail("the saved settings read back as " + Shown(LoadSettings(folders)) + ", not " +
             Shown(expected));
    }

    // A name or value that could not be read back must leave the file as it is.
    const std::u16string section = keyscript::FromUtf8(bytes.substr(0, bytes.size() % 7));
    const std::u16string key = keyscript::FromUtf8(bytes.substr(bytes.size() % 7, 5));
    const std::u16string value = ReadIni(section, key, u"default", file);
    if (value.size() > IniValueLimit ||
        (!value.empty() && (value.front() == u' ' || value.back() == u' '))) {
        Fail("ReadIni gave a value longer than its limit or with blanks around it");
    }
    if (WriteIni(section, key, u"1", file) == 0 && testing::ReadBytes(file) != saved) {
        Fail("a refused write changed the file");
    }
    return 0;
}
