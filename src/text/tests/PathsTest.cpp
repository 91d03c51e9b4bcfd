/*
 * Tests the functions that split, root, resolve and relate Windows-style path texts, where a
 * backslash is the only separator. One-argument operations are reached by name through Call, and
 * two-argument ones through ExpectAll. Each row therefore names its operation or gives path, base
 * and expected result. A last test resolves a path of two hundred thousand steps.
 */
#include "text/Paths.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace mirtaz {
namespace {

using ::testing::PrintToString;
using TwoArguments = std::function<std::u16string(std::u16string_view, std::u16string_view)>;

// Operation must be one of the names Call compares against.
struct OneRow {
    const char* Operation;
    std::u16string Path, Expected;
};

// Any name other than the first four, "StripRoot" included, runs StripRoot.
std::u16string Call(const std::string& operation, std::u16string_view path) {
    if (operation == "FolderOf") {
        return FolderOf(path);
    }
    if (operation == "FileNameOf") {
        return FileNameOf(path);
    }
    if (operation == "ExtensionOf") {
        return ExtensionOf(path);
    }
    if (operation == "RootOf") {
        return RootOf(path);
    }
    return StripRoot(path);
}

TEST(PathParts, SplitAPathText) {
    // The file name is the text after the last backslash, so "x.ini" with none has an empty file
    // name and an empty folder. FolderOf keeps the closing backslash. ExtensionOf takes the text
    // after the last dot even across a backslash, so "C:\dir.d\readme" gives "d\readme", and a
    // closing dot gives empty.
    const OneRow rows[] = {
        {"FolderOf", uR"(C:\tools\calc\x.ini)", uR"(C:\tools\calc\)"},
        {"FileNameOf", uR"(C:\tools\calc\x.ini)", u"x.ini"},
        {"ExtensionOf", uR"(C:\tools\calc\x.ini)", u"ini"},
        {"FolderOf", u"x.ini", u""},
        {"FileNameOf", u"x.ini", u""},
        {"ExtensionOf", u"x.ini", u"ini"},
        {"ExtensionOf", uR"(C:\dir.d\readme)", uR"(d\readme)"},
        {"ExtensionOf", u"file.tar.gz", u"gz"},
        {"ExtensionOf", uR"(C:\a\file.)", u""},
        {"FileNameOf", uR"(C:\)", u""},
        {"FolderOf", uR"(C:\)", uR"(C:\)"},
        // A slash is an ordinary character.
        {"FolderOf", u"C:/a/b", u""},
        {"FileNameOf", uR"(C:/a\b/c)", u"b/c"},
        {"FolderOf", u"", u""},
        {"FileNameOf", u"", u""},
        {"ExtensionOf", u"", u""},
    };
    for (const OneRow& r : rows) {
        EXPECT_EQ(r.Expected, Call(r.Operation, r.Path))
            << r.Operation << "(" << PrintToString(r.Path) << ")";
    }
}

TEST(PathRoots, FindAndStripDriveAndShareRoots) {
    struct Row {
        std::u16string Path, Root, Rest;
    };
    // A root is either a character followed by a colon, "1:" included, or "\\server\share".
    // "\\server" alone has no root, but "\\server\" is taken whole as one. A leading single
    // backslash is not a root.
    const Row rows[] = {
        {u"C:x.ini", u"C:", u"x.ini"},
        {u"C:", u"C:", u""},
        {uR"(C:\tools\x.ini)", u"C:", uR"(\tools\x.ini)"},
        {u"1:", u"1:", u""},
        {uR"(\\server\share\dir\f.txt)", uR"(\\server\share)", uR"(\dir\f.txt)"},
        {uR"(\\server\share\)", uR"(\\server\share)", uR"(\)"},
        {uR"(\\server)", u"", uR"(\\server)"},
        {uR"(\\)", u"", uR"(\\)"},
        // A share root with nothing after it is the whole text, not an error.
        {uR"(\\server\share)", uR"(\\server\share)", u""},
        {uR"(\\server\)", uR"(\\server\)", u""},
        {uR"(\dir\f)", u"", uR"(\dir\f)"},
        {uR"(dir\f)", u"", uR"(dir\f)"},
        {u"", u"", u""},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(r.Root, RootOf(r.Path)) << "RootOf(" << PrintToString(r.Path) << ")";
        EXPECT_EQ(r.Rest, StripRoot(r.Path)) << "StripRoot(" << PrintToString(r.Path) << ")";
        // Root followed by rest gives back the path, for each row.
        EXPECT_EQ(r.Path, RootOf(r.Path) + StripRoot(r.Path));
    }
}

struct TwoRow {
    std::u16string Path, Base, Expected;
};

// Takes a std::function so that AbsolutePath and RelativePath can be passed as they are. The name
// only labels the failure messages.
void ExpectAll(const char* name, const TwoArguments& operation,
               std::initializer_list<TwoRow> rows) {
    for (const TwoRow& r : rows) {
        EXPECT_EQ(r.Expected, operation(r.Path, r.Base))
            << name << "(" << PrintToString(r.Path) << ", " << PrintToString(r.Base) << ")";
    }
}

TEST(AbsolutePath, ResolvesAgainstTheBaseFolder) {
    // A resolved relative path ends in a backslash, even after a file-like name such as
    // "file.txt". A ".." above the root gives empty. A path with its own drive or share root is
    // returned unchanged. A path starting with one backslash only gets the base's root prefixed,
    // and its ".." stays. An empty path or an empty base gives empty.
    ExpectAll("AbsolutePath", AbsolutePath,
              {
                  {uR"(a\.\.\b\..\c)", uR"(C:\r)", uR"(C:\r\a\c\)"},
                  {uR"(sub\file.txt)", uR"(C:\base)", uR"(C:\base\sub\file.txt\)"},
                  {uR"(..\x)", uR"(C:\a\b)", uR"(C:\a\x\)"},
                  {u"..", uR"(C:\a)", uR"(C:\)"},
                  {u".", uR"(C:\a)", uR"(C:\a\)"},
                  {uR"(..\x)", uR"(C:\)", u""},
                  {uR"(..\..\x)", uR"(C:\a)", u""},
                  {uR"(D:\y)", uR"(C:\a)", uR"(D:\y)"},
                  {uR"(\y\..\z)", uR"(C:\a)", uR"(C:\y\..\z)"},
                  {uR"(..\..\x)", uR"(\\server\share\a\b)", uR"(\\server\share\x\)"},
                  {uR"(..\f)", u"x", uR"(f\)"},
                  {u"f", uR"(x\y)", uR"(x\y\f\)"},
                  {u"..", u"x", u""},
                  {uR"(..\x)", u"C:", uR"(C:..\x\)"},
                  {uR"(...\x)", uR"(C:\a)", uR"(C:\a\...\x\)"},
                  {u"x", uR"(C:\a\b.txt)", uR"(C:\a\b.txt\x\)"},
                  // Nothing left after the root: no closing backslash is added.
                  {uR"(C8\..)", uR"(\:)", uR"(\:)"},
                  {uR"(a\..\..\b)", u"x", uR"(b\)"},
                  {uR"(..\..\b)", u"a", uR"(..\b\)"},
                  {uR"(.\.\x\.)", uR"(C:\a\)", uR"(C:\a\x\)"},
                  {uR"(x\\..\y)", uR"(C:\a)", uR"(C:\a\x\y\)"},
                  // A bare share root stands for the share's root folder.
                  {u"x", uR"(\\server\share)", uR"(\\server\share\x\)"},
                  {u"..", uR"(\\server\share)", u""},
                  {uR"(\\server\share)", uR"(C:\a)", uR"(\\server\share)"},
                  {u"", uR"(C:\a)", u""},
                  {u"x", u"", u""},
              });
}

TEST(RelativePath, ExpressesThePathFromTheBaseFolder) {
    // Folder names are compared whole and with case: "ab" shares nothing with "abc", and "Tools"
    // differs from "tools". When the roots differ, even only in letter case, the path comes back
    // unchanged. Equal paths give empty, other results end in a backslash, and an empty path or
    // base gives empty.
    ExpectAll("RelativePath", RelativePath,
              {
                  {uR"(C:\x\y\file.txt)", uR"(C:\x\z)", uR"(..\y\file.txt\)"},
                  {uR"(C:\a\b\c)", uR"(C:\a)", uR"(b\c\)"},
                  {uR"(C:\a)", uR"(C:\a\b\c)", uR"(..\..\)"},
                  {uR"(C:\a\b)", uR"(C:\a\b)", u""},
                  {uR"(C:\)", uR"(C:\a)", uR"(..\)"},
                  {uR"(C:\ab\c)", uR"(C:\abc\d)", uR"(..\..\ab\c\)"},
                  {uR"(C:\Tools\x)", uR"(C:\tools\y)", uR"(..\..\Tools\x\)"},
                  {uR"(D:\a)", uR"(C:\a)", uR"(D:\a)"},
                  {uR"(c:\a)", uR"(C:\a)", uR"(c:\a)"},
                  {uR"(a\b)", uR"(c\d)", uR"(a\b\)"},
                  {u"C:abc", u"C:def", uR"(abc\)"},
                  {u"C:", uR"(C:\x)", u""},
                  {uR"(\\server\share\a\b)", uR"(\\server\share\a\c\d)", uR"(..\..\b\)"},
                  // A bare share root stands for the share's root folder.
                  {uR"(\\server\share\a)", uR"(\\server\share)", uR"(a\)"},
                  {uR"(\\server\share)", uR"(\\server\share\a)", uR"(..\)"},
                  {u"", uR"(C:\a)", u""},
                  {uR"(C:\a)", u"", u""},
              });
}

// Two hundred thousand steps down and back up resolve to the right folder.
TEST(AbsolutePath, ResolvesVeryLongPaths) {
    std::u16string path;
    for (int i = 0; i < 200000; ++i) {
        // In each "a\.\b\..\" the "." stays put and ".." cancels "b", so each repetition leaves
        // one "a".
        path += uR"(a\.\b\..\)";
    }
    path += u"z";
    EXPECT_EQ(
        uR"(C:\r\)" +
            [] {
                std::u16string expected;
                for (int i = 0; i < 200000; ++i) {
                    expected += uR"(a\)";
                }
                return expected;
            }() +
            uR"(z\)",
        AbsolutePath(path, uR"(C:\r)"));
}

} // namespace
} // namespace mirtaz
