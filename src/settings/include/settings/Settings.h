// The four values the calculator keeps between runs, in "Mirtaz.ini".
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

namespace mirtaz {

// The settings file's name, in whichever folder it lives.
inline constexpr std::u16string_view SettingsFileName = u"Mirtaz.ini";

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
    // The folder a portable copy keeps its settings in: the program folder when it belongs to
    // the user who runs the program, empty otherwise (a folder of the system's or of another
    // user's, which a settings file must never be left in for others to read and not replace).
    virtual std::filesystem::path PortableFolder() const { return ProgramFolder(); }
    // The user's own folder for this program ($XDG_CONFIG_HOME/Mirtaz, %APPDATA%\Mirtaz).
    virtual std::filesystem::path UserConfigFolder() const = 0;
};

// Where the file lives. A portable copy keeps it in the program folder, when that is the
// user's own; an installed program, or a copy in someone else's folder, keeps it in the user's
// folder.
// - A file or link that another user (not root) planted in the portable folder, as one may where
//   others can write, is not the user's: it is neither read nor written, and left as it is; nor
//   is a file of another user's in the user folder read.
// - Reading uses the portable folder's file when it exists (a regular file, or a link to one),
//   else the user folder's.
// - Writing goes to the portable folder's file when it exists (a failure there is final: writing
//   elsewhere would leave the portable folder's file in charge of the next start); otherwise,
//   when the name is free, to the portable folder when it accepts a new file; otherwise to the
//   user folder, created as needed.
// So the next start reads the file that the last save wrote.

// The file that LoadSettings reads.
std::filesystem::path SettingsReadPath(const SettingsFolders& folders);

// Reads the four values; a missing file, section or key, or a value that does not convert to a
// supported setting, gives that key's default. A value is a signed decimal integer with blanks
// around it allowed ("+" too); a fraction, an exponent or a number outside the 16-bit range does
// not convert. DisplaySystem must be 60, 12 or 10 and PointPosition 2, 1 or 0. Never fails.
SavedSettings LoadSettings(const SettingsFolders& folders);

// The window's outer-frame position in twips, when the window is in its normal state.
struct WindowPosition {
    double TopTwips = 0;
    double LeftTwips = 0;
};

// Writes the four keys, replacing only them; every other byte of the file stays as it was.
// `loaded` holds the position read at start-up and the current base and unit; `normalWindow`,
// when given, replaces the position (each coordinate rounded to the nearest twip; one outside
// the 16-bit range keeps the loaded value). The file is replaced whole or not at all. Returns
// whether it was written; callers do not report a failure to the user.
bool SaveSettings(const SettingsFolders& folders, const SavedSettings& loaded,
                  std::optional<WindowPosition> normalWindow);

} // namespace mirtaz
