#include "FileReplace.h"

#include "ChangedTail.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

namespace mirtaz {

namespace fs = std::filesystem;

// Outside the unnamed namespace: ReplaceableFile::Handle, part of a class every file sees,
// holds one.
class FileHandle {
public:
    explicit FileHandle(HANDLE handle = INVALID_HANDLE_VALUE) : handle_(handle) {}
    ~FileHandle() { Close(); }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;

    void Reset(HANDLE handle) {
        Close();
        handle_ = handle;
    }
    HANDLE Get() const { return handle_; }
    bool Valid() const { return handle_ != INVALID_HANDLE_VALUE; }
    bool Close() {
        const bool ok = !Valid() || CloseHandle(handle_) != 0;
        handle_ = INVALID_HANDLE_VALUE;
        return ok;
    }

private:
    HANDLE handle_;
};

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

// The path of the file itself, links resolved, or empty.
fs::path FinalPath(HANDLE file) {
    std::vector<wchar_t> buffer(MAX_PATH);
    for (;;) {
        const DWORD length =
            GetFinalPathNameByHandleW(file, buffer.data(), static_cast<DWORD>(buffer.size()),
                                      FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
        if (length == 0) {
            return {};
        }
        if (length < buffer.size()) {
            return fs::path(std::wstring(buffer.data(), length));
        }
        buffer.resize(length + 1);
    }
}

} // namespace

struct ReplaceableFile::Handle {
    Access State = Access::Refused;
    fs::path Path; // the file a save changes
    FileHandle File;

    bool ReplaceInPlace(std::uint64_t unchanged,
                        const std::function<bool(const ByteWrite&)>& produce);
};

ReplaceableFile::ReplaceableFile(const fs::path& file) : handle_(std::make_unique<Handle>()) {
    Handle& h = *handle_;
    // Asking for write access lets the system say whether the user may write the file: a file
    // of another user's or one marked read-only is refused here.
    h.File.Reset(CreateFileW(file.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                             OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!h.File.Valid()) {
        const DWORD error = GetLastError();
        // Missing, and not a link to something missing: a link's target is not created.
        if ((error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) &&
            GetFileAttributesW(file.c_str()) == INVALID_FILE_ATTRIBUTES) {
            h.State = Access::Missing;
            h.Path = file;
        }
        return;
    }
    h.Path = FinalPath(h.File.Get());
    if (GetFileType(h.File.Get()) == FILE_TYPE_DISK && !h.Path.empty()) {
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
    OVERLAPPED at{};
    at.Offset = static_cast<DWORD>(offset & 0xFFFFFFFFu);
    at.OffsetHigh = static_cast<DWORD>(offset >> 32);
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
    const bool existed = h.State == Access::Open;
    fs::path temp = h.Path;
    temp += L".new";
    DeleteFileW(temp.c_str()); // left by a save that was killed
    FileHandle out(CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                               FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!out.Valid()) {
        const bool folderClosed = GetLastError() == ERROR_ACCESS_DENIED;
        return existed && folderClosed && h.ReplaceInPlace(unchanged, produce);
    }
    const auto discard = [&] {
        out.Close();
        DeleteFileW(temp.c_str());
        return false;
    };
    const bool written = produce([&](const char* data, std::size_t size) {
                             return WriteAll(out.Get(), data, size);
                         }) &&
                         FlushFileBuffers(out.Get()) != 0 && out.Close();
    if (!written) {
        return discard();
    }
    bool replaced = false;
    if (existed) {
        h.File.Close();
        // Keeps the old file's security, attributes and creation time.
        replaced = ReplaceFileW(h.Path.c_str(), temp.c_str(), nullptr,
                                REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr) != 0;
        h.State = Access::Refused;
    } else {
        replaced = MoveFileExW(temp.c_str(), h.Path.c_str(), MOVEFILE_WRITE_THROUGH) != 0;
    }
    return replaced || discard();
}

bool ReplaceableFile::Handle::ReplaceInPlace(std::uint64_t unchanged,
                                             const std::function<bool(const ByteWrite&)>& produce) {
    const std::optional<std::string> tail = ChangedTail(unchanged, produce);
    if (!tail) {
        return false;
    }
    LARGE_INTEGER at{};
    at.QuadPart = static_cast<LONGLONG>(unchanged);
    return SetFilePointerEx(File.Get(), at, nullptr, FILE_BEGIN) != 0 &&
           WriteAll(File.Get(), tail->data(), tail->size()) && SetEndOfFile(File.Get()) != 0 &&
           FlushFileBuffers(File.Get()) != 0;
}

} // namespace mirtaz
