/*
 * Tests loading and saving the settings file through LoadSettings, SaveSettings and
 * SettingsReadPath, run against folders_ from the SettingsFolderTest fixture, whose program-folder
 * and user files are reached through ProgramFile() and UserFile(). Loading reads four keys: top
 * and left in [Window], base and unit in [Mode]. Each key falls back to its own default, and the
 * file is the program folder's one when it exists, otherwise the user's. Saving rewrites only
 * those keys and keeps the other bytes and the file's text encoding. It writes where the next load
 * will read, and on failure it returns false without changing any file.
 */
#include "settings/Settings.h"

#include "SettingsFolderTest.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#ifndef _WIN32
#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace mirtaz {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

using FakeFolders = testing::ChosenFolders;

// What a save of all defaults writes: CRLF line ends, Top before Left, DisplaySystem before
// PointPosition; the hostile-file test also expects it appended after a file's own bytes.
constexpr const char* DefaultFile = "[Window]\r\nTop=0\r\nLeft=0\r\n"
                                    "[Mode]\r\nDisplaySystem=60\r\nPointPosition=0\r\n";

// Joins top, left, base and unit in the field order of SavedSettings so a whole load compares as
// one string, e.g. {120, 240, 60, 0} gives "120,240,60,0".
std::string Shown(const SavedSettings& s) {
    return std::to_string(s.WindowTop) + "," + std::to_string(s.WindowLeft) + "," +
           std::to_string(s.DisplaySystem) + "," + std::to_string(s.PointPosition);
}

using SettingsTest = testing::SettingsFolderTest;

// With no file anywhere the load gives 0, 0, base 60, unit 0, and the first save puts the file in
// the program folder, so the user's folder is not created.
TEST_F(SettingsTest, FirstRunStartsWithDefaultsAndCreatesTheFile) {
    const SavedSettings loaded = LoadSettings(folders_);
    EXPECT_EQ(Shown(loaded), "0,0,60,0");
    ASSERT_TRUE(SaveSettings(folders_, loaded, std::nullopt));
    EXPECT_EQ(ReadBytes(ProgramFile()), DefaultFile);
    EXPECT_FALSE(fs::exists(folders_.User));
}

// One stored file and the Shown text its load must give; Name labels a failing case.
struct LoadCase {
    const char* Name;
    std::string Stored;
    const char* Expected;
};

TEST_F(SettingsTest, LoadsEachKeyOrItsDefault) {
    // The cases pin the parsing rules. A value is a base-ten integer within the 16-bit signed
    // range, with blanks allowed around it and at most one sign directly before the digits. Base
    // takes 60, 12 or 10 and unit 0 to 2, and section and key names ignore case. The first
    // occurrence of a key wins, even when its section header repeats. A rejected value falls back
    // to its own default only, so DisplaySystem=16 still leaves PointPosition=1 in force.
    const LoadCase cases[] = {
        {"only the mode section", "[Mode]\r\nDisplaySystem=12\r\n", "0,0,12,0"},
        {"all four", "[Window]\nTop=300\nLeft=-15\n[Mode]\nDisplaySystem=10\nPointPosition=2\n",
         "300,-15,10,2"},
        {"blanks around values", "[Window]\nTop= 150 \nLeft=\t-7\t\n", "150,-7,60,0"},
        {"plus sign and leading zeros", "[Window]\nTop=+0150\n", "150,0,60,0"},
        {"two signs", "[Window]\nTop=+-5\nLeft=--5\n", "0,0,60,0"},
        {"blank after the sign", "[Window]\nTop=- 5\nLeft=+ 5\n", "0,0,60,0"},
        {"16-bit limits", "[Window]\nTop=32767\nLeft=-32768\n", "32767,-32768,60,0"},
        {"out of range", "[Window]\nTop=32768\nLeft=-32769\n", "0,0,60,0"},
        {"empty values", "[Window]\nTop=\nLeft=\n[Mode]\nDisplaySystem=\n", "0,0,60,0"},
        {"not numbers", "[Window]\nTop=abc\nLeft=12abc\n[Mode]\nDisplaySystem=0x3C\n", "0,0,60,0"},
        {"fraction and exponent", "[Window]\nTop=1.5\nLeft=1e2\n[Mode]\nPointPosition=1.0\n",
         "0,0,60,0"},
        {"unsupported base", "[Mode]\nDisplaySystem=16\nPointPosition=1\n", "0,0,60,1"},
        {"unsupported unit", "[Mode]\nDisplaySystem=12\nPointPosition=3\n", "0,0,12,0"},
        {"negative unit", "[Mode]\nPointPosition=-1\n", "0,0,60,0"},
        {"names ignore case", "[WINDOW]\ntop=5\n[mode]\npointposition=2\n", "5,0,60,2"},
        {"duplicates: the first wins",
         "[Mode]\nDisplaySystem=12\nDisplaySystem=10\n[Mode]\n"
         "PointPosition=2\n",
         "0,0,12,0"},
        {"NUL bytes and binary", "\0\xFF\xFE[Window]\0\n[Window]\nTop=9\0 9\n\x80\x81\n"s,
         "9,0,60,0"},
    };
    // Each case overwrites the same file, so no case depends on what an earlier one stored.
    for (const LoadCase& c : cases) {
        WriteBytes(ProgramFile(), c.Stored);
        EXPECT_EQ(Shown(LoadSettings(folders_)), c.Expected) << c.Name;
    }
}

