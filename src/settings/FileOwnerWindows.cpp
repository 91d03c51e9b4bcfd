#include "settings/FileOwner.h"

namespace mirtaz {

// Files on Windows are not yet told apart by owner: every file is taken as the user's.
bool OwnedByAnotherUser(const std::filesystem::path&) {
    return false;
}

} // namespace mirtaz
