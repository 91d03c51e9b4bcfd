// What the Windows settings code shares: an open file that closes itself, who owns a file, and
// the staging files that a save writes beside the file it replaces.
#pragma once

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <filesystem>
#include <utility>
#include <vector>

namespace mirtaz {

class FileHandle {
public:
    explicit FileHandle(HANDLE handle = INVALID_HANDLE_VALUE) : handle_(handle) {}
    ~FileHandle() { Close(); }
    FileHandle(FileHandle&& other) noexcept
        : handle_(std::exchange(other.handle_, INVALID_HANDLE_VALUE)) {}
    FileHandle& operator=(FileHandle&& other) noexcept {
        Reset(std::exchange(other.handle_, INVALID_HANDLE_VALUE));
        return *this;
    }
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

enum class Owner {
    User,   // the user the program runs as
    System, // the system itself, its administrators or its installer
    Other,  // anyone else, or not known
};

// Whether the volume of an open file or folder keeps owners and access lists: FAT and exFAT (a
// memory stick) keep none.
bool KeepsAccessLists(HANDLE handle);

// The owner of an open file or folder (opened with READ_CONTROL). On a volume that keeps no
// owners, everything belongs to the user who can reach it.
Owner OwnerOf(HANDLE handle);

// The file or folder of that name itself, not what a link there leads to, open for its owner and
// attributes; invalid when it cannot be opened (GetLastError says why).
FileHandle OpenName(const std::filesystem::path& path);

// Whether an open file or folder is a symbolic link or a junction. Other reparse points (a file
// that a cloud folder keeps online, a deduplicated file) are the file itself.
bool IsLink(HANDLE handle);

// The user's security identifier, for the owner of a new file; empty when it cannot be read.
std::vector<BYTE> UserSid();

// A new file beside `file`, "<name>.<random>.new", under a name no one can guess in advance, so
// that nothing another user placed in a shared folder can take the name first. Created
// exclusively (never through a link) with `security` and `attributes`, and open for writing and
// renaming by this process alone: while it is open, no other copy of the program takes it for a
// stale one. Invalid when no such file could be made (GetLastError says why).
FileHandle CreateStagingFile(const std::filesystem::path& file, SECURITY_ATTRIBUTES* security,
                             DWORD attributes, std::filesystem::path& staging);

// Removes the staging files of `file` that a save killed before it ended left behind: the user's
// own, that no running copy has open.
void RemoveStaleStagingFiles(const std::filesystem::path& file);

} // namespace mirtaz
