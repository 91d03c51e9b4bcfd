#include "text/NarrowText.h"

#include <gtest/gtest.h>

#include <string>

namespace mirtaz {
namespace {

using ::testing::PrintToString;

TEST(NarrowText, MapsFullWidthFormsAndCleansCopiedText) {
    struct Row {
        std::u16string text, expected;
    };
    const Row rows[] = {
        {u"１２．５", u"12.5"},
        {u"１：３０", u"1:30"},
        {u"\uFF01\uFF5E", u"!~"},           // both ends of the full-width range
        {u"\uFF00\uFF5F", u"\uFF00\uFF5F"}, // just outside it
        {u"１\u3000２", u"1 2"},
        {u"，；＇－＋", u",;'-+"},
        {u"\u2212"
         u"1'30",
         u"-1'30"},
        {u"1\u00A0"
         u"2\u202F"
         u"3\u2007"
         u"4",
         u"1 2 3 4"},
        {u"\uFEFF"
         u"1\u200B'\u200F"
         u"3\u202A"
         u"0\u202E\u2060\u2064\u2066\u2069",
         u"1'30"},
        {u"\u200A\u2065\u206A", u"\u200A\u2065\u206A"}, // neighbours of the removed ranges
        // Everything else keeps its meaning: Japanese unit characters, symbols, half-width kana.
        {u"12°34′56″度分秒時ｱ", u"12°34′56″度分秒時ｱ"},
        {u"", u""},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(r.expected, NarrowText(r.text)) << "NarrowText(" << PrintToString(r.text) << ")";
    }
}

} // namespace
} // namespace mirtaz