// Window is empty when the window is not in its normal state; Top and Left are the texts the save
// must write.
struct SaveCase {
    const char* Name;
    std::optional<WindowPosition> Window;
    const char* Top;
    const char* Left;
};

TEST_F(SettingsTest, SavesThePositionOfANormalWindowOnly) {
    // What was loaded at start; the save writes these back for any coordinate it cannot use.
    const SavedSettings loaded{120, 240, 60, 0};
    // Coordinates round to the nearest integer and each is checked on its own: 14.5 becomes 15 and
    // -15.4 becomes -15, while -32768.6 rounds to -32769, beyond 16 bits, so only Left falls back
    // to 240. NaN and infinity fall back too.
    const SaveCase cases[] = {
        {"minimised or maximised", std::nullopt, "120", "240"},
        {"normal", WindowPosition{1500, 3000}, "1500", "3000"},
        {"left of the screen", WindowPosition{0, -15}, "0", "-15"},
        {"rounded", WindowPosition{14.5, -15.4}, "15", "-15"},
        {"top beyond 16 bits", WindowPosition{40000, 30}, "120", "30"},
        {"left beyond 16 bits", WindowPosition{30, -32768.6}, "30", "240"},
        {"16-bit limits", WindowPosition{32767, -32768}, "32767", "-32768"},
        {"not a number", WindowPosition{std::nan(""), 1.0 / 0.0}, "120", "240"},
    };
    for (const SaveCase& c : cases) {
        ASSERT_TRUE(SaveSettings(folders_, loaded, c.Window)) << c.Name;
        EXPECT_EQ(ReadBytes(ProgramFile()), "[Window]\r\nTop="s + c.Top + "\r\nLeft=" + c.Left +
                                                "\r\n[Mode]\r\nDisplaySystem=60\r\n"
                                                "PointPosition=0\r\n")
            << c.Name;
    }
}

TEST_F(SettingsTest, SavesTheCurrentBaseAndUnitAndReadsThemBack) {
    const SavedSettings current{0, 0, 10, 2};
    // WindowPosition takes top first, so -30 is written as Top; base 10 and unit 2 come from
    // current, not from any earlier file.
    ASSERT_TRUE(SaveSettings(folders_, current, WindowPosition{-30, -15}));
    EXPECT_EQ(ReadBytes(ProgramFile()), "[Window]\r\nTop=-30\r\nLeft=-15\r\n"
                                        "[Mode]\r\nDisplaySystem=10\r\nPointPosition=2\r\n");
    EXPECT_EQ(Shown(LoadSettings(folders_)), "-30,-15,10,2");
}

// The bytes of a text in the encodings an editor may save it in, with their byte-order marks.
enum class Encoding { Utf16Le, Utf16Be, Utf8 };

