#include "ui/SingleInstance.h"

#include "ui/PlatformFolders.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace mirtaz::ui {

namespace fs = std::filesystem;

namespace {

// A folder of the user's that no other user can write to.
bool PrivateFolder(const struct stat& st) {
    return S_ISDIR(st.st_mode) && st.st_uid == geteuid() && (st.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

// XDG_RUNTIME_DIR, unless it is unset, relative, or not this user's (as after "su").
fs::path RuntimeFolder() {
    const char* value = std::getenv("XDG_RUNTIME_DIR");
    if (value == nullptr || value[0] != '/') {
        return {};
    }
    struct stat st {};
    if (stat(value, &st) != 0 || !PrivateFolder(st) ||
        faccessat(AT_FDCWD, value, W_OK | X_OK, AT_EACCESS) != 0) {
        return {};
    }
    return value;
}

std::string HostName() {
    char name[256] = {};
    return gethostname(name, sizeof name - 1) == 0 ? std::string(name) : std::string();
}

// ~/.cache/Mirtaz, created private; empty unless it is a real folder of the user's alone.
fs::path OwnFolder() {
    const fs::path home = HomeFolder();
    if (home.empty()) {
        return {};
    }
    const fs::path cache = home / ".cache";
    const fs::path folder = cache / "Mirtaz";
    mkdir(cache.c_str(), 0700);
    mkdir(folder.c_str(), 0700);
    struct stat st {};
    if (lstat(folder.c_str(), &st) != 0 || !PrivateFolder(st)) {
        return {};
    }
    return folder;
}

// Where the lock lives; the home folder may be shared by several machines.
fs::path LockFile() {
    if (const fs::path runtime = RuntimeFolder(); !runtime.empty()) {
        return runtime / "Mirtaz.lock";
    }
    if (const fs::path own = OwnFolder(); !own.empty()) {
        return own / ("Mirtaz-" + HostName() + ".lock");
    }
    return {};
}

} // namespace

struct SystemInstanceLock::Held {
    int Fd = -1;
    ~Held() {
        if (Fd >= 0) {
            close(Fd);
        }
    }
};

SystemInstanceLock::SystemInstanceLock() = default;
SystemInstanceLock::~SystemInstanceLock() = default;

bool SystemInstanceLock::Acquire() {
    if (held_) {
        return true;
    }
    const fs::path path = LockFile();
    if (path.empty()) {
        return true;
    }
    // Not inherited by programs this one starts (the help viewer), which would keep the lock
    // after this copy has ended.
    auto held = std::make_unique<Held>();
    held->Fd =
        open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600);
    struct stat st {};
    if (held->Fd < 0 || fstat(held->Fd, &st) != 0 || !S_ISREG(st.st_mode) ||
        st.st_uid != geteuid()) {
        return true;
    }
    // The sticky bit asks the runtime folder's cleaner to leave the file alone while it is held.
    fchmod(held->Fd, S_ISVTX | S_IRUSR | S_IWUSR);
    int locked = 0;
    do {
        locked = flock(held->Fd, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        return errno != EWOULDBLOCK;
    }
    held_ = std::move(held);
    return true;
}

} // namespace mirtaz::ui
