/*
 * Tests the binary-digit, Base64 and Base32 converters through tables of inputs and expected
 * outputs. The binary-text rows pin down digit widths, negative values and refusal of overflow.
 * The Base64 rows check standard vectors and a decoder that throws on nothing. The Base32 rows
 * check an own alphabet without padding and a decoder that gives empty output on a foreign
 * character. A seeded random sweep then round-trips byte strings of lengths 0 to 299 through both
 * codecs.
 */
#include "text/BitCodecs.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <stdexcept>
#include <string>

namespace mirtaz {
namespace {

using ::testing::PrintToString;

// Turns the chars of an ASCII literal into bytes, so that byte expectations can be written as
// text.
ByteString Bytes(std::string_view text) {
    return ByteString(text.begin(), text.end());
}

TEST(ToBinaryText, WritesExactlyTheGivenNumberOfDigits) {
    struct Row {
        std::int16_t Value, Digits;
        std::u16string Expected;
    };
    // The value is read as 16 bits, and only the lowest Digits of them are written. {300, 8} keeps
    // 0x2C of 0x12C, giving 00101100. {-1, 20} pads the sixteen one-bits with four zeros above bit
    // 15. {1234, 0} writes nothing.
    const Row rows[] = {
        {5, 8, u"00000101"},   {5, 2, u"01"},
        {300, 8, u"00101100"}, {0, 3, u"000"},
        {-1, 6, u"111111"},    {-32768, 16, u"1000000000000000"},
        {1234, 0, u""},        {-1, 20, u"00001111111111111111"},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(r.Expected, ToBinaryText(r.Value, r.Digits))
            << "ToBinaryText(" << r.Value << ", " << r.Digits << ")";
    }
    // A negative digit count is refused rather than treated as zero.
    EXPECT_THROW(ToBinaryText(5, -1), std::invalid_argument);
}

TEST(FromBinaryText, SumsDigitValuesAndRefusesOverflow) {
    struct Row {
        std::u16string Text;
        std::int32_t Expected;
    };
    // Each character adds its digit value times its place value. "12" gives 1·2 + 2 = 4, "9" gives
    // 9, and the "x" in "1x1" adds 0, giving 4 + 1 = 5. Leading zeros cost nothing up to a text of
    // 255 characters.
    const Row rows[] = {
        {u"", 0},
        {u"00000001", 1},
        {u"11111111", 255},
        {u"12", 4},
        {u"1x1", 5},
        {u"9", 9},
        {std::u16string(31, u'1'), 0x7FFFFFFF},
        {std::u16string(254, u'0') + u"1", 1},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(r.Expected, FromBinaryText(r.Text))
            << "FromBinaryText(" << PrintToString(r.Text) << ")";
    }
    // 256 zeros throw, so length alone is refused. "1" and 31 zeros is 2^31, one past the int32
    // maximum. "9" and 28 zeros is 9·2^28, also past it.
    EXPECT_THROW(FromBinaryText(std::u16string(256, u'0')), std::overflow_error);
    EXPECT_THROW(FromBinaryText(u"1" + std::u16string(31, u'0')), std::overflow_error);
    EXPECT_THROW(FromBinaryText(u"9" + std::u16string(28, u'0')), std::overflow_error);
}

TEST(Base64, MatchesTheTestVectorsOfRfc4648) {
    const std::pair<std::string, std::u16string> vectors[] = {
        {"", u""},
        {"f", u"Zg=="},
        {"fo", u"Zm8="},
        {"foo", u"Zm9v"},
        {"foob", u"Zm9vYg=="},
        {"fooba", u"Zm9vYmE="},
        {"foobar", u"Zm9vYmFy"},
    };
    for (const auto& [plain, encoded] : vectors) {
        EXPECT_EQ(encoded, EncodeBase64(Bytes(plain))) << plain;
        EXPECT_EQ(Bytes(plain), DecodeBase64(encoded)) << plain;
    }
    // 0xFB 0xFF splits into the 6-bit values 62, 63 and 60, which covers the last two alphabet
    // characters and one pad.
    EXPECT_EQ(u"+/8=", EncodeBase64({0xFB, 0xFF}));
}

TEST(DecodeBase64, IsLaxAndRejectsNothing) {
    struct Row {
        std::u16string Text;
        ByteString Expected;
    };
    // Missing characters count as zero bits and the group keeps three bytes, so "YWJ" gives 0x40
    // as its third byte. A '=' anywhere reads as zero bits and drops one byte from the end: "Y=Jj"
    // keeps 0x60 0x02, while "YQ===" keeps all six bytes of its two groups. '!' and 'あ' decode
    // alike.
    const Row rows[] = {
        {u"YWJj", Bytes("abc")},
        {u"YWI=", Bytes("ab")},
        {u"YQ==", Bytes("a")},
        {u"YWJ", {0x61, 0x62, 0x40}},
        {u"YQ", {0x61, 0x00, 0x00}},
        {u"=", {0x00, 0x00}},
        {u"YW!j", {0x61, 0x6F, 0xE3}},
        {u"YWあj", {0x61, 0x6F, 0xE3}},
        {u"Y=Jj", {0x60, 0x02}},
        {u"YQ===", {0x61, 0x00, 0x00, 0x00, 0x00, 0x00}},
        {u"", {}},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(r.Expected, DecodeBase64(r.Text))
            << "DecodeBase64(" << PrintToString(r.Text) << ")";
    }
}

TEST(Base32, UsesItsOwnAlphabetWithoutPadding) {
    // Encoding takes 5 bits per character and zero-fills the last one. "a" is 01100001, which
    // splits into 01100 (12, 'E') and 00100 (4, '6').
    const std::u16string alphabet = Base32Alphabet();
    EXPECT_EQ(u"23456789ABCDEFGHJKLMNPQRSTUVWXYZ", alphabet);
    const std::pair<std::string, std::u16string> rows[] = {
        {"", u""},
        {"a", u"E6"},
        {"ab", u"E7K2"},
        {"abc", u"E7K88"},
        {"abcd", u"E7K88T2"},
        {"abcde", u"E7K88T57"},
        {"abcdef", u"E7K88T57ES"},
    };
    for (const auto& [plain, encoded] : rows) {
        EXPECT_EQ(encoded, EncodeBase32(Bytes(plain))) << plain;
        EXPECT_EQ(Bytes(plain), DecodeBase32(encoded)) << PrintToString(encoded);
    }
}

// One character outside the alphabet empties the whole result instead of being skipped.
TEST(DecodeBase32, RefusesCharactersOutsideTheAlphabet) {
    for (const std::u16string text :
         {u"E7k88", u"E7088", u"E7188", u"E7I88", u"E7O88", u"E7K8=", u"E7 88", u"E7K8あ"}) {
        EXPECT_EQ(ByteString{}, DecodeBase32(text)) << PrintToString(text);
    }
    // Lengths the encoder never writes keep the whole filled last group.
    EXPECT_EQ((ByteString{0x60, 0, 0, 0, 0}), DecodeBase32(u"E"));
    // The encoder writes 2, 4, 5, 7 or 8 characters for 1 to 5 bytes, so 1, 3 and 6 characters
    // never come from it. Each of these lengths still yields five bytes.
    EXPECT_EQ(5u, DecodeBase32(u"E7K").size());
    EXPECT_EQ(5u, DecodeBase32(u"E7K88T").size());
}

// Both codecs give back every byte string, whatever its length and content.
TEST(Codecs, RoundTripGeneratedByteStrings) {
    // The fixed seed makes the data the same on each run, so a failure can be reproduced. Lengths
    // up to 299 cover each remainder modulo 3 and modulo 5, and so each partial last group of both
    // codecs.
    std::mt19937 random(20261213);
    std::uniform_int_distribution<int> byte(0, 255);
    for (std::size_t length = 0; length < 300; ++length) {
        for (int copy = 0; copy < 10; ++copy) {
            ByteString data(length);
            for (auto& b : data) {
                b = static_cast<std::uint8_t>(byte(random));
            }
            // ASSERT ends the test at the first mismatch instead of reporting thousands of them.
            ASSERT_EQ(data, DecodeBase64(EncodeBase64(data))) << "length " << length;
            ASSERT_EQ(data, DecodeBase32(EncodeBase32(data))) << "length " << length;
        }
    }
}

} // namespace
} // namespace mirtaz
