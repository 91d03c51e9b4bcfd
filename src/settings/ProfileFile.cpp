/*
 * Reads and writes INI values in place, in the manner of the profile routines, keeping every other
 * byte of the file. Both directions run LookUp, which streams the file through IniTextReader and
 * ForEachIniLine. It records in a FileLayout where each wanted key's line lies and where each
 * section's keys end, and it stops once every key is settled. Writing turns that layout into
 * Splices sorted by offset. Store then streams the old file through them into
 * ReplaceableFile::Replace, encoding new text in the file's own encoding. Names and values must be
 * printable ASCII.
 */
#include "settings/ProfileFile.h"

#include "FileRead.h"
#include "FileReplace.h"
#include "IniEncoding.h"
#include "IniLines.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

namespace mirtaz {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view LineEnd = "\r\n";

// Any unit below space or above '~' rejects the whole text, including tab, line ends, NUL and
// everything outside ASCII. An empty text passes as an empty string.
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

// An empty name counts as blank, so it is rejected. Tabs never reach this point. Outer spaces
// would be trimmed away on reading, so such a name could not be found again.
bool HasOuterBlank(std::string_view s) {
    return s.empty() || s.front() == ' ' || s.back() == ' ';
}

// A name that a later read finds again under the same spelling.
std::optional<std::string> SectionName(std::u16string_view section) {
    auto name = PrintableAscii(section);
    // A ']' inside the name would end the header early.
    if (!name || HasOuterBlank(*name) || name->find(']') != std::string::npos) {
        return std::nullopt;
    }
    return name;
}

std::optional<std::string> KeyName(std::u16string_view key) {
    auto name = PrintableAscii(key);
    // An '=' would split the key, and a leading '[' or ';' would make the line a header or a
    // comment. `front()` runs only on a non-empty name, since HasOuterBlank rejects empty ones
    // first.
    if (!name || HasOuterBlank(*name) || name->find('=') != std::string::npos ||
        name->front() == '[' || name->front() == ';') {
        return std::nullopt;
    }
    return name;
}

// Bytes of 0x80 and above, including the 0x80 that IniTextReader makes of non-ASCII UTF-16 units,
// become U+FFFD.
std::u16string Widen(std::string_view bytes) {
    std::u16string text;
    text.reserve(bytes.size());
    for (const char b : bytes) {
        const auto u = static_cast<unsigned char>(b);
        text.push_back(u < 0x80 ? static_cast<char16_t>(u) : u'\uFFFD');
    }
    return text;
}

// An empty or all-blank text gives an empty view.
std::u16string_view Trim(std::u16string_view s, std::u16string_view blanks) {
    const auto first = s.find_first_not_of(blanks);
    if (first == std::u16string_view::npos) {
        return {};
    }
    return s.substr(first, s.find_last_not_of(blanks) - first + 1);
}

// Cut and trimmed as the value comes back from the profile routine and then from ReadIni.
std::u16string ReturnedValue(std::u16string_view stored) {
    // The value is cut at the first NUL, trimmed of spaces and tabs, cut to IniValueLimit, then
    // trimmed of spaces again so that a cut falling after a space leaves no space at the end. For
    // example, "  a b \t" gives "a b".
    std::u16string_view value = stored.substr(0, stored.find(u'\0'));
    value = Trim(value, u" \t");
    value = value.substr(0, IniValueLimit);
    return std::u16string(Trim(value, u" "));
}

struct WantedKey {
    std::string Section;
    std::string Key;
    std::string Value;       // when writing
    // Several wanted keys may share one slot.
    std::size_t SectionSlot; // index into FileLayout::Sections
};

// The first section of that name, and where a new key of it goes.
struct SectionPlace {
    std::string Name;
    bool Found = false;
    bool Open = false;               // the lines being read belong to it
    // A new key goes after the section's last key line, so comments and blank lines that follow it
    // stay below the new key.
    std::uint64_t AppendAt = 0;      // after its last key, or after its header
    // Without a CR LF first, a new key would join that unended line.
    bool AppendNeedsLineEnd = false; // the line before AppendAt is the file's unended last line
};

// The first key of that name in its section.
struct KeyPlace {
    bool Found = false;
    // A key counts toward `unsettled` until it becomes settled, and only once.
    bool Settled = false;    // found, or known to be missing
    std::uint64_t Start = 0; // the key's line, without its line end
    std::uint64_t End = 0;
    // This comes from the line's head, so it holds at most LineHeadLimit bytes of the line.
    std::string Value; // as stored, possibly cut
};

// Offsets count characters as the line reader sees them (see IniEncoding.h).
struct FileLayout {
    bool Unreadable = false;
    IniEncoding Encoding = IniEncoding::Bytes;
    std::vector<SectionPlace> Sections;
    std::vector<KeyPlace> Keys; // one for each wanted key
    std::uint64_t FileEnd = 0;
    bool FileEndsOpen = false; // the last line has no line end
};

// Each wanted key's section, merging sections of the same name.
std::vector<SectionPlace> SectionsOf(std::vector<WantedKey>& wanted) {
    // The first spelling wins. Wanted sections "Main", "main" and "Other" give two places, with
    // slots 0, 0 and 1.
    std::vector<SectionPlace> sections;
    for (WantedKey& w : wanted) {
        const auto same = std::ranges::find_if(
            sections, [&](const SectionPlace& s) { return SameIniName(s.Name, w.Section); });
        w.SectionSlot = static_cast<std::size_t>(same - sections.begin());
        if (same == sections.end()) {
            sections.push_back(SectionPlace{w.Section});
        }
    }
    return sections;
}

// Reads until every wanted key is found or known to be missing.
FileLayout LookUp(const ByteRead& read, std::vector<WantedKey>& wanted) {
    FileLayout layout;
    layout.Sections = SectionsOf(wanted);
    layout.Keys.resize(wanted.size());
    IniTextReader text(read);
    layout.Encoding = text.Encoding();
    std::size_t unsettled = wanted.size();
    // Only the first section of a name is searched, so when it closes, its keys not yet found are
    // known to be missing.
    const auto settleSection = [&](std::size_t slot) {
        for (std::size_t k = 0; k < wanted.size(); ++k) {
            if (wanted[k].SectionSlot == slot && !layout.Keys[k].Settled) {
                layout.Keys[k].Settled = true;
                --unsettled;
            }
        }
    };
    const bool complete = ForEachIniLine(
        [&](char* data, std::size_t size) { return text.Read(data, size); },
        [&](const IniLine& line) {
            // New sections go at FileEnd. That is the true end of the file, because a missing
            // section keeps its keys unsettled, and unsettled keys keep the reading going to the
            // end.
            layout.FileEnd = line.End;
            layout.FileEndsOpen = line.End == line.ContentEnd;
            const IniLineParts parts = SplitIniLine(line.Head);
            if (parts.Kind == IniLineKind::Section) {
                for (std::size_t slot = 0; slot < layout.Sections.size(); ++slot) {
                    SectionPlace& section = layout.Sections[slot];
                    // A header closes whichever section is open. A second header with an already
                    // found name closes that section without reopening it.
                    if (section.Open) {
                        section.Open = false;
                        settleSection(slot);
                    } else if (!section.Found && SameIniName(parts.Name, section.Name)) {
                        section.Found = section.Open = true;
                        // Right after the header, so a section with no keys gets new keys directly
                        // below it.
                        section.AppendAt = line.End;
                        section.AppendNeedsLineEnd = layout.FileEndsOpen;
                    }
                }
            } else if (parts.Kind == IniLineKind::Key) {
                // Keys before any header belong to no section and are ignored.
                for (std::size_t slot = 0; slot < layout.Sections.size(); ++slot) {
                    SectionPlace& section = layout.Sections[slot];
                    if (!section.Open) {
                        continue;
                    }
                    section.AppendAt = line.End;
                    section.AppendNeedsLineEnd = layout.FileEndsOpen;
                    for (std::size_t k = 0; k < wanted.size(); ++k) {
                        KeyPlace& key = layout.Keys[k];
                        if (wanted[k].SectionSlot == slot && !key.Found &&
                            SameIniName(parts.Name, wanted[k].Key)) {
                            key.Found = key.Settled = true;
                            key.Start = line.Start;
                            key.End = line.ContentEnd;
                            key.Value = parts.Value;
                            --unsettled;
                            // One line fills at most one wanted key.
                            break;
                        }
                    }
                }
            }
            // Reading stops once every key is settled; stopping early still counts as complete.
            return unsettled > 0;
        });
    layout.Unreadable = !complete;
    return layout;
}

FileLayout LookUpFile(const fs::path& file, std::vector<WantedKey>& wanted) {
    std::error_code ec;
    const fs::file_status status = fs::status(file, ec);
    if (!fs::exists(status)) {
        FileLayout missing;
        // A status of `none` means the query itself failed, so the file is unreadable. When the
        // file is not found, every key is simply missing.
        missing.Unreadable = status.type() == fs::file_type::none;
        missing.Keys.resize(wanted.size());
        return missing;
    }
    std::optional<ReadOnlyFile> in;
    // Folders and other files that are not regular are never opened, so they read as unreadable.
    if (fs::is_regular_file(status)) {
        in.emplace(file);
    }
    if (!in || !in->IsOpen()) {
        FileLayout unreadable;
        unreadable.Unreadable = true;
        unreadable.Keys.resize(wanted.size());
        return unreadable;
    }
    return LookUp([&](char* data, std::size_t size) { return in->Read(data, size); }, wanted);
}

// A change to the old text: characters [From, To) become Text (ASCII).
struct Splice {
    std::uint64_t From = 0;
    std::uint64_t To = 0;
    std::string Text;
};

// Written without blanks around '='.
std::string KeyLine(const WantedKey& w) {
    return w.Key + "=" + w.Value;
}

// The changes that store every wanted value, in the order of the file.
std::vector<Splice> Changes(const FileLayout& layout, const std::vector<WantedKey>& wanted) {
    std::vector<Splice> changes;
    std::string newSections;
    for (std::size_t slot = 0; slot < layout.Sections.size(); ++slot) {
        const SectionPlace& section = layout.Sections[slot];
        std::string added;
        for (std::size_t k = 0; k < wanted.size(); ++k) {
            if (wanted[k].SectionSlot != slot) {
                continue;
            }
            if (layout.Keys[k].Found) {
                changes.push_back({layout.Keys[k].Start, layout.Keys[k].End, KeyLine(wanted[k])});
            } else {
                added.append(KeyLine(wanted[k])).append(LineEnd);
            }
        }
        if (section.Found && !added.empty()) {
            const std::string lead = section.AppendNeedsLineEnd ? std::string(LineEnd) : "";
            changes.push_back({section.AppendAt, section.AppendAt, lead + added});
        } else if (!section.Found) {
            newSections.append("[").append(section.Name).append("]").append(LineEnd);
            newSections.append(added);
        }
    }
    if (!newSections.empty()) {
        const std::string lead = layout.FileEndsOpen ? std::string(LineEnd) : "";
        changes.push_back({layout.FileEnd, layout.FileEnd, lead + newSections});
    }
    // Sorting by From, then To, lets the writer walk the old file forward once. An insertion,
    // where To equals From, sorts before a replacement that starts at the same offset.
    std::ranges::sort(changes, [](const Splice& a, const Splice& b) {
        return a.From != b.From ? a.From < b.From : a.To < b.To;
    });
    return changes;
}

// Copies bytes [from, to) of the old file (to the end when `to` is past it).
bool CopyOld(ReplaceableFile& file, std::uint64_t from, std::uint64_t to, const ByteWrite& out) {
    std::vector<char> buffer(64 * 1024);
    while (from < to) {
        const auto want = static_cast<std::size_t>(
            std::min<std::uint64_t>(to - from, static_cast<std::uint64_t>(buffer.size())));
        const std::ptrdiff_t got = file.ReadAt(from, buffer.data(), want);
        if (got < 0) {
            return false;
        }
        if (got == 0) {
            break;
        }
        if (!out(buffer.data(), static_cast<std::size_t>(got))) {
            return false;
        }
        from += static_cast<std::uint64_t>(got);
    }
    return true;
}

bool Store(const fs::path& path, std::vector<WantedKey>& wanted) {
    ReplaceableFile file(path);
    FileLayout layout;
    layout.Keys.resize(wanted.size());
    // Any state other than Refused or Open starts from an empty layout, so every section and key
    // is added.
    if (file.State() == ReplaceableFile::Access::Refused) {
        return false;
    }
    if (file.State() == ReplaceableFile::Access::Open) {
        std::uint64_t offset = 0;
        // ReplaceableFile is read by position, so this reader keeps its own offset.
        layout = LookUp(
            [&](char* data, std::size_t size) {
                const std::ptrdiff_t got = file.ReadAt(offset, data, size);
                offset += got > 0 ? static_cast<std::uint64_t>(got) : 0;
                return got;
            },
            wanted);
        // A write is refused when the file could not be read to the end, because the splices would
        // rest on partial offsets.
        if (layout.Unreadable) {
            return false;
        }
    } else {
        layout.Sections = SectionsOf(wanted);
    }
    const std::vector<Splice> changes = Changes(layout, wanted);
    const IniEncoding encoding = layout.Encoding;
    // This is the byte position of the first change, and everything before it is alike in the old
    // and new text. In a UTF-16 file, reader offset 10 gives 22.
    const std::uint64_t unchanged =
        changes.empty() ? 0 : IniByteOffset(encoding, changes.front().From);
    // The writer copies old bytes up to each change, writes the encoded new text, and then skips
    // to the change's To; an insertion skips nothing. The last CopyOld copies up to the end of the
    // old file.
    return file.Replace(unchanged, [&](const ByteWrite& out) {
        std::uint64_t at = 0;
        for (const Splice& change : changes) {
            const std::string text = IniEncoded(encoding, change.Text);
            if (!CopyOld(file, at, IniByteOffset(encoding, change.From), out) ||
                !out(text.data(), text.size())) {
                return false;
            }
            at = IniByteOffset(encoding, change.To);
        }
        return CopyOld(file, at, std::numeric_limits<std::uint64_t>::max(), out);
    });
}

} // namespace

