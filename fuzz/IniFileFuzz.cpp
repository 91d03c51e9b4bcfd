// Any bytes as the settings file: the settings are loaded and saved, and the save keeps every
// character outside the lines of its four keys, in the file's own encoding (a last line without
// a line end may gain one), reads back the values written, and names or values that are not
// printable ASCII write nothing.
#include "FuzzInput.h"
#include "TempFolders.h"
#include "settings/ProfileFile.h"
#include "settings/Settings.h"

#include <algorithm>
#include <cctype>

namespace {

using namespace mirtaz;
using fuzz::Fail;

struct Line {
    std::u16string_view Content;
    std::u16string_view End; // CR LF, LF, CR, or empty for an unended last line
};

// The file as the settings reader sees it, after its byte-order mark: a UTF-16 file unit by
// unit, its odd last byte apart; any other file byte by byte.
struct Text {
    std::u16string Units;
    int Bom = 0;    // 0, or 0xFFFE / 0xFEFF for UTF-16 LE / BE
    int Stray = -1; // the odd last byte of a UTF-16 file
};

Text Decoded(std::string_view bytes) {
    Text text;
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    if (bytes.size() >= 2 &&
        ((byte(0) == 0xFF && byte(1) == 0xFE) || (byte(0) == 0xFE && byte(1) == 0xFF))) {
        const bool little = byte(0) == 0xFF;
        text.Bom = little ? 0xFFFE : 0xFEFF;
        std::size_t i = 2;
        for (; i + 1 < bytes.size(); i += 2) {
            text.Units.push_back(static_cast<char16_t>(little ? byte(i) | byte(i + 1) << 8
                                                              : byte(i) << 8 | byte(i + 1)));
        }
        if (i < bytes.size()) {
            text.Stray = byte(i);
        }
        return text;
    }
    std::size_t i = 0;
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") {
        text.Bom = 0xEFBBBF;
        i = 3;
    }
    for (; i < bytes.size(); ++i) {
        text.Units.push_back(byte(i));
    }
    return text;
}

// Any of CR LF, LF and CR ends a line.
std::vector<Line> Lines(std::u16string_view text) {
    std::vector<Line> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find_first_of(u"\r\n", start);
        if (end == std::u16string_view::npos) {
            lines.push_back({text.substr(start), {}});
            break;
        }
        const std::size_t length = text.substr(end, 2) == u"\r\n" ? 2 : 1;
        lines.push_back({text.substr(start, end - start), text.substr(end, length)});
        start = end + length;
    }
    return lines;
}

std::u16string_view Trimmed(std::u16string_view s) {
    const auto first = s.find_first_not_of(u" \t");
    if (first == std::u16string_view::npos) {
        return {};
    }
    return s.substr(first, s.find_last_not_of(u" \t") - first + 1);
}

// A line that could be one of the four keys that a save writes, in whatever section.
bool IsSettingsKeyLine(std::u16string_view content) {
    const auto equals = content.find(u'=');
    if (equals == std::u16string_view::npos) {
        return false;
    }
    std::string name;
    for (const char16_t c : Trimmed(content.substr(0, equals))) {
        name.push_back(c < 0x80 ? static_cast<char>(std::tolower(c)) : '\x80');
    }
    return name == "top" || name == "left" || name == "displaysystem" || name == "pointposition";
}

void CheckKept(std::string_view beforeBytes, std::string_view afterBytes) {
    const Text before = Decoded(beforeBytes);
    const Text after = Decoded(afterBytes);
    if (after.Bom != before.Bom || after.Stray != before.Stray) {
        Fail("the save changed the file's encoding or its odd last byte");
    }
    const std::vector<Line> old = Lines(before.Units);
    const std::vector<Line> now = Lines(after.Units);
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