// Turns each UTF-16 code unit into bytes on its own: two bytes in either order, or one to three
// bytes of UTF-8, as in U+00E9 giving 0xC0|3 = C3 and 0x80|0x29 = A9.
std::string Encoded(std::u16string_view text, Encoding encoding) {
    std::string bytes;
    for (const char16_t c : text) {
        const auto high = static_cast<char>(c >> 8);
        const auto low = static_cast<char>(c & 0xFF);
        if (encoding == Encoding::Utf16Le) {
            bytes += {low, high};
        } else if (encoding == Encoding::Utf16Be) {
            bytes += {high, low};
        } else if (c < 0x80) {
            bytes += static_cast<char>(c);
        } else if (c < 0x800) {
            bytes += {static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F))};
        } else {
            bytes +=
                {static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
                 static_cast<char>(0x80 | (c & 0x3F))};
        }
    }
    return bytes;
}

// Prefixes U+FEFF in the same encoding, which gives the usual byte-order mark: FF FE, FE FF or EF
// BB BF.
std::string WithMark(std::u16string_view text, Encoding encoding) {
    return Encoded(u"\uFEFF", encoding) + Encoded(text, encoding);
}

// The save keeps the comment lines and inserts the missing Left after Top and PointPosition after
// DisplaySystem within their sections. It writes the whole text back with the same mark and byte
// order, and the second load proves the result still parses.
TEST_F(SettingsTest, UnicodeFilesAreReadAndWrittenBackInTheirEncoding) {
    const std::u16string before = u"; 設定\r\n[Window]\r\nTop=150\r\n"
                                  u"[Mode]\r\nDisplaySystem=12\r\n; 以上\r\n";
    const std::u16string after = u"; 設定\r\n[Window]\r\nTop=1\r\nLeft=2\r\n"
                                 u"[Mode]\r\nDisplaySystem=10\r\nPointPosition=2\r\n; 以上\r\n";
    for (const Encoding encoding : {Encoding::Utf16Le, Encoding::Utf16Be, Encoding::Utf8}) {
        // The enum's index names the failing encoding in messages.
        const auto name = static_cast<int>(encoding);
        WriteBytes(ProgramFile(), WithMark(before, encoding));
        EXPECT_EQ(Shown(LoadSettings(folders_)), "150,0,12,0") << name;
        ASSERT_TRUE(SaveSettings(folders_, SavedSettings{1, 2, 10, 2}, std::nullopt)) << name;
        EXPECT_TRUE(ReadBytes(ProgramFile()) == WithMark(after, encoding)) << name;
        EXPECT_EQ(Shown(LoadSettings(folders_)), "1,2,10,2") << name;
    }
}

// Only the first Top and Left of the first [Window] and the keys of [mode] are read and rewritten.
// Top in [Other], the later Left=99 and the repeated [Window] stay as they were. A key keeps its
// place but takes its canonical spelling without blanks. The missing DisplaySystem goes after the
// section's last non-blank line with CRLF, leaving the LF lines and the byte E9 untouched.
TEST_F(SettingsTest, RewritesOnlyTheFourKeys) {
    const std::string before = "; Mirtaz settings\n"
                               "[Other]\nTop=1\n"
                               "[mode]\nPOINTPOSITION = 1\n; base follows\nExtra=\xE9\n\n"
                               "[Window]\nLeft=7\nTop=8\nLeft=99\n"
                               "[Window]\nTop=77\n";
    WriteBytes(ProgramFile(), before);
    const SavedSettings loaded = LoadSettings(folders_);
    // Top 8 and Left 7 come from the first lines of the first [Window]; unit 1 comes from
    // POINTPOSITION despite its case and the blanks around the equals sign.
    EXPECT_EQ(Shown(loaded), "8,7,60,1");
    ASSERT_TRUE(SaveSettings(folders_, SavedSettings{0, 0, 12, 2}, WindowPosition{45, 60}));
    EXPECT_EQ(ReadBytes(ProgramFile()), "; Mirtaz settings\n"
                                        "[Other]\nTop=1\n"
                                        "[mode]\nPointPosition=2\n; base follows\nExtra=\xE9\n"
                                        "DisplaySystem=12\r\n\n"
                                        "[Window]\nLeft=60\nTop=45\nLeft=99\n"
                                        "[Window]\nTop=77\n");
}

