/*
 * Reads a file through a Windows handle held in a FileHandle. A failed open leaves it invalid,
 * which IsOpen reports and Read turns into -1.
 */
#include "FileRead.h"

#include "settings/FileAccessWindows.h"

#include <algorithm>

namespace mirtaz {

struct ReadOnlyFile::Handle {
    FileHandle File;
};

ReadOnlyFile::ReadOnlyFile(const std::filesystem::path& file)
    : handle_(std::make_unique<Handle>()) {
    // Shared as a C runtime's open shares a file: others may read and write it meanwhile.
    handle_->File.Reset(CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
}

ReadOnlyFile::~ReadOnlyFile() = default;

bool ReadOnlyFile::IsOpen() const {
    return handle_->File.Valid();
}

std::ptrdiff_t ReadOnlyFile::Read(char* data, std::size_t size) {
    if (!handle_->File.Valid()) {
        return -1;
    }
    // ReadFile takes a 32-bit count; capping at 1 GiB keeps a larger size, such as 5 GiB, from
    // wrapping in the cast, and the caller reads the rest on the next call.
    constexpr std::size_t LargestRead = 1 << 30;
    DWORD got = 0;
    if (ReadFile(handle_->File.Get(), data, static_cast<DWORD>(std::min(size, LargestRead)), &got,
                 nullptr) == 0) {
        // End of file reported as this error is treated as 0, as at the end.
        return GetLastError() == ERROR_HANDLE_EOF ? 0 : -1;
    }
    return static_cast<std::ptrdiff_t>(got);
}

} // namespace mirtaz
