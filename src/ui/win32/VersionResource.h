// The version information of the program's own file, which the About window shows.
#pragma once

#include "ui/AboutContent.h"

namespace mirtaz::win32 {

// The file version's major, minor and revision numbers and the copyright and company fields of
// the running program's file; a field it lacks is empty, and numbers it lacks are 0.
ui::VersionFields ProgramVersion();

} // namespace mirtaz::win32
