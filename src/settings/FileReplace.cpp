/*
 * Replaces bytes [from, to) of a file with new bytes by writing the whole result to a ".tmp" file
 * beside it, flushing that to the disk, giving it the old permissions and renaming it over the
 * original. SpliceFile drives the steps: WriteSpliced streams the old prefix, the insert and the
 * old suffix through NewFile, with CopyRange doing the copying. ReplaceTarget gives the path to
 * pass so that a symbolic link is kept and its target replaced. On any failure the temporary file
 * is removed and the target left as it was.
 */
#include "settings/FileReplace.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <vector>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace mirtaz {

namespace fs = std::filesystem;

namespace {

// A new file written in binary and flushed to the disk before it is closed, so that the rename
// that follows never exposes a file whose content is still in the cache only.
class NewFile {
public:
    // The file is created or truncated; a failed open leaves a null pointer that IsOpen reports.
    explicit NewFile(const fs::path& path) {
#ifdef _WIN32
        file_ = _wfopen(path.c_str(), L"wb");
#else
        file_ = std::fopen(path.c_str(), "wb");
#endif
    }
    NewFile(const NewFile&) = delete;
    NewFile& operator=(const NewFile&) = delete;
    ~NewFile() {
        if (file_ != nullptr) {
            std::fclose(file_);
        }
    }

    bool IsOpen() const {
        return file_ != nullptr;
    }

    bool Write(const char* data, std::size_t size) {
        // An empty write succeeds without calling fwrite.
        return size == 0 || std::fwrite(data, 1, size, file_) == size;
    }

    // The order matters: fflush moves the stream's buffer to the system, the sync then moves it to
    // the disk, and fclose runs even when they failed. The pointer is cleared so the destructor
    // does not close it again.
    bool Finish() {
        bool ok = std::fflush(file_) == 0;
#ifdef _WIN32
        ok = ok && _commit(_fileno(file_)) == 0;
#else
        ok = ok && fsync(fileno(file_)) == 0;
#endif
        ok = std::fclose(file_) == 0 && ok;
        file_ = nullptr;
        return ok;
    }

private:
    std::FILE* file_ = nullptr;
};

// Copies bytes [from, to) of `in` (to may be past the end: then up to the end).
bool CopyRange(std::ifstream& in, std::uint64_t from, std::uint64_t to, NewFile& out) {
    std::vector<char> buffer(64 * 1024);
    // A previous range may have left eof or fail set, which would make the seek and reads do
    // nothing.
    in.clear();
    in.seekg(static_cast<std::streamoff>(from));
    std::uint64_t left = to - from;
    // A short read at the end of the file ends the loop, which is how a `to` past the end copies
    // up to the end.
    while (left > 0 && in) {
        const auto want = static_cast<std::streamsize>(
            std::min<std::uint64_t>(left, static_cast<std::uint64_t>(buffer.size())));
        in.read(buffer.data(), want);
        const auto got = static_cast<std::size_t>(in.gcount());
        if (!out.Write(buffer.data(), got)) {
            return false;
        }
        left -= got;
    }
    // Reaching the end sets only eof and fail, so only a real read error fails here.
    return !in.bad();
}

bool WriteSpliced(const fs::path& target, bool existed, std::uint64_t from, std::uint64_t to,
                  std::string_view insert, NewFile& out) {
    if (!existed) {
        // Without an old file only an empty range makes sense, and the new content is the insert
        // alone.
        return from == 0 && to == 0 && out.Write(insert.data(), insert.size());
    }
    std::ifstream in(target, std::ios::binary);
    if (!in) {
        return false;
    }
    std::error_code ec;
    const std::uint64_t size = fs::file_size(target, ec);
    // With a 100-byte file, from 10 and to 20, bytes 0 to 10 are copied, then the insert, then
    // bytes 20 to 100.
    if (ec || from > to || to > size) {
        return false;
    }
    return CopyRange(in, 0, from, out) && out.Write(insert.data(), insert.size()) &&
           CopyRange(in, to, size, out);
}

} // namespace

fs::path ReplaceTarget(const fs::path& file) {
    std::error_code ec;
    // An error while checking counts as not a link, and the path is used as given.
    if (!fs::is_symlink(file, ec)) {
        return file;
    }
    fs::path resolved = fs::canonical(file, ec);
    // An empty path when the link cannot be resolved, such as a link to nothing.
    return ec ? fs::path() : resolved;
}

fs::path SideFile(const fs::path& target, std::string_view suffix) {
    fs::path side = target;
    // The suffix goes onto the whole name: "a.ini" becomes "a.ini.tmp".
    side += suffix;
    return side;
}

bool SpliceFile(const fs::path& target, std::uint64_t from, std::uint64_t to,
                std::string_view insert) {
    std::error_code ec;
    const fs::file_status status = fs::status(target, ec);
    const bool existed = fs::exists(status);
    // `none` means the status could not be read; a missing file passes, and an existing one must
    // be regular.
    if (status.type() == fs::file_type::none || (existed && !fs::is_regular_file(status))) {
        return false;
    }
    const fs::path temp = SideFile(target, ".tmp");
    // A leftover from an earlier failed save is removed first; an error here is ignored.
    fs::remove(temp, ec);
    bool ok = false;
    {
        NewFile out(temp);
        ok = out.IsOpen() && WriteSpliced(target, existed, from, to, insert, out) && out.Finish();
    }
    if (ok && existed) {
        // The new file got the default mode; it takes the old file's permissions, and a failure
        // here is ignored.
        fs::permissions(temp, status.permissions(), ec);
    }
    if (ok) {
        // The rename replaces the target in one step, so the target holds either the old or the
        // new content whole.
        fs::rename(temp, target, ec);
        ok = !ec;
    }
    if (!ok) {
        fs::remove(temp, ec);
    }
    return ok;
}

} // namespace mirtaz
