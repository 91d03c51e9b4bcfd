// Where the real program finds its settings: a program folder named in a legacy encoding, and
// the user's folder under the XDG rules.
#include "ChildProgram.h"
#include "PlatformTestFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace mirtaz::ui::testing {
namespace {

namespace fs = std::filesystem;

class PlatformFoldersTest : public ::testing::Test {
protected:
    // The probe copied into `folder`, as a user unpacks the program wherever it likes.
    fs::path InstallProbe(const fs::path& folder) {
        fs::create_directories(folder);
        const fs::path program = folder / "mirtaz";
        fs::copy_file(MIRTAZ_SETTINGS_PROBE, program);
        return program;
    }

    ProgramStart Probe(const fs::path& program, const std::string& configHome,
                       const fs::path& workingFolder = {}) const {
        return {program.string(),
                {},
                {"PATH=/usr/bin:/bin", "HOME=" + home_.string(), "XDG_CONFIG_HOME=" + configHome,
                 "LANG=C.UTF-8", "QT_QPA_PLATFORM=offscreen"},
                workingFolder.string(),
                false};
    }

    PlatformTestFolder temp_;
    fs::path home_ = temp_.Folder("home", 0700);
};

TEST_F(PlatformFoldersTest, AProgramFolderNamedInShiftJisKeepsItsSettingsFile) {
    // "ミルタズ" in Shift_JIS, as a Windows archive unpacks on Linux: not valid UTF-8.
    const fs::path folder = temp_.Path() / "\x83\x7E\x83\x8B\x83\x5E\x83\x59";
    const fs::path program = InstallProbe(folder);
    WriteText(folder / "Mirtaz.ini", "[Mode]\r\nDisplaySystem=12\r\n");
    const fs::path config = temp_.Path() / "config";

    ChildProgram run(Probe(program, config.string()));
    EXPECT_EQ(run.ReadLine(), "0,0,12,0") << "the file in the program folder was read";
    EXPECT_EQ(run.Finish(), 0);
    EXPECT_EQ(ReadText(folder / "Mirtaz.ini"), "[Mode]\r\nDisplaySystem=10\r\nPointPosition=2\r\n"
                                               "[Window]\r\nTop=0\r\nLeft=0\r\n");
    EXPECT_FALSE(fs::exists(config)) << "no settings file of the user's was written";
}

TEST_F(PlatformFoldersTest, ARelativeConfigHomeIsIgnored) {
    const fs::path program = InstallProbe(temp_.Path() / "bin");
    // A folder in the way of the program folder's file sends the save to the user's folder.
    fs::create_directory(temp_.Path() / "bin" / "Mirtaz.ini");
    const fs::path work = temp_.Folder("work", 0755);

    ChildProgram run(Probe(program, "relative/config", work));
    EXPECT_EQ(run.ReadLine(), "0,0,60,0");
    EXPECT_EQ(run.Finish(), 0);
    EXPECT_FALSE(fs::exists(work / "relative")) << "nothing under the working folder";
    EXPECT_TRUE(fs::exists(home_ / ".config" / "Mirtaz" / "Mirtaz.ini"));
}

} // namespace
} // namespace mirtaz::ui::testing
