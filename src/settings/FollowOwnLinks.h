// Resolving the name of a file that a save may change, following a symbolic link only when the
// user running the program (or root; on Windows the system or its administrators) owns it:
// everywhere, the rule that the kernel applies in sticky folders only. A link that another user
// planted in a folder the user shares thus never leads a save to one of the user's own files.
#pragma once

#include <filesystem>

namespace mirtaz {

struct ResolvedFile {
    enum class Kind {
        Found,   // `Path` exists and holds no link
        Missing, // the last name does not exist; `Path` is where it would be created
        Refused, // a link of another user's on the way, a loop, or an unusable folder
    };
    Kind State = Kind::Refused;
    std::filesystem::path Path;
};

ResolvedFile FollowOwnLinks(const std::filesystem::path& file);

} // namespace mirtaz
