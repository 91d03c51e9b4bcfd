#include "settings/ProfileFile.h"

#include "settings/FileReplace.h"
#include "settings/IniLines.h"

#include <algorithm>
#include <fstream>
#include <optional>

namespace mirtaz {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view LineEnd = "\r\n";

std::optional<std::string> PrintableAscii(std::u16string_view text) {
    std::string bytes;
    bytes.reserve(text.size());
    for (const char16_t c : text) {
        if (c < 0x20 || c > 0x7E) {
            return std::nullopt;
        }
        bytes.push_back(static_cast<char>(c));
    }
    return bytes;
}

bool HasOuterBlank(std::string_view s) {
    return s.empty() || s.front() == ' ' || s.back() == ' ';
}

// A name that a later read finds again under the same spelling.
std::optional<std::string> SectionName(std::u16string_view section) {
    auto name = PrintableAscii(section);
    if (!name || HasOuterBlank(*name) || name->find(']') != std::string::npos) {
        return std::nullopt;
    }
    return name;
}

std::optional<std::string> KeyName(std::u16string_view key) {
    auto name = PrintableAscii(key);
    if (!name || HasOuterBlank(*name) || name->find('=') != std::string::npos ||
        name->front() == '[' || name->front() == ';') {
        return std::nullopt;
    }
    return name;
}

std::u16string Widen(std::string_view bytes) {
    std::u16string text;
    text.reserve(bytes.size());
    for (const char b : bytes) {
        const auto u = static_cast<unsigned char>(b);
        text.push_back(u < 0x80 ? static_cast<char16_t>(u) : u'\uFFFD');
    }
    return text;
}

std::u16string_view Trim(std::u16string_view s, std::u16string_view blanks) {
    const auto first = s.find_first_not_of(blanks);
    if (first == std::u16string_view::npos) {
        return {};
    }
    return s.substr(first, s.find_last_not_of(blanks) - first + 1);
}

// Cut and trimmed as the value comes back from the profile routine and then from ReadIni.
std::u16string ReturnedValue(std::u16string_view stored) {
    std::u16string_view value = stored.substr(0, stored.find(u'\0'));
    value = Trim(value, u" \t");
    value = value.substr(0, IniValueLimit);
    return std::u16string(Trim(value, u" "));
}

// Where the first `key` of the first `section` is, or where it would go.
struct KeyLookup {
    bool Unreadable = false;
    bool SectionFound = false;
    bool KeyFound = false;
    std::uint64_t KeyStart = 0; // the key's line, without its line end
    std::uint64_t KeyEnd = 0;
    std::string Value;               // as stored, possibly cut
    std::uint64_t AppendAt = 0;      // after the section's last key, or after its header
    bool AppendNeedsLineEnd = false; // the line before AppendAt is the file's unended last line
    std::uint64_t FileEnd = 0;
    bool FileEndsOpen = false; // the last line has no line end
};

KeyLookup LookUp(const fs::path& file, std::string_view section, std::string_view key) {
    KeyLookup found;
    std::error_code ec;
    const fs::file_status status = fs::status(file, ec);
    if (!fs::exists(status)) {
        found.Unreadable = status.type() == fs::file_type::none;
        return found;
    }
    std::ifstream in;
    if (fs::is_regular_file(status)) {
        in.open(file, std::ios::binary);
    }
    if (!in.is_open()) {
        found.Unreadable = true;
        return found;
    }
    bool inSection = false;
    const bool complete = ForEachIniLine(in, [&](const IniLine& line) {
        found.FileEnd = line.End;
        found.FileEndsOpen = line.End == line.ContentEnd;
        const IniLineParts parts = SplitIniLine(line.Head);
        if (parts.Kind == IniLineKind::Section) {
            if (inSection) {
                return false;
            }
            if (!found.SectionFound && SameIniName(parts.Name, section)) {
                inSection = found.SectionFound = true;
                found.AppendAt = line.End;
                found.AppendNeedsLineEnd = found.FileEndsOpen;
            }
        } else if (inSection && parts.Kind == IniLineKind::Key) {
            found.AppendAt = line.End;
            found.AppendNeedsLineEnd = found.FileEndsOpen;
            if (SameIniName(parts.Name, key)) {
                found.KeyFound = true;
                found.KeyStart = line.Start;
                found.KeyEnd = line.ContentEnd;
                found.Value = parts.Value;
                return false;
            }
        }
        return true;
    });
    found.Unreadable = !complete;
    return found;
}

} // namespace

std::u16string ReadIni(std::u16string_view section, std::u16string_view key,
                       std::u16string_view defaultValue, const fs::path& file) {
    const auto sectionName = PrintableAscii(section);
    const auto keyName = PrintableAscii(key);
    if (sectionName && keyName) {
        const KeyLookup found = LookUp(file, *sectionName, *keyName);
        if (found.KeyFound) {
            return ReturnedValue(Widen(found.Value));
        }
    }
    return ReturnedValue(defaultValue);
}

std::int32_t WriteIni(std::u16string_view section, std::u16string_view key,
                      std::u16string_view value, const fs::path& file) {
    const auto sectionName = SectionName(section);
    const auto keyName = KeyName(key);
    const auto valueText = PrintableAscii(value);
    const fs::path target = ReplaceTarget(file);
    if (!sectionName || !keyName || !valueText || target.empty()) {
        return 0;
    }
    const KeyLookup found = LookUp(target, *sectionName, *keyName);
    if (found.Unreadable) {
        return 0;
    }
    const std::string keyLine = *keyName + "=" + *valueText;
    bool written = false;
    if (found.KeyFound) {
        written = SpliceFile(target, found.KeyStart, found.KeyEnd, keyLine);
    } else if (found.SectionFound) {
        std::string text = found.AppendNeedsLineEnd ? std::string(LineEnd) : std::string();
        text.append(keyLine).append(LineEnd);
        written = SpliceFile(target, found.AppendAt, found.AppendAt, text);
    } else {
        std::string text = found.FileEndsOpen ? std::string(LineEnd) : std::string();
        text.append("[").append(*sectionName).append("]").append(LineEnd);
        text.append(keyLine).append(LineEnd);
        written = SpliceFile(target, found.FileEnd, found.FileEnd, text);
    }
    return written ? 1 : 0;
}

} // namespace mirtaz
