#include "ui/SingleInstance.h"

#include "ui/PlatformFolders.h"

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <string>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace mirtaz::ui {

namespace fs = std::filesystem;

// Outside the unnamed namespace: SystemInstanceLock::Held, part of a class every file sees,
// holds two.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) {
            close(fd_);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return fd_; }
    void Reset(int fd) {
        if (fd_ >= 0) {
            close(fd_);
        }
        fd_ = fd;
    }
    int Release() {
        const int fd = fd_;
        fd_ = -1;
        return fd;
    }

private:
    int fd_;
};

namespace {

// The lock's name in the abstract socket namespace: named by the user's id alone, so no
// environment variable moves it, and held by a socket, so there is no file to remove.
sockaddr_un LockAddress(socklen_t& length) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string name = "mirtaz/instance/" + std::to_string(geteuid());
    std::memcpy(address.sun_path + 1, name.data(), name.size()); // sun_path[0] stays 0
    length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
    return address;
}

enum class Claim { Held, Taken, Unknown };

// Not inherited by programs this one starts (the help viewer), which would keep the lock after
// this copy has ended.
Claim ClaimName(int& held) {
    socklen_t length = 0;
    const sockaddr_un address = LockAddress(length);
    Descriptor fd(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (fd.Get() < 0) {
        return Claim::Unknown;
    }
    // Each refused start leaves a connection waiting that is never accepted: room for many.
    if (bind(fd.Get(), reinterpret_cast<const sockaddr*>(&address), length) == 0) {
        if (listen(fd.Get(), SOMAXCONN) != 0) {
            return Claim::Unknown;
        }
        held = fd.Release();
        return Claim::Held;
    }
    if (errno != EADDRINUSE) {
        return Claim::Unknown;
    }
    // Any user can take any abstract name: the holder counts only when it is this user. Not
    // blocking: a holder whose queue is full must not hang the start.
    Descriptor probe(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    ucred holder{};
    socklen_t size = sizeof holder;
    if (probe.Get() >= 0 &&
        connect(probe.Get(), reinterpret_cast<const sockaddr*>(&address), length) == 0 &&
        getsockopt(probe.Get(), SOL_SOCKET, SO_PEERCRED, &holder, &size) == 0 &&
        holder.uid == geteuid()) {
        return Claim::Taken;
    }
    return Claim::Unknown;
}

// A folder of the user's that no other user can write to.
bool PrivateFolder(const fs::path& folder) {
    struct stat st {};
    return lstat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == geteuid() &&
           (st.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

std::string HostName() {
    char name[256] = {};
    return gethostname(name, sizeof name - 1) == 0 ? std::string(name) : std::string();
}

// The abstract name belongs to the network namespace, and so does the file that stands in for
// it: copies in namespaces of their own (sandboxes, the tests) have a name and a file each.
std::string NetworkNamespace() {
    struct stat st {};
    return stat("/proc/self/ns/net", &st) == 0 ? std::to_string(st.st_ino) : std::string();
}

// A private folder named by the user's account alone, never by the environment, so that every
// copy of this user's finds the same one whatever HOME says: ~/.cache/Mirtaz in the account's
// home folder, created private, else the user's runtime folder that the system made. Empty when
// neither is the user's alone.
fs::path OwnFolder() {
    const fs::path home = AccountHomeFolder();
    if (!home.empty()) {
        const fs::path cache = home / ".cache";
        const fs::path folder = cache / "Mirtaz";
        mkdir(cache.c_str(), 0700);
        mkdir(folder.c_str(), 0700);
        if (PrivateFolder(folder)) {
            return folder;
        }
    }
    const fs::path runtime = fs::path("/run/user") / std::to_string(geteuid());
    return PrivateFolder(runtime) ? runtime : fs::path();
}

// Held beside the name, and deciding when the name's holder cannot be told (another user took
// the name): an flock on a file in the user's own folder. The home folder may be shared by
// several machines, hence the host's name. The holder removes the file when it ends, so a
// namespace's file does not outlive its copy; a copy that locked a file just removed so tries
// again on a new one.
Claim ClaimFile(int& held, fs::path& path) {
    const fs::path folder = OwnFolder();
    if (folder.empty()) {
        return Claim::Unknown;
    }
    path = folder / ("Mirtaz-" + HostName() + "-" + NetworkNamespace() + ".lock");
    for (int attempt = 0; attempt < 10; ++attempt) {
        Descriptor fd(open(
            path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600));
        struct stat st {};
        if (fd.Get() < 0 || fstat(fd.Get(), &st) != 0 || !S_ISREG(st.st_mode) ||
            st.st_uid != geteuid()) {
            return Claim::Unknown;
        }
        int locked = 0;
        do {
            locked = flock(fd.Get(), LOCK_EX | LOCK_NB);
        } while (locked != 0 && errno == EINTR);
        if (locked != 0) {
            return errno == EWOULDBLOCK ? Claim::Taken : Claim::Unknown;
        }
        struct stat named {};
        if (lstat(path.c_str(), &named) == 0 && named.st_dev == st.st_dev &&
            named.st_ino == st.st_ino) {
            held = fd.Release();
            return Claim::Held;
        }
    }
    return Claim::Unknown;
}

} // namespace

struct SystemInstanceLock::Held {
    Descriptor Name;
    Descriptor File;
    fs::path FilePath;

    Held() = default;
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;
    ~Held() {
        if (File.Get() >= 0) {
            unlink(FilePath.c_str()); // still locked: no copy takes it meanwhile
        }
    }
};

SystemInstanceLock::SystemInstanceLock() = default;
SystemInstanceLock::~SystemInstanceLock() = default;

bool SystemInstanceLock::Acquire() {
    if (held_) {
        return true;
    }
    int name = -1;
    if (ClaimName(name) == Claim::Taken) {
        return false;
    }
    auto held = std::make_unique<Held>();
    held->Name.Reset(name);
    int file = -1;
    if (ClaimFile(file, held->FilePath) == Claim::Taken) {
        return false;
    }
    held->File.Reset(file);
    held_ = std::move(held);
    return true;
}

} // namespace mirtaz::ui
