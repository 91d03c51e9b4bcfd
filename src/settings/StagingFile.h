// The staging file of a save (POSIX): the new content goes to a file beside the old one, under a
// name no one can guess, which is then renamed over it. A save that is killed leaves its staging
// file behind; a later save removes the user's own that no running save is writing.
#pragma once

#include <filesystem>

#include <sys/types.h>

namespace mirtaz {

// Creates the staging file for `file` ("<file>.<16 random letters and digits>.new"),
// exclusively and never through a link, so that nothing another user placed in a shared folder
// can take the name first; it is locked as long as the descriptor (or a duplicate of it) is
// open, which tells a later save that it is being written. Returns the descriptor and sets
// `staging` to its name, or -1 with errno set.
int CreateStagingFile(const std::filesystem::path& file, mode_t mode,
                      std::filesystem::path& staging);

// Removes the staging files of earlier saves of `file` that this user owns and that no save
// holds locked. Another user's files, links and files with other names are left alone.
void RemoveStaleStagingFiles(const std::filesystem::path& file);

} // namespace mirtaz