TEST_F(SettingsTest, HostileFilesStartWithDefaultsAndKeepTheirBytes) {
    // Six MiB with no line end: every seventh byte is one of five characters starting at '[', the
    // rest NUL, so no header or key can be read.
    std::string noLineEnds(6 << 20, '\0');
    for (std::size_t i = 0; i < noLineEnds.size(); i += 7) {
        noLineEnds[i] = static_cast<char>('[' + i % 5);
    }
    WriteBytes(ProgramFile(), noLineEnds);
    const SavedSettings loaded = LoadSettings(folders_);
    EXPECT_EQ(Shown(loaded), "0,0,60,0");
    ASSERT_TRUE(SaveSettings(folders_, loaded, std::nullopt));
    // The save keeps every byte, adds CRLF to end the last line, then appends the default
    // sections.
    EXPECT_TRUE(ReadBytes(ProgramFile()) == noLineEnds + "\r\n" + DefaultFile);
}

// The user file is read only while the program folder has none; once ProgramFile() exists it takes
// over.
TEST_F(SettingsTest, ReadsTheProgramFolderFileWhenItExistsElseTheUserFile) {
    fs::create_directories(folders_.User);
    WriteBytes(UserFile(), "[Mode]\nDisplaySystem=12\n");
    EXPECT_EQ(SettingsReadPath(folders_), UserFile());
    EXPECT_EQ(Shown(LoadSettings(folders_)), "0,0,12,0");

    WriteBytes(ProgramFile(), "[Mode]\nDisplaySystem=10\n");
    EXPECT_EQ(SettingsReadPath(folders_), ProgramFile());
    EXPECT_EQ(Shown(LoadSettings(folders_)), "0,0,10,0");
}

TEST_F(SettingsTest, SavesWhereTheNextStartReads) {
    struct Case {
        const char* Name;
        // Prepare shapes the folders before the save; InProgramFolder tells which file the save
        // must produce.
        void (*Prepare)(const FakeFolders&);
        bool InProgramFolder;
    };
    // A save falls back to the user file when the program folder's path is a regular file or its
    // Mirtaz.ini name is taken by a folder; an existing program file wins even when a user file
    // also exists.
    const Case cases[] = {
        {"portable copy", [](const FakeFolders&) {}, true},
        {"program folder's file wins over the user's",
         [](const FakeFolders& f) {
             fs::create_directories(f.User);
             WriteBytes(f.User / "Mirtaz.ini", "");
             WriteBytes(f.Program / "Mirtaz.ini", "");
         },
         true},
        {"program folder does not take files",
         [](const FakeFolders& f) {
             fs::remove(f.Program);
             WriteBytes(f.Program, "");
         },
         false},
        {"a folder in the way of the program folder's file",
         [](const FakeFolders& f) { fs::create_directory(f.Program / "Mirtaz.ini"); }, false},
    };
    for (const Case& c : cases) {
        // A fresh temporary folder per case keeps one case's files from steering the next.
        TempFolder temp;
        FakeFolders folders;
        folders.Program = temp.Path() / "program";
        folders.User = temp.Path() / "config" / "Mirtaz";
        fs::create_directories(folders.Program);
        c.Prepare(folders);
        ASSERT_TRUE(SaveSettings(folders, SavedSettings{1, 2, 12, 1}, std::nullopt)) << c.Name;
        const fs::path written =
            (c.InProgramFolder ? folders.Program : folders.User) / "Mirtaz.ini";
        // Reading back from where the save wrote proves the next start finds the saved values.
        EXPECT_EQ(SettingsReadPath(folders), written) << c.Name;
        EXPECT_EQ(Shown(LoadSettings(folders)), "1,2,12,1") << c.Name;
    }
}

TEST_F(SettingsTest, FailedSaveIsReportedToTheCallerOnlyAndLosesNothing) {
    // Root may write anywhere, so a regular file stands where each folder should be.
    fs::remove(folders_.Program);
    WriteBytes(folders_.Program, "program");
    fs::create_directories(folders_.User.parent_path());
    WriteBytes(folders_.User, "user");
    // Neither folder can hold the file, so the save returns false; the checks after it show the
    // files in the folders' places keep their bytes and the load still gives defaults.
    EXPECT_FALSE(SaveSettings(folders_, SavedSettings{}, WindowPosition{15, 15}));
    EXPECT_EQ(ReadBytes(folders_.Program), "program");
    EXPECT_EQ(ReadBytes(folders_.User), "user");
    EXPECT_EQ(Shown(LoadSettings(folders_)), "0,0,60,0");
}

