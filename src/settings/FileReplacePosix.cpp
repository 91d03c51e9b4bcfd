#include "FileReplace.h"

#include "AccessAttributes.h"
#include "ChangedTail.h"
#include "FollowOwnLinks.h"
#include "StagingFile.h"

#include <cerrno>
#include <csignal>
#include <optional>
#include <string>
#include <utility>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace mirtaz {

namespace fs = std::filesystem;

// Outside the unnamed namespace: ReplaceableFile::Handle, part of a class every file sees,
// holds one.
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

namespace {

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

// While it lives, a write beyond the file-size limit fails with EFBIG instead of ending the
// program with SIGXFSZ halfway through a save.
class FileSizeSignalIgnored {
public:
    FileSizeSignalIgnored() {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        restore_ = sigaction(SIGXFSZ, &ignore, &previous_) == 0;
    }
    ~FileSizeSignalIgnored() {
        if (restore_) {
            sigaction(SIGXFSZ, &previous_, nullptr);
        }
    }
    FileSizeSignalIgnored(const FileSizeSignalIgnored&) = delete;
    FileSizeSignalIgnored& operator=(const FileSizeSignalIgnored&) = delete;

private:
    struct sigaction previous_ {};
    bool restore_ = false;
};

// Whether this process may make a file `size` bytes long.
bool WithinFileSizeLimit(std::uint64_t size) {
    struct rlimit limit {};
    return getrlimit(RLIMIT_FSIZE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY ||
           size <= static_cast<std::uint64_t>(limit.rlim_cur);
}

// Room on the disk for the file to grow from `oldSize` to `newSize` bytes, its length left as it
// is, so that a later write there cannot fail for want of it.
bool Reserve(int fd, std::uint64_t oldSize, std::uint64_t newSize) {
    if (!WithinFileSizeLimit(newSize)) {
        return false;
    }
    const int done = fallocate(fd, FALLOC_FL_KEEP_SIZE, static_cast<off_t>(oldSize),
                               static_cast<off_t>(newSize - oldSize));
    return done == 0 || errno == EOPNOTSUPP; // a file system that cannot reserve writes as ever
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
    // Up to `size` bytes of the old content from `offset`; fewer at its end.
    std::optional<std::string> ReadFrom(std::uint64_t offset, std::size_t size) const;
};

ReplaceableFile::ReplaceableFile(const fs::path& file) : handle_(std::make_unique<Handle>()) {
    Handle& h = *handle_;
    const ResolvedFile resolved = FollowOwnLinks(file);
    if (resolved.State == ResolvedFile::Kind::Missing) {
        struct stat st {};
        // Missing, and not a link to something missing: a link's target is not created.
        if (lstat(file.c_str(), &st) != 0 && errno == ENOENT) {
            h.State = Access::Missing;
            h.Path = resolved.Path;
        }
        return;
    }
    if (resolved.State != ResolvedFile::Kind::Found) {
        return;
    }
    h.Path = resolved.Path;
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
    const FileSizeSignalIgnored sizeSignal;
    const bool existed = h.State == Access::Open;
    RemoveStaleStagingFiles(h.Path);
    fs::path temp;
    Descriptor out(CreateStagingFile(h.Path, existed ? 0600 : 0666, temp));
    // Holds the staging file's lock until it is renamed, past the close that reports whether
    // its content was written.
    const Descriptor locked(out.Valid() ? fcntl(out.Get(), F_DUPFD_CLOEXEC, 0) : -1);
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
        // The mode last: it sets the access list's mask from the group bits, as the old one had.
        struct stat created {};
        const bool sameAccess =
            fstat(out.Get(), &created) == 0 &&
            (created.st_gid == h.Stat.st_gid || fchown(out.Get(), -1, h.Stat.st_gid) == 0) &&
            CopyAccessAttributes(h.Fd.Get(), out.Get()) &&
            fchmod(out.Get(), h.Stat.st_mode & 07777) == 0;
        if (!sameAccess) {
            // A new file would change who may use it: keep the file itself.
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

// The in-place rewrite cannot be undone once it has begun, so it is done only when it takes one
// write within one page of the file, which the kernel carries out whole or not at all even when
// the program is killed; a longer change (a shifted tail of a large file) is refused, leaving
// the file as it was. Everything that can fail for want of room fails before that write: the
// new length is reserved first. When the text gets shorter, the old bytes past its new end
// become blanks in the same write and are cut off after it, so that a kill between the two
// leaves a blank last line rather than the rest of an old one.
bool ReplaceableFile::Handle::ReplaceInPlace(std::uint64_t unchanged,
                                             const std::function<bool(const ByteWrite&)>& produce) {
    // A file with other names may be another user's link to one of the user's own files.
    if (Stat.st_nlink != 1) {
        return false;
    }
    std::optional<std::string> tail = ChangedTail(unchanged, produce);
    if (!tail) {
        return false;
    }
    Descriptor out(open(Path.c_str(), O_WRONLY | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC));
    struct stat st {};
    if (!out.Valid() || fstat(out.Get(), &st) != 0 || !SameFile(st, Stat) || st.st_nlink != 1) {
        return false;
    }
    const auto oldSize = static_cast<std::uint64_t>(st.st_size);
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
    const auto page = static_cast<std::uint64_t>(sysconf(_SC_PAGESIZE));
    if (from < to && (page == 0 || from / page != (to - 1) / page)) {
        return false;
    }
    if (newSize > oldSize && !Reserve(out.Get(), oldSize, newSize)) {
        return false;
    }
    off_t at = static_cast<off_t>(from);
    return WriteAll(out.Get(), bytes.data() + first, last - first, &at) &&
           (oldSize <= newSize || ftruncate(out.Get(), static_cast<off_t>(newSize)) == 0) &&
           fsync(out.Get()) == 0 && out.Close();
}

std::optional<std::string> ReplaceableFile::Handle::ReadFrom(std::uint64_t offset,
                                                             std::size_t size) const {
    std::string bytes(size, '\0');
    std::size_t have = 0;
    while (have < size) {
        const ssize_t got =
            pread(Fd.Get(), bytes.data() + have, size - have, static_cast<off_t>(offset + have));
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return std::nullopt;
        }
        if (got == 0) {
            break;
        }
        have += static_cast<std::size_t>(got);
    }
    bytes.resize(have);
    return bytes;
}

} // namespace mirtaz
