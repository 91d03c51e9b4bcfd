// The folders that the settings live in, as this platform names them. Each platform has its own
// implementation.
#pragma once

#include "settings/Settings.h"

#include <filesystem>

namespace mirtaz::ui {

class PlatformFolders final : public SettingsFolders {
public:
    // The folder of the running executable, with its name as the system holds it (the bytes of
    // a legacy encoding stay as they are).
    std::filesystem::path ProgramFolder() const override;
    // The program folder when it belongs to the user who runs the program. On Windows: a folder
    // the user owns (or one on a volume that records no owners) holding no settings file of
    // someone else's. Elsewhere: a folder the user owns, and for root one inside root's own home
    // folder, since every folder of the system belongs to root.
    std::filesystem::path PortableFolder() const override;
    // %APPDATA%\Mirtaz on Windows; $XDG_CONFIG_HOME/Mirtaz elsewhere, ~/.config/Mirtaz when
    // XDG_CONFIG_HOME is unset, relative (the XDG rules ignore a relative value) or not the
    // user's own (as after "sudo", which may keep another user's HOME).
    std::filesystem::path UserConfigFolder() const override;
};

// The user's home folder ($HOME when absolute and the user's own, else the account's); empty
// when unknown.
std::filesystem::path HomeFolder();

// Elsewhere than on Windows: the home folder of the account that runs the program, as the user
// database names it, whatever $HOME says; empty when unknown.
std::filesystem::path AccountHomeFolder();

} // namespace mirtaz::ui
