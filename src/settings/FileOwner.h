// Whether a settings file is the user's own: one that another user planted in a folder others may
// write (a portable copy's folder of mode 0777, or 1777) must not be taken for the user's
// settings. Each platform has its own implementation.
#pragma once

#include <filesystem>

namespace mirtaz {

// True when something is at `file` and it is not the user's: another user (not root or the
// system) owns it, or made a link on the way to it, or it cannot be told whose it is. False
// when nothing is there.
bool OwnedByAnotherUser(const std::filesystem::path& file);

} // namespace mirtaz