TEST_F(SettingsTest, ProgramFolderFileThatCannotBeReplacedIsNotWrittenElsewhere) {
    fs::create_directories(folders_.User);
    WriteBytes(ProgramFile(), "[Window]\nTop=5\n");
    // With the owner's write bit removed the program file cannot be replaced; the save must fail
    // rather than write the user file, which the program file would shadow on the next load.
    fs::permissions(ProgramFile(), fs::perms::owner_read | fs::perms::group_read);
    EXPECT_FALSE(SaveSettings(folders_, SavedSettings{}, std::nullopt));
    fs::permissions(ProgramFile(), fs::perms::owner_write, fs::perm_options::add);
    EXPECT_EQ(ReadBytes(ProgramFile()), "[Window]\nTop=5\n");
    EXPECT_FALSE(fs::exists(UserFile()));
}

#ifndef _WIN32
TEST_F(SettingsTest, ProgramFolderNamedInNoValidEncodingStillHoldsTheFile) {
    // A folder name ending in bytes that form no valid text must still be used exactly as given.
    folders_.Program = temp_.Path() / "program\xFF\xFE";
    fs::create_directories(folders_.Program);
    ASSERT_TRUE(SaveSettings(folders_, SavedSettings{1, 2, 12, 1}, std::nullopt));
    // The saved values 1, 2, 12 and 1 have as many digits as the defaults 0, 0, 60 and 0, so the
    // file has the default file's length.
    EXPECT_EQ(ReadBytes(ProgramFile()).size(), std::string(DefaultFile).size());
    EXPECT_EQ(Shown(LoadSettings(folders_)), "1,2,12,1");
}
#endif

#ifndef _WIN32
// Runs a save in a child process whose files may not grow beyond `limit` bytes, with SIGXFSZ
// at its default (which ends a process that writes past the limit) or ignored. Returns the
// child's wait status.
int SaveInChild(const FakeFolders& folders, rlim_t limit, bool ignoreSignal) {
    // The child sets the limit on itself only, so the test process keeps writing freely; _exit
    // ends the child without running exit handlers or flushing its copied stdio buffers.
    const pid_t child = fork();
    if (child == 0) {
        std::signal(SIGXFSZ, ignoreSignal ? SIG_IGN : SIG_DFL);
        const rlimit fileSize{limit, limit};
        setrlimit(RLIMIT_FSIZE, &fileSize);
        const bool saved = SaveSettings(folders, SavedSettings{1, 2, 12, 1}, std::nullopt);
        _exit(saved ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return status;
}

// Copying a file of over 100000 bytes under a 50000-byte limit must fail the save with exit code 1
// in both signal settings rather than end the child by SIGXFSZ. It must also leave the original
// file and no other entry in the folder. The unrestricted save afterwards shows that nothing left
// over blocks the next one.
TEST_F(SettingsTest, AFileSizeLimitFailsTheSaveWithoutEndingTheProgram) {
    // Large enough that writing its copy runs into the limit.
    const std::string before = "; " + std::string(100000, 'c') + "\r\n[Window]\r\nTop=5\r\n";
    for (const bool ignoreSignal : {false, true}) {
        WriteBytes(ProgramFile(), before);
        const int status = SaveInChild(folders_, 50000, ignoreSignal);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
        EXPECT_TRUE(ReadBytes(ProgramFile()) == before);
        EXPECT_EQ(std::distance(fs::directory_iterator(folders_.Program), fs::directory_iterator()),
                  1)
            << "nothing left beside the file";
        ASSERT_TRUE(SaveSettings(folders_, SavedSettings{1, 2, 12, 1}, std::nullopt));
        EXPECT_EQ(Shown(LoadSettings(folders_)), "1,2,12,1");
    }
}
#endif

} // namespace
} // namespace mirtaz
