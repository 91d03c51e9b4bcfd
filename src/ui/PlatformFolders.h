// The folders that the settings live in, as this platform names them.
#pragma once

#include "settings/Settings.h"

namespace mirtaz::ui {

class PlatformFolders final : public SettingsFolders {
public:
    // The folder of the running executable.
    std::filesystem::path ProgramFolder() const override;
    // %APPDATA%\Mirtaz on Windows, $XDG_CONFIG_HOME/Mirtaz (~/.config/Mirtaz) elsewhere.
    std::filesystem::path UserConfigFolder() const override;
};

} // namespace mirtaz::ui
