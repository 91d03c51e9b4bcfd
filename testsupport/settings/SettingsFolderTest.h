// Settings folders that a test sets itself, and a fixture with the usual two inside a temporary
// folder: the program folder (made) and the user's configuration folder (not yet made, as on a
// first run).
#pragma once

#include "TempFolder.h"
#include "settings/Settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace mirtaz::testing {

class ChosenFolders : public SettingsFolders {
public:
    std::filesystem::path Program;
    std::filesystem::path User;
    std::filesystem::path ProgramFolder() const override { return Program; }
    std::filesystem::path UserConfigFolder() const override { return User; }
};

// Settings that differ from the defaults in every value, and the file a save of them writes
// where there was none.
inline const SavedSettings NewSettings{1, 2, 12, 1};
inline const std::string NewFile = "[Window]\r\nTop=1\r\nLeft=2\r\n[Mode]\r\nDisplaySystem=12\r\n"
                                   "PointPosition=1\r\n";

class SettingsFolderTest : public ::testing::Test {
protected:
    SettingsFolderTest() {
        folders_.Program = temp_.Path() / "program";
        folders_.User = temp_.Path() / "config" / "Mirtaz";
        std::filesystem::create_directories(folders_.Program);
    }

    std::filesystem::path ProgramFile() const { return folders_.Program / "Mirtaz.ini"; }
    std::filesystem::path UserFile() const { return folders_.User / "Mirtaz.ini"; }

    TempFolder temp_;
    ChosenFolders folders_;
};

} // namespace mirtaz::testing
