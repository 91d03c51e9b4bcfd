/*
 * Scans a byte stream in 64 KiB chunks, cutting it at CR, LF or CR LF and reporting each line's
 * offsets along with at most LineHeadLimit of its first bytes. SplitIniLine then sorts a head into
 * section, key or other, and SameIniName compares names without regard to ASCII case.
 * ForEachIniLine keeps one head string across chunks, so a line split by a chunk boundary is
 * joined again. A CR at a chunk's end holds its line back until the next chunk shows whether an LF
 * follows. Head views point into that string and are valid only during the `visit` call.
 */
#include "IniLines.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace mirtaz {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// Only space and tab count as blanks.
std::string_view TrimBlanks(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) {
        s.remove_prefix(1);
    }
    while (!s.empty() && IsBlank(s.back())) {
        s.remove_suffix(1);
    }
    return s;
}

// Only A to Z change, with no locale, so bytes of 0x80 and above compare as they are.
char AsciiLower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

constexpr std::size_t ChunkSize = 64 * 1024;

// Fills `data` unless the end comes first: a short chunk marks the end below.
std::ptrdiff_t ReadFully(const ByteRead& read, char* data, std::size_t size) {
    // A source may return fewer bytes than asked before its end. Looping until the chunk is full
    // or 0 comes means a short chunk happens only at the end, which the caller relies on to stop.
    std::size_t filled = 0;
    while (filled < size) {
        const std::ptrdiff_t got = read(data + filled, size - filled);
        if (got < 0) {
            return -1;
        }
        if (got == 0) {
            break;
        }
        filled += static_cast<std::size_t>(got);
    }
    return static_cast<std::ptrdiff_t>(filled);
}

} // namespace

// A line with '[' but no ']' is Other, and text after ']' is ignored, so "[a] ; x" names "a". A
// line starting with '=' is a key with an empty name.
IniLineParts SplitIniLine(std::string_view head) {
    const std::string_view line = TrimBlanks(head);
    if (line.empty() || line.front() == ';') {
        return {};
    }
    if (line.front() == '[') {
        const auto close = line.find(']');
        if (close == std::string_view::npos) {
            return {};
        }
        // For "[]", `close` is 1, so the name is empty.
        return {IniLineKind::Section, TrimBlanks(line.substr(1, close - 1)), {}};
    }
    const auto equals = line.find('=');
    if (equals == std::string_view::npos) {
        return {};
    }
    return {IniLineKind::Key, TrimBlanks(line.substr(0, equals)),
            TrimBlanks(line.substr(equals + 1))};
}

// The lengths are compared too, so "ab" and "abc" differ.
bool SameIniName(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}

bool ForEachIniLine(const ByteRead& readBytes, const std::function<bool(const IniLine&)>& visit) {
    std::vector<char> chunk(ChunkSize);
    std::string head;
    head.reserve(LineHeadLimit);
    std::uint64_t chunkOffset = 0;
    std::uint64_t lineStart = 0;
    // A line ended by a CR at the very end of a chunk waits for the next byte: an LF there
    // belongs to the same line end.
    std::optional<IniLine> waitingForLf;

    // Head is set just before `visit` and becomes invalid when `head` is cleared. The next line
    // starts after this line's end.
    const auto emit = [&](IniLine line) {
        line.Head = head;
        const bool more = visit(line);
        head.clear();
        lineStart = line.End;
        return more;
    };

    for (;;) {
        // An error aborts with false, even after lines were visited.
        const std::ptrdiff_t read = ReadFully(readBytes, chunk.data(), chunk.size());
        if (read < 0) {
            return false;
        }
        const auto got = static_cast<std::size_t>(read);
        std::size_t i = 0;
        // A line held back by a CR goes out once the next chunk's first byte is known. An LF there
        // extends End and is skipped. A chunk of 0 bytes leaves the line for the end of the
        // function.
        if (waitingForLf && got > 0) {
            IniLine line = *waitingForLf;
            waitingForLf.reset();
            if (chunk[0] == '\n') {
                line.End += 1;
                i = 1;
            }
            if (!emit(line)) {
                return true;
            }
        }
        while (i < got) {
            const char* begin = chunk.data() + i;
            const char* stop = chunk.data() + got;
            const char* found =
                std::find_if(begin, stop, [](char c) { return c == '\r' || c == '\n'; });
            // The head is capped at LineHeadLimit; bytes past the cap are skipped, but the offsets
            // still count them.
            const auto keep = std::min<std::size_t>(LineHeadLimit - head.size(),
                                                    static_cast<std::size_t>(found - begin));
            head.append(begin, keep);
            // No line end is left in this chunk, so the head carries over into the next one.
            if (found == stop) {
                break;
            }
            const auto at = static_cast<std::size_t>(found - chunk.data());
            // For "a=1\r\n" at offset 0, ContentEnd is 3 and End is 4, then 5 once the LF is
            // taken.
            IniLine line{lineStart, chunkOffset + at, chunkOffset + at + 1, {}};
            i = at + 1;
            if (*found == '\r') {
                if (i == got) {
                    waitingForLf = line;
                    break;
                }
                if (chunk[i] == '\n') {
                    line.End += 1;
                    i += 1;
                }
            }
            // A `visit` that stops the scan is not a failure, so true is returned.
            if (!emit(line)) {
                return true;
            }
        }
        chunkOffset += got;
        if (got < chunk.size()) {
            break;
        }
    }
    // A CR at the very end of the file still ends its line. Bytes after the last line end form an
    // unended line with ContentEnd equal to End. An empty file, or one that ends in a line end,
    // emits nothing more.
    if (waitingForLf) {
        emit(*waitingForLf);
    } else if (chunkOffset > lineStart) {
        emit(IniLine{lineStart, chunkOffset, chunkOffset, {}});
    }
    return true;
}

} // namespace mirtaz
