#include "settings/FileReplace.h"

#include "settings/ChangedTail.h"

#include <cerrno>
#include <cstdlib>
#include <optional>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace mirtaz {

namespace fs = std::filesystem;

namespace {

class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    ~Descriptor() { Close(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    void Reset(int fd) {
        Close();
        fd_ = fd;
    }
    int Get() const { return fd_; }
    bool Valid() const { return fd_ >= 0; }
    bool Close() {
        const bool ok = fd_ < 0 || close(fd_) == 0;
        fd_ = -1;
        return ok;
    }

private:
    int fd_;
};

// Writes at the file position, or at `*at` (which then moves past what was written).
bool WriteAll(int fd, const char* data, std::size_t size, off_t* at = nullptr) {
    while (size > 0) {
        const ssize_t done = at != nullptr ? pwrite(fd, data, size, *at) : write(fd, data, size);
        if (done < 0 && errno == EINTR) {
            continue;
        }
        if (done <= 0) {
            return false;
        }
        data += done;
        size -= static_cast<std::size_t>(done);
        if (at != nullptr) {
            *at += done;
        }
    }
    return true;
}

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The user's own file, which the user has not made read-only and may write directly. Root may
// write anything, so ownership and the owner's write bit are checked as well as access.
bool MayChange(const struct stat& st, const fs::path& path) {
    return S_ISREG(st.st_mode) && st.st_uid == geteuid() && (st.st_mode & S_IWUSR) != 0 &&
           faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
}

void SyncFolder(const fs::path& folder) {
    Descriptor fd(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.Valid()) {
        fsync(fd.Get());
    }
}

} // namespace

struct ReplaceableFile::Handle {
    Access State = Access::Refused;
    fs::path Path; // the file a save changes
    Descriptor Fd;
    struct stat Stat {};

    bool ReplaceInPlace(std::uint64_t unchanged,
                        const std::function<bool(const ByteWrite&)>& produce);
};

ReplaceableFile::ReplaceableFile(const fs::path& file) : handle_(std::make_unique<Handle>()) {
    Handle& h = *handle_;
    char* real = realpath(file.c_str(), nullptr);
    if (real == nullptr) {
        struct stat st {};
        // Missing, and not a link to something missing: a link's target is not created.
        if (errno == ENOENT && lstat(file.c_str(), &st) != 0 && errno == ENOENT) {
            h.State = Access::Missing;
            h.Path = file;
        }
        return;
    }
    h.Path = real;
    std::free(real);
    // Not blocking: a FIFO in the file's place must not hang the save.
    h.Fd.Reset(open(h.Path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (h.Fd.Valid() && fstat(h.Fd.Get(), &h.Stat) == 0 && MayChange(h.Stat, h.Path)) {
        h.State = Access::Open;
    } else {
        h.Fd.Close();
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
    if (!handle_->Fd.Valid()) {
        return -1;
    }
    for (;;) {
        const ssize_t got = pread(handle_->Fd.Get(), data, size, static_cast<off_t>(offset));
        if (got >= 0 || errno != EINTR) {
            return got;
        }
    }
}

bool ReplaceableFile::Replace(std::uint64_t unchanged,
                              const std::function<bool(const ByteWrite&)>& produce) {
    Handle& h = *handle_;
    if (h.State == Access::Refused) {
        return false;
    }
    const bool existed = h.State == Access::Open;
    fs::path temp = h.Path;
    temp += ".new";
    // A name left by a save that was killed; unlinking a link removes the link only.
    unlink(temp.c_str());
    Descriptor out(open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                        existed ? 0600 : 0666));
    if (!out.Valid()) {
        const bool folderClosed = errno == EACCES || errno == EPERM;
        return existed && folderClosed && h.ReplaceInPlace(unchanged, produce);
    }
    const auto discard = [&] {
        out.Close();
        unlink(temp.c_str());
        return false;
    };
    if (existed) {
        struct stat created {};
        const bool sameOwnership =
            fstat(out.Get(), &created) == 0 &&
            (created.st_gid == h.Stat.st_gid || fchown(out.Get(), -1, h.Stat.st_gid) == 0) &&
            fchmod(out.Get(), h.Stat.st_mode & 07777) == 0;
        if (!sameOwnership) {
            // A new file would change the group or the permissions: keep the file itself.
            discard();
            return h.ReplaceInPlace(unchanged, produce);
        }
    }
    const bool written = produce([&](const char* data, std::size_t size) {
                             return WriteAll(out.Get(), data, size);
                         }) &&
                         fsync(out.Get()) == 0 && out.Close();
    if (!written) {
        return discard();
    }
    if (existed) {
        struct stat now {};
        if (lstat(h.Path.c_str(), &now) != 0 || !SameFile(now, h.Stat)) {
            return discard(); // the file was swapped while the new content was written
        }
    }
    if (rename(temp.c_str(), h.Path.c_str()) != 0) {
        return discard();
    }
    SyncFolder(h.Path.parent_path());
    h.Fd.Close(); // it reads the old file, which is gone now
    h.State = Access::Refused;
    return true;
}

bool ReplaceableFile::Handle::ReplaceInPlace(std::uint64_t unchanged,
                                             const std::function<bool(const ByteWrite&)>& produce) {
    const std::optional<std::string> tail = ChangedTail(unchanged, produce);
    if (!tail) {
        return false;
    }
    Descriptor out(open(Path.c_str(), O_WRONLY | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC));
    struct stat st {};
    if (!out.Valid() || fstat(out.Get(), &st) != 0 || !SameFile(st, Stat)) {
        return false;
    }
    off_t at = static_cast<off_t>(unchanged);
    return WriteAll(out.Get(), tail->data(), tail->size(), &at) && ftruncate(out.Get(), at) == 0 &&
           fsync(out.Get()) == 0 && out.Close();
}

} // namespace mirtaz
