// The encodings an INI file may come in: plain bytes, or Unicode marked by a byte-order mark
// (UTF-8, or UTF-16 in either byte order, as editors save "Unicode" text). The line reader sees
// one byte per character; what is written back goes in the file's own encoding.
#pragma once

#include "IniLines.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace mirtaz {

enum class IniEncoding { Bytes, Utf8, Utf16Le, Utf16Be };

// Reads a file's text after its byte-order mark. A UTF-16 character outside ASCII reads as the
// byte 0x80, so that it matches no name and reads as a replacement character; a byte left over
// at the end of a UTF-16 file is not read.
class IniTextReader {
public:
    explicit IniTextReader(ByteRead read);

    IniEncoding Encoding() const { return encoding_; }

    // Like a ByteRead: characters, 0 at the end, negative on an error.
    std::ptrdiff_t Read(char* data, std::size_t size);

private:
    std::ptrdiff_t Fetch(std::size_t size);

    ByteRead read_;
    IniEncoding encoding_ = IniEncoding::Bytes;
    bool failed_ = false;
    std::string pending_; // bytes read but not yet handed out
};

// Where the character at `offset` (as the reader counts) starts in the file.
std::uint64_t IniByteOffset(IniEncoding encoding, std::uint64_t offset);

// ASCII text in the file's encoding, without a byte-order mark.
std::string IniEncoded(IniEncoding encoding, std::string_view ascii);

} // namespace mirtaz
