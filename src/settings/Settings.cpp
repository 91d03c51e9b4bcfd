/*
 * Loads and saves the four SavedSettings values as INI keys, in either the file in the folder from
 * PortableFolder or the one in the user's config folder. SettingsReadPath and SaveSettings both go
 * through ProgramFileState, so the program folder's file is used only when it exists and is not
 * another user's. Each key read passes through ToInt16, and each falls back to its own
 * SavedSettings default. Saving rounds the window position into 16 bits and writes all four keys
 * with one WriteIni call.
 */
#include "settings/Settings.h"

#include "FileOwner.h"
#include "settings/ProfileFile.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>

namespace mirtaz {

namespace fs = std::filesystem;

namespace {

// LoadSettings and WriteSettingsFile use the same constants, so a value written is found again
// under the same section and key.
constexpr std::u16string_view WindowSection = u"Window";
constexpr std::u16string_view ModeSection = u"Mode";
constexpr std::u16string_view TopKey = u"Top";
constexpr std::u16string_view LeftKey = u"Left";
constexpr std::u16string_view DisplaySystemKey = u"DisplaySystem";
constexpr std::u16string_view PointPositionKey = u"PointPosition";

// Empty when the folder is unknown. The folder keeps its native name, whatever its encoding.
fs::path SettingsFileIn(const fs::path& folder) {
    return folder.empty() ? fs::path() : folder / SettingsFileName;
}

bool HoldsFile(const fs::path& file) {
    std::error_code ec;
    return !file.empty() && fs::is_regular_file(file, ec);
}

// The program folder's file when it is the user's settings: one that another user planted there
// is neither read nor written, and the user's own folder takes its place.
enum class ProgramFile { None, Users, Others };

ProgramFile ProgramFileState(const fs::path& file) {
    if (file.empty()) {
        return ProgramFile::None;
    }
    // The owner is checked before the file's existence, so another user's file counts as Others
    // rather than Users and is neither read nor written.
    if (OwnedByAnotherUser(file)) {
        return ProgramFile::Others;
    }
    return HoldsFile(file) ? ProgramFile::Users : ProgramFile::None;
}

// A signed decimal integer in the 16-bit range, blanks around it allowed.
std::optional<std::int16_t> ToInt16(std::u16string_view text) {
    const auto first = text.find_first_not_of(u" \t");
    if (first == std::u16string_view::npos) {
        return std::nullopt;
    }
    text = text.substr(first, text.find_last_not_of(u" \t") - first + 1);
    // from_chars takes no leading '+', so one is dropped: "+42" becomes "42". "+-5" keeps its '+'
    // and fails below, as does a lone "+".
    if (text.size() > 1 && text[0] == u'+' && text[1] != u'-') {
        text.remove_prefix(1);
    }
    std::string ascii;
    for (const char16_t c : text) {
        if (c > 0x7F) {
            return std::nullopt;
        }
        ascii.push_back(static_cast<char>(c));
    }
    std::int16_t value = 0;
    const auto [end, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    // An out-of-range number such as 40000 sets an error. Trailing text such as "12px" leaves end
    // short of the string. Both give nullopt.
    if (error != std::errc() || end != ascii.data() + ascii.size()) {
        return std::nullopt;
    }
    return value;
}

std::u16string DecimalText(std::int16_t value) {
    const std::string digits = std::to_string(value);
    return std::u16string(digits.begin(), digits.end());
}

std::int16_t ReadSetting(std::u16string_view section, std::u16string_view key,
                         std::int16_t defaultValue, const fs::path& file) {
    // The default goes in as text, so a missing key converts back to it. Text that does not
    // convert also gives the default.
    return ToInt16(ReadIni(section, key, DecimalText(defaultValue), file)).value_or(defaultValue);
}

std::int16_t OneOf(std::int16_t value, std::initializer_list<std::int16_t> supported,
                   std::int16_t fallback) {
    // For example, DisplaySystem read as 16 is not in {60, 12, 10} and becomes the fallback.
    return std::find(supported.begin(), supported.end(), value) != supported.end() ? value
                                                                                   : fallback;
}

// The nearest integer twips, or `kept` when that does not fit a 16-bit setting.
std::int16_t PositionSetting(double twips, std::int16_t kept) {
    const double rounded = std::round(twips);
    // The range test is negated so that NaN, which fails both comparisons, also keeps the old
    // value. For example, 40000.2 keeps it and -120.6 gives -121.
    if (!(rounded >= std::numeric_limits<std::int16_t>::min() &&
          rounded <= std::numeric_limits<std::int16_t>::max())) {
        return kept;
    }
    return static_cast<std::int16_t>(rounded);
}

// The four keys in one replacement of the file, so the file never holds some of them new and
// some old.
bool WriteSettingsFile(const fs::path& file, const SavedSettings& settings) {
    const std::u16string top = DecimalText(settings.WindowTop);
    const std::u16string left = DecimalText(settings.WindowLeft);
    const std::u16string base = DecimalText(settings.DisplaySystem);
    const std::u16string unit = DecimalText(settings.PointPosition);
    const IniValue values[] = {
        {WindowSection, TopKey, top},
        {WindowSection, LeftKey, left},
        {ModeSection, DisplaySystemKey, base},
        {ModeSection, PointPositionKey, unit},
    };
    return WriteIni(values, file) != 0;
}

} // namespace

fs::path SettingsReadPath(const SettingsFolders& folders) {
    const fs::path programFile = SettingsFileIn(folders.PortableFolder());
    return ProgramFileState(programFile) == ProgramFile::Users
               ? programFile
               : SettingsFileIn(folders.UserConfigFolder());
}

SavedSettings LoadSettings(const SettingsFolders& folders) {
    const fs::path file = SettingsReadPath(folders);
    const SavedSettings defaults;
    // This is checked on whichever file was chosen, the user folder's included. Another user's
    // file gives all defaults without being read.
    if (OwnedByAnotherUser(file)) {
        return defaults;
    }
    SavedSettings loaded;
    loaded.WindowTop = ReadSetting(WindowSection, TopKey, defaults.WindowTop, file);
    loaded.WindowLeft = ReadSetting(WindowSection, LeftKey, defaults.WindowLeft, file);
    loaded.DisplaySystem =
        OneOf(ReadSetting(ModeSection, DisplaySystemKey, defaults.DisplaySystem, file),
              {60, 12, 10}, defaults.DisplaySystem);
    loaded.PointPosition =
        OneOf(ReadSetting(ModeSection, PointPositionKey, defaults.PointPosition, file), {2, 1, 0},
              defaults.PointPosition);
    return loaded;
}

bool SaveSettings(const SettingsFolders& folders, const SavedSettings& loaded,
                  std::optional<WindowPosition> normalWindow) {
    SavedSettings settings = loaded;
    if (normalWindow) {
        settings.WindowTop = PositionSetting(normalWindow->TopTwips, loaded.WindowTop);
        settings.WindowLeft = PositionSetting(normalWindow->LeftTwips, loaded.WindowLeft);
    }
    const fs::path programFile = SettingsFileIn(folders.PortableFolder());
    const ProgramFile state = ProgramFileState(programFile);
    // The user's existing program-folder file is the only place written here. A failed write
    // returns false without trying the user's folder.
    if (state == ProgramFile::Users) {
        return WriteSettingsFile(programFile, settings);
    }
    // With no file there yet, a non-empty portable folder is tried first, and the user's folder is
    // used only when that write fails. Others skips straight to the user's folder.
    if (state == ProgramFile::None && !programFile.empty() &&
        WriteSettingsFile(programFile, settings)) {
        return true;
    }
    const fs::path userFolder = folders.UserConfigFolder();
    if (userFolder.empty()) {
        return false;
    }
    std::error_code ec;
    // create_directories reports no error when the folder already exists. Any error leaves ec set
    // and the save fails.
    fs::create_directories(userFolder, ec);
    return !ec && WriteSettingsFile(SettingsFileIn(userFolder), settings);
}

} // namespace mirtaz
