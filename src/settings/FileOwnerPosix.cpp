/*
 * Resolves the user's own links first, then judges the file found by its owner.
 */
#include "FileOwner.h"

#include "FollowOwnLinks.h"

#include <sys/stat.h>
#include <unistd.h>

namespace mirtaz {

bool OwnedByAnotherUser(const std::filesystem::path& file) {
    const ResolvedFile resolved = FollowOwnLinks(file);
    if (resolved.State == ResolvedFile::Kind::Missing) {
        return false;
    }
    struct stat st {};
    // Root counts as the user, and any state other than Found counts as another user's.
    return resolved.State != ResolvedFile::Kind::Found || lstat(resolved.Path.c_str(), &st) != 0 ||
           (st.st_uid != geteuid() && st.st_uid != 0);
}

} // namespace mirtaz
