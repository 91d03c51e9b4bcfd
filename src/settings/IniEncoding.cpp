/*
 * Detects a byte-order mark at the start of a byte stream and hands the text after it to the line
 * reader as one byte per character, narrowing each UTF-16 unit. `pending_` holds bytes that were
 * fetched but not yet handed out. The constructor fills it to look for a mark, and Read drains it
 * before reading on. IniByteOffset maps a reader offset back to a file byte, and IniEncoded turns
 * ASCII into the file's encoding, so an edit found through the reader can be written in place.
 */
#include "IniEncoding.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace mirtaz {

namespace {

constexpr std::string_view Utf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view Utf16LeMark = "\xFF\xFE";
constexpr std::string_view Utf16BeMark = "\xFE\xFF";

// Both UTF-16 marks are two bytes long; Bytes has no mark.
std::size_t MarkSize(IniEncoding encoding) {
    switch (encoding) {
    case IniEncoding::Utf8:
        return Utf8Mark.size();
    case IniEncoding::Utf16Le:
    case IniEncoding::Utf16Be:
        return Utf16LeMark.size();
    case IniEncoding::Bytes:
        break;
    }
    return 0;
}

bool IsUtf16(IniEncoding encoding) {
    return encoding == IniEncoding::Utf16Le || encoding == IniEncoding::Utf16Be;
}

} // namespace

// Reads until three bytes are held, the end comes, or an error occurs. Short reads of one byte
// keep looping. The loop needs no body.
IniTextReader::IniTextReader(ByteRead read) : read_(std::move(read)) {
    while (!failed_ && pending_.size() < Utf8Mark.size() && Fetch(Utf8Mark.size()) > 0) {
    }
    const std::string_view head = pending_;
    if (head.starts_with(Utf8Mark)) {
        encoding_ = IniEncoding::Utf8;
    } else if (head.starts_with(Utf16LeMark)) {
        encoding_ = IniEncoding::Utf16Le;
    } else if (head.starts_with(Utf16BeMark)) {
        encoding_ = IniEncoding::Utf16Be;
    }
    // For Bytes nothing is erased, so the bytes examined are handed out first by Read.
    pending_.erase(0, MarkSize(encoding_));
}

// A negative result sets `failed_` for good, so every later Read returns -1.
std::ptrdiff_t IniTextReader::Fetch(std::size_t size) {
    std::vector<char> buffer(size);
    const std::ptrdiff_t got = read_(buffer.data(), buffer.size());
    if (got < 0) {
        failed_ = true;
    } else {
        pending_.append(buffer.data(), static_cast<std::size_t>(got));
    }
    return got;
}

std::ptrdiff_t IniTextReader::Read(char* data, std::size_t size) {
    if (failed_) {
        return -1;
    }
    if (!IsUtf16(encoding_)) {
        if (pending_.empty()) {
            // Once the examined head is drained, reads go straight to the source without copying.
            return read_(data, size);
        }
        const std::size_t n = std::min(size, pending_.size());
        std::copy_n(pending_.begin(), n, data);
        pending_.erase(0, n);
        return static_cast<std::ptrdiff_t>(n);
    }
    // Fetching 2 * size lets one fetch fill the whole request. At the end, with one byte or none
    // left, `units` is 0, so an odd trailing byte reads as the end.
    while (pending_.size() < 2) {
        const std::ptrdiff_t got = Fetch(2 * size);
        if (got < 0) {
            return -1;
        }
        if (got == 0) {
            break;
        }
    }
    const std::size_t units = std::min(size, pending_.size() / 2);
    const bool little = encoding_ == IniEncoding::Utf16Le;
    for (std::size_t i = 0; i < units; ++i) {
        const auto first = static_cast<unsigned char>(pending_[2 * i]);
        const auto second = static_cast<unsigned char>(pending_[2 * i + 1]);
        // Bytes 41 00 in little-endian order, or 00 41 in big-endian order, give 0x0041, 'A'. A
        // surrogate pair reads as two 0x80 bytes.
        const unsigned unit = little ? (second << 8 | first) : (first << 8 | second);
        data[i] = unit < 0x80 ? static_cast<char>(unit) : '\x80';
    }
    pending_.erase(0, 2 * units);
    return static_cast<std::ptrdiff_t>(units);
}

// For example, a UTF-16 file with reader offset 10 gives 2 + 20 = 22, and a UTF-8 file gives 3 +
// 10 = 13.
std::uint64_t IniByteOffset(IniEncoding encoding, std::uint64_t offset) {
    return MarkSize(encoding) + (IsUtf16(encoding) ? 2 * offset : offset);
}

// Bytes and Utf8 take ASCII unchanged. UTF-16 adds a zero byte to each character, after it for
// little-endian and before it for big-endian.
std::string IniEncoded(IniEncoding encoding, std::string_view ascii) {
    if (!IsUtf16(encoding)) {
        return std::string(ascii);
    }
    std::string bytes;
    bytes.reserve(2 * ascii.size());
    for (const char c : ascii) {
        if (encoding == IniEncoding::Utf16Le) {
            bytes += {c, '\0'};
        } else {
            bytes += {'\0', c};
        }
    }
    return bytes;
}

} // namespace mirtaz
