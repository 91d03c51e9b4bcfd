// The platform's own way of starting a program; each platform has its own implementation
// (ProgramLauncherPosix.cpp, ProgramLauncherWindows.cpp).
#pragma once

#include "ui/Services.h"

#include <filesystem>
#include <string>
#include <vector>

namespace mirtaz::ui {

// The command line the Windows launcher starts a program with: the program's name, then each
// argument after one space in double quotes, written so that the system's parser reads it back
// unchanged (hh "C:\Program Files\Mirtaz\Mirtaz.chm").
std::u16string CommandLine(const std::filesystem::path& program,
                           const std::vector<std::filesystem::path>& arguments);

class SystemLauncher final : public ProgramLauncher {
public:
    bool StartDetached(const std::filesystem::path& program,
                       const std::vector<std::filesystem::path>& arguments) override;
};

} // namespace mirtaz::ui
