// Replacing the content of a file the user owns, so that a crash, a kill or a full disk at any
// moment leaves either the old or the new content whole: the new content goes to a file beside
// the old one, under a name no one can guess, which is then renamed over it. Each platform has
// its own implementation.
//
// What is never done: writing a file that belongs to another user or that its owner made
// read-only, writing through a link to something that is not a regular file, following a link
// that another user made, rewriting in place a file that has other names, changing a file's
// owner, group, permissions, access list or the user's attributes on it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>

namespace mirtaz {

// Takes the next bytes of the new content; false when they could not be written.
using ByteWrite = std::function<bool(const char* data, std::size_t size)>;

class ReplaceableFile {
public:
    enum class Access {
        Missing, // nothing there yet: a new file may be created
        Refused, // not a file this program may change (see above), or not readable
        Open,    // an existing regular file of the user's, open for reading
    };

    // Opens the file that a save to `file` changes: the target of a link (so the link
    // survives), else `file` itself.
    explicit ReplaceableFile(const std::filesystem::path& file);
    ~ReplaceableFile();
    ReplaceableFile(const ReplaceableFile&) = delete;
    ReplaceableFile& operator=(const ReplaceableFile&) = delete;

    Access State() const;

    // Reads the old content from `offset`: how many bytes (at most `size`), 0 at the end,
    // negative on an error.
    std::ptrdiff_t ReadAt(std::uint64_t offset, char* data, std::size_t size);

    // Replaces the content (creates the file when Missing) with what `produce` writes, which
    // may read the old content meanwhile. The first `unchanged` bytes are the same in the old
    // and the new content. When the folder does not let a new file be made beside an existing
    // one, or a new file could not be given the old one's access, the file is rewritten in place
    // from byte `unchanged` on, its new length reserved first. Returns false, with the old file
    // untouched and nothing left beside it, when anything fails (in place: unless the disk
    // itself fails once the first byte is written).
    bool Replace(std::uint64_t unchanged, const std::function<bool(const ByteWrite&)>& produce);

private:
    struct Handle;
    std::unique_ptr<Handle> handle_;
};

} // namespace mirtaz
