#include "FileReplace.h"

#include "ChangedTail.h"
#include "FollowOwnLinks.h"
#include "settings/FileAccessWindows.h"

#include <aclapi.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace mirtaz {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t LargestIo = 1 << 30;

bool WriteAll(HANDLE file, const char* data, std::size_t size) {
    while (size > 0) {
        DWORD done = 0;
        const auto want = static_cast<DWORD>(std::min(size, LargestIo));
        if (WriteFile(file, data, want, &done, nullptr) == 0 || done == 0) {
            return false;
        }
        data += done;
        size -= done;
    }
    return true;
}

OVERLAPPED At(std::uint64_t offset) {
    OVERLAPPED at{};
    at.Offset = static_cast<DWORD>(offset & 0xFFFFFFFFu);
    at.OffsetHigh = static_cast<DWORD>(offset >> 32);
    return at;
}

bool WriteAllAt(HANDLE file, std::uint64_t offset, const char* data, std::size_t size) {
    while (size > 0) {
        OVERLAPPED at = At(offset);
        DWORD done = 0;
        const auto want = static_cast<DWORD>(std::min(size, LargestIo));
        if (WriteFile(file, data, want, &done, &at) == 0 || done == 0) {
            return false;
        }
        data += done;
        size -= done;
        offset += done;
    }
    return true;
}

bool SameFile(const BY_HANDLE_FILE_INFORMATION& a, const BY_HANDLE_FILE_INFORMATION& b) {
    return a.dwVolumeSerialNumber == b.dwVolumeSerialNumber &&
           a.nFileIndexHigh == b.nFileIndexHigh && a.nFileIndexLow == b.nFileIndexLow;
}

// Whether the name still holds the file that was opened.
bool StillThere(const fs::path& path, const BY_HANDLE_FILE_INFORMATION& opened) {
    const FileHandle now = OpenName(path);
    BY_HANDLE_FILE_INFORMATION info{};
    return now.Valid() && GetFileInformationByHandle(now.Get(), &info) != 0 &&
           SameFile(info, opened);
}

// The user's own regular file, which the user has not made read-only. That the user may write
// it the system said when it was opened for writing.
bool MayChange(HANDLE file, const BY_HANDLE_FILE_INFORMATION& info) {
    constexpr DWORD NotAFile =
        FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DEVICE;
    return GetFileType(file) == FILE_TYPE_DISK && (info.dwFileAttributes & NotAFile) == 0 &&
           !IsLink(file) && OwnerOf(file) == Owner::User;
}

// What a new file is given: the user as its owner (an elevated run would otherwise leave one
// that the administrators own, which the user's next run may not replace) and, in place of an old
// file, the old file's group and access list, protected from inheritance as the old one was.
// Without an old file the folder's inheritable entries apply. A volume that keeps no access lists
// takes none.
class NewFileSecurity {
public:
    explicit NewFileSecurity(HANDLE old) {
        if (old != INVALID_HANDLE_VALUE && !KeepsAccessLists(old)) {
            valid_ = true;
            return;
        }
        owner_ = UserSid();
        if (owner_.empty() ||
            InitializeSecurityDescriptor(&descriptor_, SECURITY_DESCRIPTOR_REVISION) == 0 ||
            SetSecurityDescriptorOwner(&descriptor_, owner_.data(), FALSE) == 0) {
            return;
        }
        if (old != INVALID_HANDLE_VALUE) {
            PSID group = nullptr;
            PACL access = nullptr;
            SECURITY_DESCRIPTOR_CONTROL control = 0;
            DWORD revision = 0;
            constexpr SECURITY_DESCRIPTOR_CONTROL Kept = SE_DACL_PROTECTED | SE_DACL_AUTO_INHERITED;
            if (GetSecurityInfo(old, SE_FILE_OBJECT,
                                GROUP_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION, nullptr,
                                &group, &access, nullptr, &old_) != ERROR_SUCCESS ||
                GetSecurityDescriptorControl(old_, &control, &revision) == 0 ||
                SetSecurityDescriptorGroup(&descriptor_, group, FALSE) == 0 ||
                SetSecurityDescriptorDacl(&descriptor_, TRUE, access, FALSE) == 0 ||
                SetSecurityDescriptorControl(&descriptor_, Kept, control & Kept) == 0) {
                return;
            }
        }
        attributes_ = {sizeof attributes_, &descriptor_, FALSE};
        given_ = true;
        valid_ = true;
    }
    ~NewFileSecurity() { LocalFree(old_); }
    NewFileSecurity(const NewFileSecurity&) = delete;
    NewFileSecurity& operator=(const NewFileSecurity&) = delete;

