#include "FollowOwnLinks.h"

#include "settings/FileAccessWindows.h"

#include <winioctl.h>

#include <cstring>
#include <string>
#include <string_view>

namespace mirtaz {

namespace fs = std::filesystem;

namespace {

// As many links as the POSIX side follows in one name.
constexpr int MaxLinks = 40;

constexpr DWORD LargestReparseData = 16 * 1024;
constexpr DWORD RelativeLink = 1; // SYMLINK_FLAG_RELATIVE

USHORT ShortAt(const std::string& data, std::size_t at) {
    USHORT value = 0;
    std::memcpy(&value, data.data() + at, sizeof value);
    return value;
}

// Where the link that `handle` is open on leads; empty when that cannot be read.
fs::path LinkTarget(HANDLE handle, const fs::path& link) {
    std::string data(LargestReparseData, '\0');
    DWORD got = 0;
    if (DeviceIoControl(handle, FSCTL_GET_REPARSE_POINT, nullptr, 0, data.data(),
                        LargestReparseData, &got, nullptr) == 0) {
        return {};
    }
    data.resize(got);
    // The reparse data: tag (4 bytes), length (2), reserved (2), then the offset and length of
    // the substitute name in the path buffer; a symbolic link keeps four bytes of flags before
    // the buffer, a junction none.
    constexpr std::size_t NamesAt = 8;
    if (data.size() < NamesAt + 8) {
        return {};
    }
    ULONG tag = 0;
    std::memcpy(&tag, data.data(), sizeof tag);
    const bool symbolic = tag == IO_REPARSE_TAG_SYMLINK;
    const std::size_t bufferAt = NamesAt + 8 + (symbolic ? 4 : 0);
    ULONG flags = 0;
    if (symbolic && data.size() >= bufferAt) {
        std::memcpy(&flags, data.data() + NamesAt + 8, sizeof flags);
    }
    const std::size_t nameAt = bufferAt + ShortAt(data, NamesAt);
    const std::size_t nameSize = ShortAt(data, NamesAt + 2);
    if (nameSize == 0 || nameSize % 2 != 0 || nameAt + nameSize > data.size()) {
        return {};
    }
    std::wstring name(nameSize / 2, L'\0');
    std::memcpy(name.data(), data.data() + nameAt, nameSize);
    if (symbolic && (flags & RelativeLink) != 0) {
        return (link.parent_path() / name).lexically_normal();
    }
    // "\??\C:\folder" is the system's own spelling of "\\?\C:\folder".
    constexpr std::wstring_view SystemPrefix = L"\\??\\";
    if (name.starts_with(SystemPrefix)) {
        name.replace(0, SystemPrefix.size(), L"\\\\?\\");
    }
    return name;
}

} // namespace

// Windows lets only administrators (and developers who asked for it) make symbolic links, so
// only the last name is followed here, link by link, each one's owner checked; the folders on
// the way are taken as they are.
ResolvedFile FollowOwnLinks(const fs::path& file) {
    std::error_code ec;
    fs::path at = fs::absolute(file, ec);
    if (ec || file.empty()) {
        return {};
    }
    for (int links = 0;; ++links) {
        const FileHandle name = OpenName(at);
        if (!name.Valid()) {
            return GetLastError() == ERROR_FILE_NOT_FOUND
                       ? ResolvedFile{ResolvedFile::Kind::Missing, at}
                       : ResolvedFile{};
        }
        if (!IsLink(name.Get())) {
            return {ResolvedFile::Kind::Found, at};
        }
        if (links == MaxLinks || OwnerOf(name.Get()) == Owner::Other) {
            return {};
        }
        at = LinkTarget(name.Get(), at);
        if (at.empty()) {
            return {};
        }
    }
}

} // namespace mirtaz
