#include "text/MailText.h"
#include "text/CodePage932.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace mirtaz {
namespace {

using ::testing::PrintToString;

const std::u16string Esc = u"\x1B";
const std::u16string ToPairs = Esc + u"$B";
const std::u16string ToAscii = Esc + u"(B";

std::u16string CharOfCode(std::uint16_t code) {
    const auto c = Cp932CharOf(code);
    return c ? std::u16string(1, *c) : std::u16string();
}

TEST(CodePage932, GivesCodesThatConvertBackExactly) {
    EXPECT_EQ(0x889F, Cp932CodeOf(u'亜'));
    EXPECT_EQ(0x8140, Cp932CodeOf(u'　'));
    EXPECT_EQ(0x82A0, Cp932CodeOf(u'あ'));
    EXPECT_EQ(0xB1, Cp932CodeOf(u'ｱ'));
    EXPECT_EQ(0x5C, Cp932CodeOf(u'\\'));
    EXPECT_EQ(0x7E, Cp932CodeOf(u'~'));
    // Characters some converters map one way only onto look-alikes have no code.
    for (const char16_t c : {u'¥', u'‾', u'¢', u'£', u'¬', u'—', u'‖', u'−', u'〜', u'é'}) {
        EXPECT_FALSE(Cp932CodeOf(c).has_value()) << PrintToString(std::u16string(1, c));
    }
    for (char16_t c = 0xD800; c < 0xE000; ++c) {
        ASSERT_FALSE(Cp932CodeOf(c).has_value()) << "surrogate " << int{c};
    }
}

// Every byte that leads no pair is a single-byte code of its own, the five that not every
// converter maps among them, and its character converts back to it.
TEST(CodePage932, MapsEverySingleByteBothWays) {
    const struct {
        std::uint16_t Code;
        char16_t Char;
    } fixed[] = {{0x80, u'\u0080'}, {0xA0, u'\uF8F0'}, {0xFD, u'\uF8F1'}, {0xFE, u'\uF8F2'},
                 {0xFF, u'\uF8F3'}, {0xA1, u'｡'},      {0xDF, u'ﾟ'},      {0x7F, u'\u007F'}};
    for (const auto& f : fixed) {
        EXPECT_EQ(f.Char, Cp932CharOf(f.Code)) << std::hex << f.Code;
        EXPECT_EQ(f.Code, Cp932CodeOf(f.Char)) << std::hex << f.Code;
    }
    for (std::uint16_t byte = 0; byte <= 0xFF; ++byte) {
        if ((byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC)) {
            continue;
        }
        const auto c = Cp932CharOf(byte);
        ASSERT_TRUE(c.has_value()) << std::hex << byte;
        EXPECT_EQ(byte, Cp932CodeOf(*c)) << std::hex << byte;
    }
}

TEST(ToJisText, WritesIso2022Jp) {
    struct Row {
        std::u16string Text, Expected;
    };
    const Row rows[] = {
        {u"abc", u"abc"},
        {u"", u""},
        {u"aいb", u"a" + ToPairs + u"$$" + ToAscii + u"b"},
        {u"いい", ToPairs + u"$$$$" + ToAscii},
        {u"ｶ", ToPairs + u"%+" + ToAscii},
        {u"ｶﾞ", ToPairs + u"%+!+" + ToAscii},
        {u"a\tb", u"a?b"},
        {u"a\r\nb", u"a??b"},
        // Outside code page 932: never carried as itself.
        {u"¥1", u"?1"},
        {u"é", u"?"},
        {u"\xD83D\xDE00", u"??"},
        // The user-defined area has no ISO-2022-JP form: the replacement pair keeps it 7-bit.
        {CharOfCode(0xF040) + u"x", ToPairs + u"!)" + ToAscii + u"x"},
        {u"ⅰ", ToPairs + u"!)" + ToAscii},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(r.Expected, ToJisText(r.Text)) << "ToJisText(" << PrintToString(r.Text) << ")";
    }
}

TEST(SjisToJisPair, ConvertsTheFirstCharacter) {
    EXPECT_EQ(u"0!", SjisToJisPair(u"亜"));
    EXPECT_EQ(u"!!", SjisToJisPair(u"　x"));
    EXPECT_EQ(u"!)", SjisToJisPair(u"a"));
    EXPECT_EQ(u"!)", SjisToJisPair(u"é"));
    EXPECT_EQ((std::u16string{0x7F, 0x21}), SjisToJisPair(CharOfCode(0xF040)));
    EXPECT_THROW(SjisToJisPair(u""), std::invalid_argument);
}

TEST(JisPairToSjis, ConvertsBackOrReplaces) {
    EXPECT_EQ(u"亜", JisPairToSjis(u"0!"));
    EXPECT_EQ(u"　", JisPairToSjis(u"!!"));
    EXPECT_EQ(CharOfCode(0xF040), JisPairToSjis(std::u16string{0x7F, 0x21}));
    for (const std::u16string& pair : {std::u16string{0x20, 0x21}, std::u16string{0x99, 0x21},
                                       std::u16string{0x30, 0x7F}, std::u16string{0x30, 0x20}}) {
        EXPECT_EQ(u"？", JisPairToSjis(pair)) << PrintToString(pair);
    }
    // 0xFCFC lies past the last code of code page 932 that stands for a character.
    EXPECT_EQ(u"", CharOfCode(0xFCFC));
    EXPECT_EQ(u"？", JisPairToSjis(std::u16string{0x98, 0x7E}));
    EXPECT_THROW(JisPairToSjis(u""), std::invalid_argument);
    EXPECT_THROW(JisPairToSjis(u"あ!"), std::overflow_error);
    EXPECT_THROW(JisPairToSjis(u"!あ"), std::overflow_error);
}

// The pair's bytes are the code page codes of its first and last characters, whatever their
// UTF-16 values: a half-width kana is one byte, and § ¨ ° ± ´ ¶ × ÷ (below 256 in UTF-16) are
// double-byte characters.
TEST(JisPairToSjis, ReadsTheCodesOfThePairsCharacters) {
    const std::u16string Overflow = u"(overflow)";
    const auto convert = [&](const std::u16string& pair) {
        try {
            return JisPairToSjis(pair);
        } catch (const std::overflow_error&) {
            return Overflow;
        }
    };
    struct Row {
        std::u16string Pair, Expected;
    };
    std::vector<Row> rows = {
        // ASCII
        {u"0!", u"亜"},
        {u"0x!", u"亜"},
        {u"\x7F!", CharOfCode(0xF040)},
        // Half-width katakana: single bytes, none of them a valid pair byte.
        {u"ｱ!", u"？"},
        {u"0ｱ", u"？"},
        {u"ｱ", u"？"},
        {u"ﾟﾟ", u"？"},
        // The single bytes only some converters map.
        {u"\u0080!", CharOfCode(0xF09F)},
        {u"\uF8F0!", u"？"},
        {u"0\uF8F3", u"？"},
        // No code at all: the user-defined area's first bytes stand for themselves, any other
        // character makes the pair invalid.
        {u"\u0081!", CharOfCode(0xF140)},
        {u"\u0098\u007E", u"？"},
        {u"é!", u"？"},
        {u"0¥", u"？"},
        {u"0\u0081", u"？"},
        {u"\xD800!", u"？"},
        {u"—!", u"？"},
        // Double-byte: an overflow wherever the code of the first or the last is.
        {u"あ!", Overflow},
        {u"é§", Overflow},
        {u"§é", Overflow},
        {u"ｱx§", Overflow},
    };
    for (const char16_t c : {u'§', u'¨', u'°', u'±', u'´', u'¶', u'×', u'÷'}) {
        rows.push_back({std::u16string{c, u'!'}, Overflow});
        rows.push_back({std::u16string{u'0', c}, Overflow});
        rows.push_back({std::u16string{c}, Overflow});
    }
    for (const Row& r : rows) {
        EXPECT_EQ(r.Expected, convert(r.Pair)) << "JisPairToSjis(" << PrintToString(r.Pair) << ")";
    }
}

// Every double-byte character whose code converts back to itself survives the trip to its JIS
// pair and back, the user-defined area (first bytes 0x7F..0x98) included.
TEST(JisPair, RoundTripsEveryDoubleByteCharacter) {
    int checked = 0;
    for (unsigned code = 0x8140; code <= 0xFCFC; ++code) {
        const auto c = Cp932CharOf(static_cast<std::uint16_t>(code));
        if (!c || Cp932CodeOf(*c) != code) {
            continue;
        }
        const std::u16string x(1, *c);
        const std::u16string pair = SjisToJisPair(x);
        ASSERT_EQ(2u, pair.size());
        ASSERT_EQ(x, JisPairToSjis(pair)) << std::hex << code;
        ++checked;
    }
    EXPECT_GT(checked, 7000 + 1880);
}

TEST(EncodeMimeWord, WrapsTheBase64OfTheJisText) {
    EXPECT_EQ(u"=?ISO-2022-JP?B?GyRCJCIbKEI=?=", EncodeMimeWord(u"あ"));
    EXPECT_EQ(u"=?ISO-2022-JP?B?YWJj?=", EncodeMimeWord(u"abc"));
    EXPECT_EQ(u"=?ISO-2022-JP?B?"
              u"?=",
              EncodeMimeWord(u""));
}

TEST(EncodeHeaderText, EncodesOnlyWhatIsNotPrintableAscii) {
    EXPECT_EQ(u"Hello", EncodeHeaderText(u"Hello"));
    EXPECT_EQ(u"=?ISO-2022-JP?B?GyRCJCIbKEI=?=", EncodeHeaderText(u"あ"));
    EXPECT_EQ(u"", EncodeHeaderText(u""));
    EXPECT_EQ(EncodeMimeWord(u"¥"), EncodeHeaderText(u"¥"));
}

TEST(WidenKana, JoinsVoicedPairsThenWidensSingleKana) {
    struct Row {
        std::u16string Text, Expected;
    };
    const Row rows[] = {
        {u"ｶﾞｷﾞｸﾞ", u"ガギグ"},
        {u"ﾎﾟﾎﾞﾎ", u"ポボホ"},
        {u"ｺﾞ", u"ゴ"},
        {u"ﾊﾟﾝ", u"パン"},
        {u"ｳﾞ", u"ウ゛"},
        {u"abc", u"abc"},
        {u"", u""},
        {u"｡｢｣､･ｦｧｰｱﾜﾝﾞﾟ", u"。「」、・ヲァーアワン゛゜"},
        {u"ﾞｶ", u"゛カ"},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(r.Expected, WidenKana(r.Text)) << "WidenKana(" << PrintToString(r.Text) << ")";
    }
}

TEST(CharacterTests, CompareTheSignedCodes) {
    struct Row {
        std::u16string Text;
        bool PrintableAscii, AsciiOrKana, EightBit;
    };
    const Row rows[] = {
        {u"", true, true, false},
        {u"a b~", true, true, false},
        {u"a\tb", false, false, false},
        {u"あ", false, false, false},
        {u"ｱ", false, true, true},
        {u"ｱｲｳ", false, true, true},
        {u"ﾀ", false, false, true},
        {u"\x7F", false, false, false},
        {u"¥", false, false, false},
        {u"é", false, false, false},
        // Codes 0x80, 0xA0 and 0xFD of the single bytes only some converters map.
        {u"\u0080", false, false, true},
        {u"\uF8F0", false, true, true},
        {u"a\uF8F1", false, false, true},
    };
    for (const Row& r : rows) {
        const std::string text = PrintToString(r.Text);
        EXPECT_EQ(r.PrintableAscii, IsPrintableAscii(r.Text)) << "IsPrintableAscii(" << text << ")";
        EXPECT_EQ(r.AsciiOrKana, IsAsciiOrKana(r.Text)) << "IsAsciiOrKana(" << text << ")";
        EXPECT_EQ(r.EightBit, HasEightBit(r.Text)) << "HasEightBit(" << text << ")";
    }
}

} // namespace
} // namespace mirtaz
