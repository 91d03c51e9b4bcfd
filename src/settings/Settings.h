// The four values the calculator keeps between runs, in "Mirtaz.ini".
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

namespace mirtaz {

struct SavedSettings {
    std::int16_t WindowTop = 0;      // twips, screen coordinates of the outer frame
    std::int16_t WindowLeft = 0;     // twips
    std::int16_t DisplaySystem = 60; // 60, 12 or 10
    std::int16_t PointPosition = 0;  // 2, 1 or 0
};

// Where the settings file may live; the real one asks the platform, tests point it at
// temporary folders.
class SettingsFolders {
public:
    virtual ~SettingsFolders() = default;
    // Folder of the running executable.
    virtual std::filesystem::path ProgramFolder() const = 0;
    // The user's own folder for this program ($XDG_CONFIG_HOME/Mirtaz, %APPDATA%\Mirtaz).
    virtual std::filesystem::path UserConfigFolder() const = 0;
};

// The file that LoadSettings reads: the program folder's when it exists, else the user's.
std::filesystem::path SettingsReadPath(const SettingsFolders& folders);

// Reads the four values; a missing file, section or key, or a value that does not convert to a
// supported setting, gives that key's default. Never fails.
SavedSettings LoadSettings(const SettingsFolders& folders);

// The window's outer-frame position in twips, when the window is in its normal state.
struct WindowPosition {
    double TopTwips = 0;
    double LeftTwips = 0;
};

// Writes the four keys, replacing only them. `loaded` holds the values read at start-up;
// `normalWindow`, when given, replaces the position (rounded; a value outside the 16-bit range
// keeps the loaded one). The file is replaced whole or not at all. Returns whether it was
// written; callers do not report a failure to the user.
bool SaveSettings(const SettingsFolders& folders, const SavedSettings& loaded,
                  std::optional<WindowPosition> normalWindow);

} // namespace mirtaz
