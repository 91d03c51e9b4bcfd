// Changing a file so that a crash, a kill or a full disk at any moment leaves either the old or
// the new file whole: the new content goes to a file beside the old one, which is then renamed
// over it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace mirtaz {

// The file that a write to `file` must replace: the one a symbolic link leads to (so the link
// survives), else `file` itself. Empty when a link cannot be resolved.
std::filesystem::path ReplaceTarget(const std::filesystem::path& file);

// Replaces bytes [from, to) of the regular file `target` by `insert`, keeping every other byte;
// a missing `target` is created holding `insert` (from and to are then 0). Returns false, with
// the old file untouched and no new file left behind, when anything fails.
bool SpliceFile(const std::filesystem::path& target, std::uint64_t from, std::uint64_t to,
                std::string_view insert);

// The name of the file written beside `target` before it replaces it.
std::filesystem::path SideFile(const std::filesystem::path& target, std::string_view suffix);

} // namespace mirtaz