    bool Valid() const { return valid_; }
    // Null when the new file takes what the volume gives it.
    SECURITY_ATTRIBUTES* Get() { return given_ ? &attributes_ : nullptr; }

private:
    std::vector<BYTE> owner_;
    PSECURITY_DESCRIPTOR old_ = nullptr;
    SECURITY_DESCRIPTOR descriptor_{};
    SECURITY_ATTRIBUTES attributes_{};
    bool given_ = false;
    bool valid_ = false;
};

// Errors of a new file that cannot be given the old one's owner or access list.
bool AccessNotCarried(DWORD error) {
    return error == ERROR_INVALID_OWNER || error == ERROR_INVALID_PRIMARY_GROUP ||
           error == ERROR_PRIVILEGE_NOT_HELD || error == ERROR_INVALID_SECURITY_DESCR;
}

// The name `target` for the open file, in one step of the file system's: nothing can swap the
// file between its last write and its new name.
bool RenameTo(HANDLE file, const fs::path& target, bool replace) {
    const std::wstring name = target.wstring();
    std::vector<BYTE> buffer(sizeof(FILE_RENAME_INFO) + name.size() * sizeof(wchar_t));
    auto* rename = reinterpret_cast<FILE_RENAME_INFO*>(buffer.data());
    rename->ReplaceIfExists = replace ? TRUE : FALSE;
    rename->RootDirectory = nullptr;
    rename->FileNameLength = static_cast<DWORD>(name.size() * sizeof(wchar_t));
    std::copy(name.begin(), name.end(), rename->FileName);
    return SetFileInformationByHandle(file, FileRenameInfo, rename,
                                      static_cast<DWORD>(buffer.size())) != 0;
}

bool Discard(FileHandle& file, const fs::path& name) {
    FILE_DISPOSITION_INFO remove{TRUE};
    if (SetFileInformationByHandle(file.Get(), FileDispositionInfo, &remove, sizeof remove) == 0) {
        file.Close();
        DeleteFileW(name.c_str());
    }
    file.Close();
    return false;
}

// Room on the disk for the file to grow to `size` bytes, its length left as it is, so that a
// later write there cannot fail for want of it.
bool Reserve(HANDLE file, std::uint64_t size) {
    FILE_ALLOCATION_INFO allocation{};
    allocation.AllocationSize.QuadPart = static_cast<LONGLONG>(size);
    if (SetFileInformationByHandle(file, FileAllocationInfo, &allocation, sizeof allocation) != 0) {
        return true;
    }
    // A file system that cannot reserve writes as ever.
    const DWORD error = GetLastError();
    return error == ERROR_CALL_NOT_IMPLEMENTED || error == ERROR_NOT_SUPPORTED ||
           error == ERROR_INVALID_FUNCTION || error == ERROR_INVALID_PARAMETER;
}

} // namespace

struct ReplaceableFile::Handle {
    Access State = Access::Refused;
    fs::path Path; // the file a save changes
    FileHandle File;
    BY_HANDLE_FILE_INFORMATION Info{};

    bool ReplaceInPlace(std::uint64_t unchanged,
                        const std::function<bool(const ByteWrite&)>& produce);
    // Up to `size` bytes of the old content from `offset`; fewer at its end.
    std::optional<std::string> ReadFrom(std::uint64_t offset, std::size_t size) const;
};

