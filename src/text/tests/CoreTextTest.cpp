/*
 * Tests the UTF-16 string helpers: replacing, counting, picking fields by separator, cutting from
 * either end, joining a folder to a file name, and the version text. Each test runs a table of
 * rows through one function and echoes the arguments on failure. A fixture builds a text of ten
 * million characters and checks that counting, field picking and replacing still give exact
 * results at that size.
 */
#include "text/CoreText.h"

#include <gtest/gtest.h>

#include <string>

namespace mirtaz {
namespace {

using ::testing::PrintToString;

TEST(ReplaceAll, ReplacesLeftToRightWithoutSearchingInsertedText) {
    struct Row {
        std::u16string text, find, repl, expected;
    };
    // "aaa" with a→aa gives six a's, so inserted text is not searched again. "aaa" with "aa" gives
    // "ba": matches are taken left to right and do not overlap. An empty find string empties the
    // result rather than leaving the text as it was.
    const Row rows[] = {
        {u"1,30,15", u",", u"'", u"1'30'15"},
        {u"aaa", u"a", u"aa", u"aaaaaa"},
        {u"abc", u"b", u"b", u"abc"},
        {u"", u"x", u"y", u""},
        {u"abc", u"", u"y", u""},
        {u"1'234'5", u"'", u"", u"12345"},
        {u"aaaa", u"aa", u"b", u"bb"},
        {u"aaa", u"aa", u"b", u"ba"},
        {u"xyz", u"q", u"r", u"xyz"},
        {u"12分30秒", u"分", u"'", u"12'30秒"},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(r.expected, ReplaceAll(r.text, r.find, r.repl))
            << "ReplaceAll(" << PrintToString(r.text) << ", " << PrintToString(r.find) << ", "
            << PrintToString(r.repl) << ")";
    }
}

TEST(ReplaceRange, KeepsHeadAndTailAndRefusesRangesPastTheEnd) {
    struct Row {
        std::u16string text;
        std::int32_t start, length;
        std::u16string repl, expected;
    };
    // Start is 1-based and the head keeps start−1 characters. "abcdef", 3, 2 keeps "ab", drops
    // "cd" and keeps "ef". The range may end at the last character, and start may be one past the
    // end to append (7 on six characters). 2 + 0x7FFFFFFF lies beyond the int32 range and must
    // still be refused.
    const Row rows[] = {
        {u"abcdef", 3, 2, u"XY", u"abXYef"},
        {u"abcdef", 3, 0, u"XY", u"abXY"}, // length 0 cuts and appends
        {u"abcdef", 0, 0, u"XY", u"XY"},
        {u"abcdef", 1, 6, u"", u""},
        {u"abcdef", 6, 1, u"Z", u"abcdeZ"},
        {u"abcdef", 7, 0, u"Z", u"abcdefZ"},
        // Ranges reaching past the end leave the text unchanged.
        {u"abcdef", 5, 3, u"Z", u"abcdef"},
        {u"abcdef", 8, 0, u"Z", u"abcdef"},
        {u"abcdef", 2, 0x7FFFFFFF, u"Z", u"abcdef"},
        {u"abcdef", -1, 2, u"Z", u"abcdef"},
        {u"abcdef", 2, -1, u"Z", u"abcdef"},
        {u"", 1, 1, u"Z", u""},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(r.expected, ReplaceRange(r.text, r.start, r.length, r.repl))
            << "ReplaceRange(" << PrintToString(r.text) << ", " << r.start << ", " << r.length
            << ", " << PrintToString(r.repl) << ")";
    }
}

TEST(CountOf, CountsNonOverlappingMatches) {
    struct Row {
        std::u16string text, find;
        std::int32_t expected;
    };
    // Search resumes after a match, so "aaaa" holds two "aa" and "aaa" holds one. An empty find
    // string counts 0, even in empty text.
    const Row rows[] = {
        {u"1'30'", u"'", 2}, {u"aaaa", u"aa", 2}, {u"aaa", u"aa", 1},   {u"", u"'", 0},
        {u"abc", u"", 0},    {u"", u"", 0},       {u"abc", u"abcd", 0},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(r.expected, CountOf(r.text, r.find))
            << "CountOf(" << PrintToString(r.text) << ", " << PrintToString(r.find) << ")";
    }
}

TEST(FieldOf, PicksTheNthField) {
    struct Row {
        std::u16string text, sep;
        std::int32_t n;
        std::u16string expected;
    };
    // n is 1-based, and n of 0, negative or past the last field gives empty. A trailing separator
    // leaves an empty last field, as in "5400." field 2. Leading and doubled separators make empty
    // fields: "'a''b" splits as "", "a", "", "b".
    const Row rows[] = {
        {u"1'30'15", u"'", 3, u"15"},
        {u"1'30'15", u"'", 1, u"1"},
        {u"1'30'15", u"'", 4, u""},
        {u"5400.", u".", 2, u""},
        {u"90.25", u".", 2, u"25"},
        {u"12", u"'", 1, u"12"},
        {u"12", u"'", 2, u""},
        {u"'a''b", u"'", 1, u""},
        {u"'a''b", u"'", 3, u""},
        {u"'a''b", u"'", 4, u"b"},
        {u"a--b--c", u"--", 2, u"b"},
        {u"a--b--c", u"--", 3, u"c"},
        // The next separator is searched from one character after the previous one began: in
        // "a---b" the second "--" overlaps the first, leaving an empty field between them.
        {u"a---b", u"--", 2, u""},
        {u"a---b", u"--", 3, u"b"},
        {u"", u"'", 1, u""},
        {u"abc", u"", 1, u""},
        {u"abc", u"'", 0, u""},
        {u"abc", u"'", -1, u""},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(r.expected, FieldOf(r.text, r.sep, r.n))
            << "FieldOf(" << PrintToString(r.text) << ", " << PrintToString(r.sep) << ", " << r.n
            << ")";
    }
}

// RightFrom drops the first n characters and DropRight the last n. Past the length both give
// empty, and n ≤ 0 leaves the text whole.
TEST(RightFromAndDropRight, CutFromEitherEnd) {
    struct Row {
        std::u16string text;
        std::int32_t n;
        std::u16string rightFrom, dropRight;
    };
    const Row rows[] = {
        {u"abcdef", 2, u"cdef", u"abcd"},
        {u"abcdef", 6, u"", u""},
        {u"abcdef", 7, u"", u""},
        {u"abcdef", 0, u"abcdef", u"abcdef"},
        {u"abcdef", -3, u"abcdef", u"abcdef"},
        {u"", 1, u"", u""},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(r.rightFrom, RightFrom(r.text, r.n))
            << "RightFrom(" << PrintToString(r.text) << ", " << r.n << ")";
        EXPECT_EQ(r.dropRight, DropRight(r.text, r.n))
            << "DropRight(" << PrintToString(r.text) << ", " << r.n << ")";
    }
}

TEST(JoinPath, AddsABackslashOnlyWhenMissing) {
    struct Row {
        std::u16string folder, file, expected;
    };
    // A backslash goes in only when the folder is non-empty and does not already end in one. An
    // empty file name still gets it.
    const Row rows[] = {
        {u"C:\\", u"x.ini", u"C:\\x.ini"},
        {u"C:\\tools", u"x.ini", u"C:\\tools\\x.ini"},
        {u"", u"x.ini", u"x.ini"},
        {u"C:\\tools", u"", u"C:\\tools\\"},
        // A closing "/" is an ordinary character, on every platform.
        {u"C:/tools/", u"x.ini", u"C:/tools/\\x.ini"},
        {u"/opt", u"x.ini", u"/opt\\x.ini"},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(r.expected, JoinPath(r.folder, r.file))
            << "JoinPath(" << PrintToString(r.folder) << ", " << PrintToString(r.file) << ")";
    }
}

TEST(VersionText, IsMajorMinorRevision) {
    // Without arguments the version is 3.13.38. Given parts are joined by dots with no padding, so
    // 0 is written "0".
    EXPECT_EQ(u"3.13.38", VersionText());
    EXPECT_EQ(u"4.0.1205", VersionText(4, 0, 1205));
}

// A long pasted text must not make any operation quadratic; these also check the results on
// inputs far beyond anything typed.
class LongText : public ::testing::Test {
protected:
    // Each field adds ten characters, "123456789,", so the text is ten million characters and ends
    // in a separator.
    static constexpr int Fields = 1000000;
    static std::u16string Text() {
        std::u16string text;
        for (int i = 0; i < Fields; ++i) {
            text += u"123456789,";
        }
        return text;
    }
};

TEST_F(LongText, OperationsKeepTheirResults) {
    const std::u16string text = Text();
    // One comma per field gives Fields matches. Field Fields is the last number, and field Fields
    // + 1 is the empty field after the closing comma.
    EXPECT_EQ(Fields, CountOf(text, u","));
    EXPECT_EQ(u"123456789", FieldOf(text, u",", Fields));
    EXPECT_EQ(u"", FieldOf(text, u",", Fields + 1));
    const std::u16string replaced = ReplaceAll(text, u",", u"'");
    // Replacing one character by one character keeps the size equal.
    EXPECT_EQ(text.size(), replaced.size());
    EXPECT_EQ(Fields, CountOf(replaced, u"'"));
    EXPECT_EQ(0, CountOf(replaced, u","));
}

} // namespace
} // namespace mirtaz
