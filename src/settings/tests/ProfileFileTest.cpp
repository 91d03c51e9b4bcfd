/*
 * Tests ReadIni and WriteIni on files in a temporary folder: each test stores raw bytes with
 * WriteBytes, calls the service and checks the result, either as the file's exact bytes through
 * ReadBytes or as a value through Shown. Most tests loop over a table of cases and stream each
 * case's name into its expectations, so a failure names its case. The fixture gives every test its
 * own folder and one file path in it. The write tests remove the file before each case, so that
 * one case's output never becomes the next one's input.
 */
#include "settings/ProfileFile.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

namespace mirtaz {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using testing::ReadBytes;
using testing::Shown;
using testing::TempFolder;
using testing::WriteBytes;

class ProfileFileTest : public ::testing::Test {
protected:
    // Declared before file_ on purpose: members are initialized in declaration order, and file_'s
    // initializer calls folder_.Path().
    TempFolder folder_;
    fs::path file_ = folder_.Path() / "test.ini";
};

// Stored is a std::string, so cases built with the ""s literal keep their embedded NUL bytes; a
// plain const char* would end at the first NUL.
struct ReadCase {
    const char* Name;
    std::string Stored;
    std::u16string Expected;
};

TEST_F(ProfileFileTest, ReadsTheFirstMatchingKeyOfTheFirstMatchingSection) {
    // Every case reads Window/Top with the default "dflt", so an Expected of u"dflt" means the
    // default was returned. In the cut case, 253 nines, three blanks and "x" make 257 characters.
    // Cutting to 254 leaves 253 nines and one blank, and trimming then leaves the 253 nines.
    const ReadCase cases[] = {
        {"plain", "[Window]\r\nTop=150\r\n", u"150"},
        {"blanks around the value", "[Window]\nTop = \t 150 \t\n", u"150"},
        {"present empty value", "[Window]\nTop=\n", u""},
        {"missing key", "[Window]\nLeft=1\n", u"dflt"},
        {"missing section", "[Mode]\nTop=1\n", u"dflt"},
        {"key of another section", "[Mode]\nTop=1\n[Window]\nLeft=2\n", u"dflt"},
        {"names ignore case", "[wINDOW]\ntop=7\n", u"7"},
        {"blanks around names", "  [ Window ]  \n\t Top\t=7\n", u"7"},
        {"text after the header", "[Window] ; comment\nTop=5\n", u"5"},
        {"unclosed header is no section", "[Window\nTop=5\n", u"dflt"},
        {"LF line ends", "[Mode]\nTop=1\n[Window]\nTop=2\n", u"2"},
        {"CR line ends", "[Mode]\rTop=1\r[Window]\rTop=2\r", u"2"},
        {"mixed line ends", "[Mode]\r\nTop=1\n\r[Window]\rTop=2", u"2"},
        {"duplicate key", "[Window]\nTop=1\nTop=2\n", u"1"},
        {"key only in a later duplicate section", "[Window]\nLeft=1\n[Window]\nTop=2\n", u"dflt"},
        {"commented key", "[Window]\n;Top=1\n", u"dflt"},
        {"comment among keys", "[Window]\n; position\nTop=3\n", u"3"},
        {"value ends at NUL", "[Window]\nTop=12\0 34\n"s, u"12"},
        {"NUL in a key name", "[Window]\nT\0op=1\nTop=2\n"s, u"2"},
        {"long value is cut", "[Window]\nTop=" + std::string(300, '9'), std::u16string(254, u'9')},
        {"cut value is trimmed", "[Window]\nTop=" + std::string(253, '9') + "   x",
         std::u16string(253, u'9')},
        {"non-ASCII bytes", "[Window]\nTop=\xE9t\xE9\n", u"\uFFFDt\uFFFD"},
        {"binary lines around", "\xFF\0\x01[x\n\xFE\xFE\n[Window]\n\x80=\x81\nTop=5\n"s, u"5"},
        {"empty file", "", u"dflt"},
    };
    for (const ReadCase& c : cases) {
        WriteBytes(file_, c.Stored);
        const std::u16string got = ReadIni(u"Window", u"Top", u"dflt", file_);
        // Both sides go through Shown, so the two strings are compared in the same form.
        EXPECT_EQ(Shown(got), Shown(c.Expected)) << c.Name;
    }
}

// The default is trimmed and cut like a stored value. " 150 " comes back as "150", and 300 ones
// come back as IniValueLimit of them, even when there is no file. A folder standing at the file's
// path also gives the default.
TEST_F(ProfileFileTest, UnreadableFileGivesTheDefaultTrimmedAndCut) {
    EXPECT_EQ(Shown(ReadIni(u"Window", u"Top", u" 150 ", file_)), "150") << "no file";
    fs::create_directory(file_);
    EXPECT_EQ(Shown(ReadIni(u"Window", u"Top", u"7", file_)), "7") << "a folder";
    const std::u16string longDefault(300, u'1');
    EXPECT_EQ(ReadIni(u"Window", u"Top", longDefault, folder_.Path() / "none.ini").size(),
              IniValueLimit);
}

// A Before of nullopt means the file does not exist when the write starts. After holds the file's
// whole expected content.
struct WriteCase {
    const char* Name;
    std::optional<std::string> Before;
    std::string After;
};

// New lines always end in CR LF, even in a file whose lines end in LF ("adds the key after the
// header of an empty section"). A replaced line keeps its own line end, and the key is written as
// given ("TOP = 1 \r\n" becomes "Top=5\r\n").
TEST_F(ProfileFileTest, WritesOneKeyAndKeepsEveryOtherByte) {
    const WriteCase cases[] = {
        {"no file", std::nullopt, "[Window]\r\nTop=5\r\n"},
        {"empty file", "", "[Window]\r\nTop=5\r\n"},
        {"replaces the value, keeping the line end and the other lines",
         "; head\n[Window]\nTop=1\nLeft=2\n", "; head\n[Window]\nTop=5\nLeft=2\n"},
        {"replaces a key found without regard to case", "[window]\n  TOP = 1 \r\n",
         "[window]\nTop=5\r\n"},
        {"replaces in an unended last line", "[Window]\nTop=1", "[Window]\nTop=5"},
        {"adds the key after the section's last key",
         "[Window]\r\nLeft=2\r\n; about mode\r\n[Mode]\r\nX=1\r\n",
         "[Window]\r\nLeft=2\r\nTop=5\r\n; about mode\r\n[Mode]\r\nX=1\r\n"},
        {"adds the key after the header of an empty section", "[Window]\n[Mode]\n",
         "[Window]\nTop=5\r\n[Mode]\n"},
        {"adds the key after an unended last line", "[Window]\nLeft=2",
         "[Window]\nLeft=2\r\nTop=5\r\n"},
        {"appends the section", "[Mode]\r\nX=1\r\n", "[Mode]\r\nX=1\r\n[Window]\r\nTop=5\r\n"},
        {"appends the section after an unended line", "; c", "; c\r\n[Window]\r\nTop=5\r\n"},
        {"first of duplicate keys", "[Window]\nTop=1\nTop=2\n", "[Window]\nTop=5\nTop=2\n"},
        {"first of duplicate sections", "[Window]\nA=1\n[Window]\nB=2\n",
         "[Window]\nA=1\nTop=5\r\n[Window]\nB=2\n"},
        {"other bytes kept", "\xFF\0junk\n[Window]\nTop=1\n\xE9\xE9\r"s,
         "\xFF\0junk\n[Window]\nTop=5\n\xE9\xE9\r"s},
        {"long value replaced whole", "[Window]\nTop=" + std::string(10000, '1') + "\nX=1\n",
         "[Window]\nTop=5\nX=1\n"},
        {"CR LF split by nothing special", "[Window]\r\r\nTop=1\r\r\n",
         "[Window]\r\r\nTop=5\r\r\n"},
    };
    for (const WriteCase& c : cases) {
        fs::remove(file_);
        if (c.Before) {
            WriteBytes(file_, *c.Before);
        }
        // The write is checked three times: by its return value, by the exact bytes of the file,
        // and by reading the value back.
        EXPECT_NE(WriteIni(u"Window", u"Top", u"5", file_), 0) << c.Name;
        EXPECT_EQ(ReadBytes(file_), c.After) << c.Name;
        // The empty default makes a failed lookup show up as "" rather than as "5".
        EXPECT_EQ(Shown(ReadIni(u"Window", u"Top", u"", file_)), "5") << c.Name;
    }
    // After all the cases the folder holds test.ini alone, so no write left a second file behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_.Path()), fs::directory_iterator()), 1)
        << "no file left beside";
}

TEST_F(ProfileFileTest, WritesIntegersAsPlainDecimalText) {
    const std::pair<std::int16_t, const char*> cases[] = {
        {0, "0"}, {60, "60"}, {-15, "-15"}, {32767, "32767"}, {-32768, "-32768"}};
    for (const auto& [value, text] : cases) {
        fs::remove(file_);
        // The int16_t extremes check the sign and the width of the text. "-32768" needs 6 of the
        // 24 bytes that the template's buffer holds.
        ASSERT_NE(WriteIni(u"Mode", u"DisplaySystem", value, file_), 0);
        EXPECT_EQ(ReadBytes(file_), "[Mode]\r\nDisplaySystem="s + text + "\r\n") << value;
    }
}

// Refusals are checked against a single file, which is compared once at the end. A write of any
// one case would show up as a changed file. " Window" is refused because names are trimmed on
// reading, so it would read back as "Window".
TEST_F(ProfileFileTest, RefusesWhatWouldNotReadBack) {
    struct Case {
        const char* Name;
        std::u16string Section, Key, Value;
    };
    // The NUL case joins two literals and passes the length 3. Written as "1\02" the literal would
    // hold the octal escape \02, and without the length the string would stop at the NUL.
    const Case cases[] = {
        {"line end in the value", u"Window", u"Top", u"1\r\n[Mode]"},
        {"NUL in the value", u"Window", u"Top",
         std::u16string(u"1\0"
                        "2",
                        3)},
        {"non-ASCII value", u"Window", u"Top", u"\u00E9"},
        {"\"=\" in the key", u"Window", u"T=p", u"1"},
        {"key starting a comment", u"Window", u";Top", u"1"},
        {"key starting a section", u"Window", u"[Top", u"1"},
        {"empty key", u"Window", u"", u"1"},
        {"\"]\" in the section", u"Win]dow", u"Top", u"1"},
        {"empty section", u"", u"Top", u"1"},
        {"blank around the section", u" Window", u"Top", u"1"},
    };
    const std::string before = "; keep\r\n[Window]\r\nTop=1\r\n";
    WriteBytes(file_, before);
    for (const Case& c : cases) {
        EXPECT_EQ(WriteIni(c.Section, c.Key, c.Value, file_), 0) << c.Name;
    }
    EXPECT_EQ(ReadBytes(file_), before);
}

// Three kinds of path that cannot be written: a folder at the file's name, a regular file where
// its folder should be, and a folder that does not exist.
TEST_F(ProfileFileTest, FailedWriteReportsZeroAndLeavesNothing) {
    fs::create_directory(file_);
    EXPECT_EQ(WriteIni(u"Window", u"Top", u"1", file_), 0) << "the file is a folder";

    const fs::path blocker = folder_.Path() / "blocker";
    WriteBytes(blocker, "x");
    EXPECT_EQ(WriteIni(u"Window", u"Top", u"1", blocker / "test.ini"), 0)
        << "the folder is a regular file";
    EXPECT_EQ(WriteIni(u"Window", u"Top", u"1", folder_.Path() / "none" / "test.ini"), 0)
        << "the folder is missing";

    // The two entries are the test.ini folder and blocker; a failed write left no file beside
    // them, and the folder stayed empty.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_.Path()), fs::directory_iterator()), 2);
    EXPECT_TRUE(fs::is_empty(file_));
    EXPECT_EQ(ReadBytes(blocker), "x");
}

// An 8 MiB single line: the "[" at 1000 and the "=" at 5000 lie inside one line, so they make no
// header and no key. The write therefore appends a CR LF to end that line, then adds the section.
TEST_F(ProfileFileTest, HugeFileWithoutLineEndsIsReadAndKept) {
    std::string huge(8 << 20, 'x');
    huge[1000] = '[';
    huge[5000] = '=';
    WriteBytes(file_, huge);
    EXPECT_EQ(Shown(ReadIni(u"Window", u"Top", u"dflt", file_)), "dflt");
    ASSERT_NE(WriteIni(u"Window", u"Top", u"5", file_), 0);
    EXPECT_TRUE(ReadBytes(file_) == huge + "\r\n[Window]\r\nTop=5\r\n");
    EXPECT_EQ(Shown(ReadIni(u"Window", u"Top", u"dflt", file_)), "5");
}

TEST_F(ProfileFileTest, LineEndAcrossTheReadBufferStaysOneLineEnd) {
    // The file is read in blocks of 64 KiB; put the header's CR LF on every side of that edge.
    for (std::size_t crAt = 65533; crAt <= 65537; ++crAt) {
        // The filler is 2 + (crAt - 12) + 2 = crAt - 8 bytes long. The 8 bytes of "[Window]" then
        // put the header's CR exactly at offset crAt, which the ASSERT on the next line checks.
        const std::string filler = "; " + std::string(crAt - 2 - 8 - 2, 'c') + "\r\n";
        const std::string before = filler + "[Window]\r\n[Mode]\r\n";
        ASSERT_EQ(before.find("\r\n[Mode]"), crAt);
        WriteBytes(file_, before);
        ASSERT_NE(WriteIni(u"Window", u"Top", u"5", file_), 0);
        EXPECT_TRUE(ReadBytes(file_) == filler + "[Window]\r\nTop=5\r\n[Mode]\r\n") << crAt;
    }
}

#ifndef _WIN32
// The write goes to the link's target, and the link itself is still a link afterwards.
TEST_F(ProfileFileTest, WritesThroughALinkAndKeepsIt) {
    const fs::path real = folder_.Path() / "real.ini";
    WriteBytes(real, "[Window]\nTop=1\n");
    fs::create_symlink(real, file_);
    ASSERT_NE(WriteIni(u"Window", u"Top", u"5", file_), 0);
    EXPECT_TRUE(fs::is_symlink(file_));
    EXPECT_EQ(ReadBytes(real), "[Window]\nTop=5\n");
}
#endif

} // namespace
} // namespace mirtaz