ReplaceableFile::ReplaceableFile(const fs::path& file) : handle_(std::make_unique<Handle>()) {
    Handle& h = *handle_;
    const ResolvedFile resolved = FollowOwnLinks(file);
    if (resolved.State == ResolvedFile::Kind::Missing) {
        // Missing, and not a link to something missing: a link's target is not created.
        if (!OpenName(file).Valid() && GetLastError() == ERROR_FILE_NOT_FOUND) {
            h.State = Access::Missing;
            h.Path = resolved.Path;
        }
        return;
    }
    if (resolved.State != ResolvedFile::Kind::Found) {
        return;
    }
    h.Path = resolved.Path;
    // Asking for write access lets the system say whether the user may write the file. Shared
    // for deleting, so that the save may rename its new file over this one.
    const auto open = [&](DWORD flags) {
        return FileHandle(CreateFileW(h.Path.c_str(), GENERIC_READ | GENERIC_WRITE | READ_CONTROL,
                                      FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                      flags, nullptr));
    };
    h.File = open(FILE_FLAG_OPEN_REPARSE_POINT);
    const bool opened = h.File.Valid() && GetFileInformationByHandle(h.File.Get(), &h.Info) != 0;
    if (opened && (h.Info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0 &&
        !IsLink(h.File.Get())) {
        // A file that a cloud folder keeps is read through the folder's filter, which brings its
        // content here; the same file, not something a link put in its place.
        FileHandle through = open(0);
        BY_HANDLE_FILE_INFORMATION info{};
        if (through.Valid() && GetFileInformationByHandle(through.Get(), &info) != 0 &&
            SameFile(info, h.Info)) {
            h.File = std::move(through);
        }
    }
    if (opened && MayChange(h.File.Get(), h.Info)) {
        h.State = Access::Open;
    } else {
        h.File.Close();
    }
}

ReplaceableFile::~ReplaceableFile() = default;

ReplaceableFile::Access ReplaceableFile::State() const {
    return handle_->State;
}

std::ptrdiff_t ReplaceableFile::ReadAt(std::uint64_t offset, char* data, std::size_t size) {
    if (handle_->State == Access::Missing) {
        return 0;
    }
    if (!handle_->File.Valid()) {
        return -1;
    }
    OVERLAPPED at = At(offset);
    DWORD got = 0;
    if (ReadFile(handle_->File.Get(), data, static_cast<DWORD>(std::min(size, LargestIo)), &got,
                 &at) == 0) {
        return GetLastError() == ERROR_HANDLE_EOF ? 0 : -1;
    }
    return static_cast<std::ptrdiff_t>(got);
}

bool ReplaceableFile::Replace(std::uint64_t unchanged,
                              const std::function<bool(const ByteWrite&)>& produce) {
    Handle& h = *handle_;
    if (h.State == Access::Refused) {
        return false;
    }
    RemoveStaleStagingFiles(h.Path);
    const bool existed = h.State == Access::Open;
    NewFileSecurity security(existed ? h.File.Get() : INVALID_HANDLE_VALUE);
    if (!security.Valid()) {
        return existed && h.ReplaceInPlace(unchanged, produce);
    }
    // The attributes the user gave the old file, which a new one would lose.
    constexpr DWORD Kept = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE |
                           FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
    const DWORD attributes = existed && (h.Info.dwFileAttributes & Kept) != 0
                                 ? h.Info.dwFileAttributes & Kept
                                 : FILE_ATTRIBUTE_NORMAL;
    fs::path temp;
    FileHandle out = CreateStagingFile(h.Path, security.Get(), attributes, temp);
    if (!out.Valid()) {
        // A folder that takes no new file, or a new file that could not be given the old one's
        // owner and access: the file itself is rewritten.
        const DWORD error = GetLastError();
        return existed && (error == ERROR_ACCESS_DENIED || AccessNotCarried(error)) &&
               h.ReplaceInPlace(unchanged, produce);
    }
    const bool written = produce([&](const char* data, std::size_t size) {
                             return WriteAll(out.Get(), data, size);
                         }) &&
                         FlushFileBuffers(out.Get()) != 0;
    if (!written) {
        return Discard(out, temp);
    }
    if (existed) {
        h.File.Close(); // a file that is open cannot be replaced
        h.State = Access::Refused;
        if (!StillThere(h.Path, h.Info)) {
            return Discard(out, temp); // the file was swapped while the new content was written
        }
    }
    if (!RenameTo(out.Get(), h.Path, existed)) {
        return Discard(out, temp);
    }
    h.State = Access::Refused; // the old file, if any, is gone
    out.Close();
    return true;
}

// The in-place rewrite cannot be undone once it has begun, so it is done only when it takes one
// write within one page of the file, which reaches the file whole or not at all even when the
// program is killed; a longer change (a shifted tail of a large file) is refused, leaving the
// file as it was. Everything that can fail for want of room fails before that write: the new
// length is reserved first. When the text gets shorter, the old bytes past its new end become
// blanks in the same write and are cut off after it, so that a kill between the two leaves a
// blank last line rather than the rest of an old one.
bool ReplaceableFile::Handle::ReplaceInPlace(std::uint64_t unchanged,
                                             const std::function<bool(const ByteWrite&)>& produce) {
    // A file with other names may be another user's link to one of the user's own files.
    if (Info.nNumberOfLinks != 1 || !File.Valid()) {
        return false;
    }
    std::optional<std::string> tail = ChangedTail(unchanged, produce);
    LARGE_INTEGER length{};
    if (!tail || GetFileSizeEx(File.Get(), &length) == 0) {
        return false;
    }
    const auto oldSize = static_cast<std::uint64_t>(length.QuadPart);
    const std::uint64_t newSize = unchanged + tail->size();
    std::string bytes = std::move(*tail);
    if (oldSize > newSize) {
        bytes.append(static_cast<std::size_t>(oldSize - newSize), ' ');
    }
    const std::optional<std::string> old = ReadFrom(unchanged, bytes.size());
    if (!old) {
        return false;
    }
    // Only what differs from the old bytes is written.
    std::size_t first = 0;
    while (first < old->size() && (*old)[first] == bytes[first]) {
        ++first;
    }
    std::size_t last = bytes.size();
    while (last > first && last <= old->size() && (*old)[last - 1] == bytes[last - 1]) {
        --last;
    }
    const std::uint64_t from = unchanged + first;
    const std::uint64_t to = unchanged + last;
    SYSTEM_INFO system{};
    GetSystemInfo(&system);
    const std::uint64_t page = system.dwPageSize;
    if (from < to && (page == 0 || from / page != (to - 1) / page)) {
        return false;
    }
    if (newSize > oldSize && !Reserve(File.Get(), newSize)) {
        return false;
    }
    FILE_END_OF_FILE_INFO end{};
    end.EndOfFile.QuadPart = static_cast<LONGLONG>(newSize);
    return WriteAllAt(File.Get(), from, bytes.data() + first, last - first) &&
           (oldSize <= newSize ||
            SetFileInformationByHandle(File.Get(), FileEndOfFileInfo, &end, sizeof end) != 0) &&
           FlushFileBuffers(File.Get()) != 0;
}

std::optional<std::string> ReplaceableFile::Handle::ReadFrom(std::uint64_t offset,
                                                             std::size_t size) const {
    std::string bytes(size, '\0');
    std::size_t have = 0;
    while (have < size) {
        OVERLAPPED at = At(offset + have);
        DWORD got = 0;
        const auto want = static_cast<DWORD>(std::min(size - have, LargestIo));
        if (ReadFile(File.Get(), bytes.data() + have, want, &got, &at) == 0) {
            if (GetLastError() == ERROR_HANDLE_EOF) {
                break;
            }
            return std::nullopt;
        }
        if (got == 0) {
            break;
        }
        have += got;
    }
    bytes.resize(have);
    return bytes;
}

} // namespace mirtaz
