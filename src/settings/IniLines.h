// Line-by-line reading of an INI file as one byte per character, with the byte offsets that an
// in-place edit needs. Only the head of each line is kept, so a file without line ends costs no
// more memory than one with short lines.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>

namespace mirtaz {

// How many bytes of a line are looked at. Names and the 254 characters of a value fit easily.
inline constexpr std::size_t LineHeadLimit = 4096;

// Reads the next bytes into `data`: how many (at most `size`), 0 at the end, negative on an
// error.
using ByteRead = std::function<std::ptrdiff_t(char* data, std::size_t size)>;

struct IniLine {
    std::uint64_t Start = 0;      // offset of the line's first byte
    std::uint64_t ContentEnd = 0; // offset of its line end (CR, LF or CR LF), or of the file's end
    std::uint64_t End = 0;        // offset just after its line end
    std::string_view Head;        // the first bytes of the content, at most LineHeadLimit
};

enum class IniLineKind { Other, Section, Key };

struct IniLineParts {
    IniLineKind Kind = IniLineKind::Other;
    std::string_view Name;  // section or key name, blanks around it removed
    std::string_view Value; // a key's value, blanks around it removed
};

// "[name]" is a section header, "name=value" a key; comments (";") and anything else are other.
IniLineParts SplitIniLine(std::string_view head);

// Calls `visit` for every line in order until it returns false. Any of CR, LF and CR LF ends a
// line; a last line without a line end still counts. Returns false when reading failed, as
// opposed to reaching the end (or being stopped).
bool ForEachIniLine(const ByteRead& read, const std::function<bool(const IniLine&)>& visit);

// ASCII names compare without regard to case.
bool SameIniName(std::string_view a, std::string_view b);

} // namespace mirtaz
