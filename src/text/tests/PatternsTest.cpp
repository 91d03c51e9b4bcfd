/*
 * Tests the wildcard pattern language, the Like functions that apply it inside a text, the
 * mail-address check and the mailbox header builders. The Wildcard rows fix the syntax and its
 * whole-text, case-sensitive matching. LikeFind, LikeLength and LikeReplace use 1-based positions
 * and 0 for no match. The mailbox tests check that display names are quoted or encoded, and that
 * addresses able to name more mailboxes or break a header line give empty output.
 */
#include "text/Patterns.h"
#include "text/MailText.h"
#include "text/Wildcard.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>

namespace mirtaz {
namespace {

using ::testing::PrintToString;

TEST(Wildcard, MatchesTheWholeText) {
    struct Row {
        std::u16string Pattern, Text;
        bool Expected;
    };
    // "#" is one digit, "?" one character and "*" any run, empty included. In a list "!" first
    // negates, a reversed range such as "c-a" still holds "b", and "-" at either end is literal.
    // "*", "?", "#" and "[" inside a list, and "]" and "!" outside one, stand for themselves.
    const Row rows[] = {
        {u"a*c", u"abc", true},      {u"a*c", u"abcd", false},   {u"a?c", u"abc", true},
        {u"a?c", u"ac", false},      {u"##", u"42", true},       {u"##", u"4x", false},
        {u"[a-c]x", u"bx", true},    {u"[a-c]x", u"dx", false},  {u"[!a-c]x", u"dx", true},
        {u"[!a-c]x", u"ax", false},  {u"[*]", u"*", true},       {u"[*]", u"a", false},
        {u"[?#[]", u"[", true},      {u"[c-a]", u"b", true},     {u"[a-]", u"-", true},
        {u"[-a]", u"-", true},       {u"a", u"A", false},        {u"[a-z]", u"A", false},
        {u"*", u"", true},           {u"**", u"x", true},        {u"", u"", true},
        {u"", u"x", false},          {u"]", u"]", true},         {u"!", u"!", true},
        {u"*a*a*b", u"xaxab", true}, {u"*a*a*b", u"xab", false}, {u"[ab][!ab]", u"ac", true},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(r.Expected, Wildcard(r.Pattern).Matches(r.Text))
            << PrintToString(r.Text) << " against " << PrintToString(r.Pattern);
    }
}

TEST(Wildcard, RefusesUnclosedAndEmptyLists) {
    // LikeFind throws the same error, so it builds the same pattern rather than searching first.
    for (const std::u16string pattern : {u"[", u"a[bc", u"[]", u"[!]", u"[!"}) {
        EXPECT_THROW(Wildcard{pattern}, std::invalid_argument) << PrintToString(pattern);
        EXPECT_THROW(LikeFind(1, u"abc", pattern), std::invalid_argument);
    }
}

TEST(LikeFind, FindsTheFirstStartOfAMatch) {
    struct Row {
        std::int32_t Start;
        std::u16string Text, Pattern;
        std::int32_t Expected;
    };
    // A start past the end gives 0, as does an empty pattern, unlike "*". "*c" from 2 gives 2
    // because a match may begin there. "a?" in "xxa" finds nothing, since "?" needs a character
    // after the "a".
    const Row rows[] = {
        {1, u"abc123def", u"#", 4},  {5, u"abc123def", u"#", 5}, {7, u"abc123def", u"#", 0},
        {10, u"abc123def", u"#", 0}, {1, u"abc", u"*c", 1},      {2, u"abc", u"*c", 2},
        {1, u"Abc", u"a", 0},        {1, u"", u"a", 0},          {1, u"abc", u"", 0},
        {1, u"abc", u"*", 1},        {3, u"abc", u"*", 3},       {1, u"xxab", u"a?", 3},
        {1, u"xxa", u"a?", 0},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(r.Expected, LikeFind(r.Start, r.Text, r.Pattern))
            << "LikeFind(" << r.Start << ", " << PrintToString(r.Text) << ", "
            << PrintToString(r.Pattern) << ")";
    }
    // A start below 1 is refused, yet an empty text returns 0 even for start 0.
    EXPECT_THROW(LikeFind(0, u"abc", u"a"), std::invalid_argument);
    EXPECT_THROW(LikeFind(-5, u"abc", u"a"), std::invalid_argument);
    EXPECT_EQ(0, LikeFind(0, u"", u"a"));
}

TEST(LikeLength, MeasuresTheShortestMatch) {
    struct Row {
        std::u16string Text, Pattern;
        std::int32_t Expected;
    };
    // The match is taken at the first position where one begins. "a*b" in "xaxaxb" starts at
    // position 2 and runs to the "b", 5 characters. "#*" gives 6, from the first digit to the end
    // of the text. No match, an empty pattern or an empty text give 0.
    const Row rows[] = {
        {u"abc123def", u"#", 1},  {u"abc123def", u"#?#", 3}, {u"abc123def", u"c#", 2},
        {u"abc123def", u"#*", 6}, {u"abc123def", u"z", 0},   {u"abc", u"", 0},
        {u"", u"a", 0},           {u"xaxaxb", u"a*b", 5},    {u"abc", u"*", 3},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(r.Expected, LikeLength(r.Text, r.Pattern))
            << "LikeLength(" << PrintToString(r.Text) << ", " << PrintToString(r.Pattern) << ")";
    }
}

TEST(LikeReplace, ReplacesEveryMatchLeftToRight) {
    struct Row {
        std::u16string Text, Pattern, Repl, Expected;
    };
    // "##" in "a1b22c333" skips the lone "1", replaces "22", then "33", and leaves the last "3".
    // The replacement is not read as a pattern and is not searched again. "x*y" stops each match
    // at the first "y" after its "x". "=*" removes everything from the "=" to the end.
    const Row rows[] = {
        {u"a1b22c333", u"##", u"N", u"a1bNcN3"},
        {u"a1b22c333", u"#", u"N", u"aNbNNcNNN"},
        {u"a1b2", u"#", u"", u"ab"},
        {u"key=value; k2=v2", u"=*", u"", u"key"},
        {u"a1", u"#", u"#", u"a1"},
        {u"a1", u"#", u"##", u"a##"},
        {u"aaa", u"a", u"aa", u"aaaaaa"},
        {u"x1y x22y", u"x*y", u"xy", u"xy xy"},
        {u"x1y x22y", u"x*y", u"xQ", u"xQ xQ"},
        {u"", u"#", u"N", u""},
        {u"abc", u"", u"N", u""},
        {u"abc", u"z", u"N", u"abc"},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(r.Expected, LikeReplace(r.Text, r.Pattern, r.Repl))
            << "LikeReplace(" << PrintToString(r.Text) << ", " << PrintToString(r.Pattern) << ", "
            << PrintToString(r.Repl) << ")";
    }
}

TEST(IsMailAddress, TestsPlausibility) {
    // Only the shape is checked: "a@.c" and a space before the "@" pass. One "@" with text before
    // it and a dot after it that is not last are needed, and the rows reject half-width kana and a
    // closing line break.
    for (const std::u16string text : {u"a@b.c", u"a@.c", u"a b@c.d"}) {
        EXPECT_TRUE(IsMailAddress(text)) << PrintToString(text);
    }
    for (const std::u16string text :
         {u"", u"@b.c", u"a@@b.c", u"a@b.c.", u"a@b", u"a.b@c", u"ｱ@b.c", u"a@b.c\r\n"}) {
        EXPECT_FALSE(IsMailAddress(text)) << PrintToString(text);
    }
}

TEST(MailboxText, PutsTheAddressInAngleBrackets) {
    // Plain joining with no quoting. An empty name leaves the bare address, an empty address still
    // gets "<>", and both empty give empty.
    EXPECT_EQ(u"Office <a@b.c>", MailboxText(u"Office", u"a@b.c"));
    EXPECT_EQ(u"a@b.c", MailboxText(u"", u"a@b.c"));
    EXPECT_EQ(u"Office <>", MailboxText(u"Office", u""));
    EXPECT_EQ(u"", MailboxText(u"", u""));
}

TEST(MailboxHeader, QuotesOrEncodesTheDisplayName) {
    // A printable-ASCII name goes in quotes, other names become an encoded word, and an empty name
    // empties the whole header.
    EXPECT_EQ(u"\"Sales Office\" <a@b.c>", MailboxHeader(u"Sales Office", u"a@b.c"));
    EXPECT_EQ(u"=?ISO-2022-JP?B?GyRCJCIbKEI=?= <a@b.c>", MailboxHeader(u"あ", u"a@b.c"));
    EXPECT_EQ(u"", MailboxHeader(u"", u"a@b.c"));
}

// A display name or address from outside must not end the quotes or start another header line.
TEST(MailboxHeader, CannotBeInjected) {
    // Inside the quotes '"' and '\' each get a backslash before them, so the name stays one quoted
    // string. An address with a line break or non-ASCII text empties the result.
    EXPECT_EQ(u"\"x\\\", evil@example.org, \\\"y\" <a@b.c>",
              MailboxHeader(u"x\", evil@example.org, \"y", u"a@b.c"));
    EXPECT_EQ(u"\"back\\\\slash\" <a@b.c>", MailboxHeader(u"back\\slash", u"a@b.c"));
    EXPECT_EQ(u"", MailboxHeader(u"Office", u"a@b.c\r\nBcc: evil@example.org"));
    EXPECT_EQ(u"", MailboxHeader(u"Office", u"a@b.c\n"));
    EXPECT_EQ(u"", MailboxHeader(u"Office", u"あ@b.c"));
    // A name with a line break is not printable ASCII: it travels inside an encoded word.
    EXPECT_EQ(EncodeMimeWord(u"x\r\nBcc: e@x.y") + u" <a@b.c>",
              MailboxHeader(u"x\r\nBcc: e@x.y", u"a@b.c"));
}

// The address goes into angle brackets as it is: one that could close them, begin a list or
// hide the closing bracket would make the header name other mailboxes.
TEST(MailboxHeader, TakesOnlyOneMailboxsAddress) {
    // Each of these addresses would close the brackets, start a list or group with ",", ";" or
    // ":", open a quote or comment, or escape a character. The list also holds an empty address,
    // one without a dot and one with a line break.
    for (const std::u16string address :
         {u"a@b.c>, evil@x.y", u"a@b.c> (c), <e@x.y", u"a>, <e@x.y", u"a@b.c>", u"a,e@x.y",
          u"a;e@x.y", u"g:e@x.y", u"\"a@b.c", u"a@b.c(", u"a\\@b.c", u"<a@b.c", u"", u"a@b",
          u"a@b.c\r\n"}) {
        EXPECT_EQ(u"", MailboxHeader(u"Office", address)) << PrintToString(address);
    }
    struct Row {
        std::u16string Name, Address, Expected;
    };
    // Accepted: dots, "+", apostrophe, "_" and "-" before the "@", subdomains, and an address
    // literal in square brackets.
    const Row rows[] = {
        {u"Office", u"a@b.c", u"\"Office\" <a@b.c>"},
        {u"Office", u"first.last+tag@mail.example.org",
         u"\"Office\" <first.last+tag@mail.example.org>"},
        {u"Office", u"o'brien_x-y@b.c", u"\"Office\" <o'brien_x-y@b.c>"},
        {u"Office", u"a@[192.0.2.1]", u"\"Office\" <a@[192.0.2.1]>"},
        {u"あ", u"a@b.c", u"=?ISO-2022-JP?B?GyRCJCIbKEI=?= <a@b.c>"},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(r.Expected, MailboxHeader(r.Name, r.Address)) << PrintToString(r.Address);
    }
}

// Patterns that make a backtracking matcher explode, on long texts: the right answers (their
// time is bench_patterns' business).
TEST(LikeReplace, HardPatternsOnLongTextsGiveTheRightAnswers) {
    // The text has no "b", so patterns ending in "b" never match: LikeFind and LikeLength give 0
    // and the text comes back unchanged.
    const std::u16string text(200000, u'a');
    EXPECT_EQ(0, LikeFind(1, text, u"*a*a*a*a*a*b"));
    EXPECT_EQ(0, LikeLength(text, u"*a*a*a*a*a*b"));
    EXPECT_EQ(text, LikeReplace(text, u"[!x]*[!x]*b", u"z"));
    EXPECT_EQ(std::u16string(100000, u'z'), LikeReplace(text, u"??", u"z"));
}

} // namespace
} // namespace mirtaz