// A section or key that is not printable ASCII cannot match any line. It yields the default, as a
// missing or unreadable file does. The default goes through the same cut and trim as a stored
// value.
std::u16string ReadIni(std::u16string_view section, std::u16string_view key,
                       std::u16string_view defaultValue, const fs::path& file) {
    const auto sectionName = PrintableAscii(section);
    const auto keyName = PrintableAscii(key);
    if (sectionName && keyName) {
        std::vector<WantedKey> wanted{{*sectionName, *keyName, {}, 0}};
        const FileLayout found = LookUpFile(file, wanted);
        if (found.Keys.front().Found) {
            return ReturnedValue(Widen(found.Keys.front().Value));
        }
    }
    return ReturnedValue(defaultValue);
}

// The whole batch returns 0 before any file access if any entry fails the name or value rules, and
// an empty span returns 0 too. Otherwise the result is 1 only when Store succeeds.
std::int32_t WriteIni(std::span<const IniValue> values, const fs::path& file) {
    std::vector<WantedKey> wanted;
    for (const IniValue& v : values) {
        const auto sectionName = SectionName(v.Section);
        const auto keyName = KeyName(v.Key);
        const auto valueText = PrintableAscii(v.Value);
        if (!sectionName || !keyName || !valueText) {
            return 0;
        }
        wanted.push_back({*sectionName, *keyName, *valueText, 0});
    }
    return !wanted.empty() && Store(file, wanted) ? 1 : 0;
}

std::int32_t WriteIni(std::u16string_view section, std::u16string_view key,
                      std::u16string_view value, const fs::path& file) {
    const IniValue one{section, key, value};
    return WriteIni(std::span<const IniValue>(&one, 1), file);
}

} // namespace mirtaz
