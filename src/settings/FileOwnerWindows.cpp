#include "FileOwner.h"

#include "settings/FileAccessWindows.h"

namespace mirtaz {

// The name itself is opened, not what a link there leads to: a link another user made is theirs.
bool OwnedByAnotherUser(const std::filesystem::path& file) {
    const FileHandle opened = OpenName(file);
    if (!opened.Valid()) {
        const DWORD error = GetLastError();
        return error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND;
    }
    return OwnerOf(opened.Get()) == Owner::Other;
}

} // namespace mirtaz
