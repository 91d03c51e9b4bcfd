// The access list and the user's extended attributes of a file, carried over to the file that
// replaces it, so that a save never widens who may read or write the settings.
#pragma once

namespace mirtaz {

// Gives `to` (a new file of the user's) the POSIX access list and the "user." attributes of
// `from`, and no access list when `from` has none (a new file may inherit one from its folder).
// False when any of them could not be carried over.
bool CopyAccessAttributes(int from, int to);

} // namespace mirtaz
