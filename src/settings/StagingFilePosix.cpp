#include "StagingFile.h"

#include <cerrno>
#include <random>
#include <string>
#include <string_view>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace mirtaz {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view Letters = "abcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t RandomLength = 16;
constexpr std::string_view StagingEnd = ".new";

// "<name>.<random>.new" for the file called `name`.
bool IsStagingName(std::string_view entry, std::string_view name) {
    if (entry.size() != name.size() + 1 + RandomLength + StagingEnd.size() ||
        !entry.starts_with(name) || entry[name.size()] != '.' || !entry.ends_with(StagingEnd)) {
        return false;
    }
    return entry.substr(name.size() + 1, RandomLength).find_first_not_of(Letters) ==
           std::string_view::npos;
}

bool Lock(int fd, int how) {
    int done = 0;
    do {
        done = flock(fd, how);
    } while (done != 0 && errno == EINTR);
    return done == 0;
}

void RemoveIfStale(int folder, const char* name) {
    const int fd = openat(folder, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        return;
    }
    struct stat opened {};
    struct stat named {};
    // One name only: a file with others is not one a save made. The lock taken at once shows
    // that no save writes it; the name is checked again under the lock, since it may have been
    // renamed over the settings file meanwhile.
    if (fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && opened.st_uid == geteuid() &&
        opened.st_nlink == 1 && Lock(fd, LOCK_EX | LOCK_NB) &&
        fstatat(folder, name, &named, AT_SYMLINK_NOFOLLOW) == 0 && named.st_dev == opened.st_dev &&
        named.st_ino == opened.st_ino) {
        unlinkat(folder, name, 0);
    }
    close(fd);
}

} // namespace

int CreateStagingFile(const fs::path& file, mode_t mode, fs::path& staging) {
    std::random_device random;
    std::uniform_int_distribution<std::size_t> pick(0, Letters.size() - 1);
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string suffix = ".";
        for (std::size_t i = 0; i < RandomLength; ++i) {
            suffix.push_back(Letters[pick(random)]);
        }
        staging = file;
        staging += suffix + std::string(StagingEnd);
        const int fd =
            open(staging.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd < 0 && errno == EEXIST) {
            continue;
        }
        if (fd < 0) {
            return fd;
        }
        // Another save may have taken it for stale between its creation and the lock.
        struct stat st {};
        if (Lock(fd, LOCK_EX | LOCK_NB) && fstat(fd, &st) == 0 && st.st_nlink > 0) {
            return fd;
        }
        close(fd);
        unlink(staging.c_str());
    }
    errno = EEXIST;
    return -1;
}

void RemoveStaleStagingFiles(const fs::path& file) {
    const std::string name = file.filename().string();
    const fs::path parent = file.parent_path();
    DIR* folder = opendir(parent.empty() ? "." : parent.c_str());
    if (folder == nullptr) {
        return;
    }
    while (const dirent* entry = readdir(folder)) {
        if (IsStagingName(entry->d_name, name)) {
            RemoveIfStale(dirfd(folder), entry->d_name);
        }
    }
    closedir(folder);
}

} // namespace mirtaz
