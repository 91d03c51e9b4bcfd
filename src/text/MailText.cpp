#include "text/MailText.h"

#include "text/BitCodecs.h"
#include "text/CodePage932.h"

#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <utility>

namespace mirtaz {

namespace {

constexpr std::u16string_view EnterPairs = u"\x1B$B";
constexpr std::u16string_view LeavePairs = u"\x1B(B";
constexpr std::u16string_view InvalidPair = u"!)"; // JIS X 0208 0x2129, the full-width "？"
constexpr std::u16string_view InvalidChar = u"？";
constexpr char16_t Unknown = u'?';
constexpr std::u16string_view MimePrefix = u"=?ISO-2022-JP?B?";
constexpr std::u16string_view MimeSuffix = u"?=";

constexpr char16_t FirstHalfWidth = u'｡'; // U+FF61, code 0xA1
constexpr char16_t LastHalfWidth = u'ﾟ';  // U+FF9F, code 0xDF

// The full-width counterparts of U+FF61..U+FF9F, in that order.
constexpr std::u16string_view FullWidthKana =
    u"。「」、・ヲァィゥェォャュョッーアイウエオカキクケコサシスセソ"
    u"タチツテトナニヌネノハヒフヘホマミムメモヤユヨラリルレロワン゛゜";
static_assert(FullWidthKana.size() == LastHalfWidth - FirstHalfWidth + 1);

struct KanaPair {
    char16_t Kana, Mark, Voiced;
};

constexpr std::array<KanaPair, 25> VoicedKana = {{
    {u'ｶ', u'ﾞ', u'ガ'}, {u'ｷ', u'ﾞ', u'ギ'}, {u'ｸ', u'ﾞ', u'グ'}, {u'ｹ', u'ﾞ', u'ゲ'},
    {u'ｺ', u'ﾞ', u'ゴ'}, {u'ｻ', u'ﾞ', u'ザ'}, {u'ｼ', u'ﾞ', u'ジ'}, {u'ｽ', u'ﾞ', u'ズ'},
    {u'ｾ', u'ﾞ', u'ゼ'}, {u'ｿ', u'ﾞ', u'ゾ'}, {u'ﾀ', u'ﾞ', u'ダ'}, {u'ﾁ', u'ﾞ', u'ヂ'},
    {u'ﾂ', u'ﾞ', u'ヅ'}, {u'ﾃ', u'ﾞ', u'デ'}, {u'ﾄ', u'ﾞ', u'ド'}, {u'ﾊ', u'ﾞ', u'バ'},
    {u'ﾋ', u'ﾞ', u'ビ'}, {u'ﾌ', u'ﾞ', u'ブ'}, {u'ﾍ', u'ﾞ', u'ベ'}, {u'ﾎ', u'ﾞ', u'ボ'},
    {u'ﾊ', u'ﾟ', u'パ'}, {u'ﾋ', u'ﾟ', u'ピ'}, {u'ﾌ', u'ﾟ', u'プ'}, {u'ﾍ', u'ﾟ', u'ペ'},
    {u'ﾎ', u'ﾟ', u'ポ'},
}};

bool IsHalfWidthKana(char16_t c) {
    return c >= FirstHalfWidth && c <= LastHalfWidth;
}

char16_t WidenOne(char16_t c) {
    return IsHalfWidthKana(c) ? FullWidthKana[c - FirstHalfWidth] : c;
}

std::optional<char16_t> VoicedOf(char16_t kana, char16_t mark) {
    for (const KanaPair& row : VoicedKana) {
        if (row.Kana == kana && row.Mark == mark) {
            return row.Voiced;
        }
    }
    return std::nullopt;
}

// The code read as a signed 16-bit number: every double-byte code is negative. A character
// outside code page 932 has none.
std::optional<int> SignedCodeOf(char16_t c) {
    const std::optional<std::uint16_t> code = Cp932CodeOf(c);
    if (!code) {
        return std::nullopt;
    }
    return *code >= 0x8000 ? int{*code} - 0x10000 : int{*code};
}

bool IsPrintable(int code) {
    return code >= 32 && code <= 126;
}

// The JIS pair of a double-byte code, or none when the code is not a valid one.
std::optional<std::array<char16_t, 2>> JisPairOf(unsigned code) {
    const unsigned lead = code / 256;
    const unsigned trail = code % 256;
    unsigned first = 0;
    if (lead >= 0x81 && lead <= 0x9F) {
        first = 2 * lead - 225;
    } else if (lead >= 0xE0 && lead <= 0xFC) {
        first = 2 * lead - 353;
    } else {
        return std::nullopt;
    }
    unsigned second = 0;
    if (trail >= 0x40 && trail <= 0x7E) {
        second = trail - 31;
    } else if (trail >= 0x80 && trail <= 0x9E) {
        second = trail - 32;
    } else if (trail >= 0x9F && trail <= 0xFC) {
        second = trail - 126;
        ++first;
    } else {
        return std::nullopt;
    }
    return std::array<char16_t, 2>{static_cast<char16_t>(first), static_cast<char16_t>(second)};
}

// The byte a character of a JIS pair stands for: its code, which is no byte for a double-byte
// character (ｱ is the byte 0xB1, § the code 0x8198), not its UTF-16 value. The first bytes
// 0x81..0x98 of the user-defined area belong to no character of the code page; SjisToJisPair
// writes them as U+0081..U+0098, so a character outside the code page below U+0100 stands for
// its own value. Any other character outside the code page stands for none.
std::optional<unsigned> PairByteOf(char16_t c) {
    if (const std::optional<std::uint16_t> code = Cp932CodeOf(c)) {
        return *code;
    }
    if (c <= 0xFF) {
        return c;
    }
    return std::nullopt;
}

bool IsUserDefined(unsigned code) {
    return code / 256 >= 0xF0;
}

class JisWriter {
public:
    void One(char16_t c) {
        if (inPairs_) {
            text_.append(LeavePairs);
            inPairs_ = false;
        }
        text_.push_back(c);
    }
    void Pair(std::u16string_view pair) {
        if (!inPairs_) {
            text_.append(EnterPairs);
            inPairs_ = true;
        }
        text_.append(pair);
    }
    std::u16string Finish() {
        if (inPairs_) {
            text_.append(LeavePairs);
        }
        return std::move(text_);
    }
    void Reserve(std::size_t size) { text_.reserve(size); }

private:
    std::u16string text_;
    bool inPairs_ = false;
};

// The pair for a double-byte code; the user-defined area has no ISO-2022-JP form.
void WriteDoubleByte(JisWriter& out, unsigned code) {
    const auto pair = JisPairOf(code);
    if (!pair || IsUserDefined(code)) {
        out.Pair(InvalidPair);
    } else {
        out.Pair(std::u16string_view(pair->data(), pair->size()));
    }
}

} // namespace

std::u16string ToJisText(std::u16string_view text) {
    JisWriter out;
    out.Reserve(text.size() + 8);
    for (const char16_t c : text) {
        const std::optional<std::uint16_t> code = Cp932CodeOf(c);
        if (!code) {
            out.One(Unknown);
        } else if (IsPrintable(*code)) {
            out.One(c);
        } else if (*code >= 0xA1 && *code <= 0xDF) {
            const std::optional<std::uint16_t> wide = Cp932CodeOf(WidenOne(c));
            if (wide) {
                WriteDoubleByte(out, *wide);
            } else {
                out.Pair(InvalidPair);
            }
        } else if (*code > 0xFF) {
            WriteDoubleByte(out, *code);
        } else {
            out.One(Unknown);
        }
    }
    return out.Finish();
}

std::u16string SjisToJisPair(std::u16string_view text) {
    if (text.empty()) {
        throw std::invalid_argument("SjisToJisPair: empty text");
    }
    const std::optional<std::uint16_t> code = Cp932CodeOf(text.front());
    const auto pair = code ? JisPairOf(*code) : std::nullopt;
    if (!pair) {
        return std::u16string(InvalidPair);
    }
    return std::u16string(pair->data(), pair->size());
}

std::u16string JisPairToSjis(std::u16string_view pair) {
    if (pair.empty()) {
        throw std::invalid_argument("JisPairToSjis: empty pair");
    }
    const std::optional<unsigned> first = PairByteOf(pair.front());
    const std::optional<unsigned> last = PairByteOf(pair.back());
    if ((first && *first > 0xFF) || (last && *last > 0xFF)) {
        throw std::overflow_error("JisPairToSjis: a double-byte character in the pair");
    }
    if (!first || !last) {
        return std::u16string(InvalidChar);
    }
    const unsigned j1 = *first;
    const unsigned j2 = *last;
    unsigned lead = 0;
    if (j1 >= 0x21 && j1 <= 0x5E) {
        lead = (j1 - 1) / 2 + 0x71;
    } else if (j1 >= 0x5F && j1 <= 0x98) {
        lead = (j1 - 1) / 2 + 0xB1;
    } else {
        return std::u16string(InvalidChar);
    }
    if (j2 < 0x21 || j2 > 0x7E) {
        return std::u16string(InvalidChar);
    }
    unsigned trail = j2 + 126 - 94 * (j1 % 2);
    if (trail < 0x80) {
        --trail;
    }
    const std::optional<char16_t> c = Cp932CharOf(static_cast<std::uint16_t>(lead * 256 + trail));
    return c ? std::u16string(1, *c) : std::u16string(InvalidChar);
}

std::u16string EncodeMimeWord(std::u16string_view text) {
    const std::u16string jis = ToJisText(text);
    // Every character of the ISO-2022-JP text is below 128 and is its own byte.
    const ByteString bytes(jis.begin(), jis.end());
    std::u16string word(MimePrefix);
    word.append(EncodeBase64(bytes));
    word.append(MimeSuffix);
    return word;
}

std::u16string EncodeHeaderText(std::u16string_view text) {
    if (IsPrintableAscii(text)) {
        return std::u16string(text);
    }
    return EncodeMimeWord(text);
}

std::u16string WidenKana(std::u16string_view text) {
    // One pass gives what replacing every pair row in turn and then every single row would:
    // no two pair rows can overlap, and a widened character never forms a pair.
    std::u16string wide;
    wide.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i + 1 < text.size()) {
            if (const auto voiced = VoicedOf(text[i], text[i + 1])) {
                wide.push_back(*voiced);
                ++i;
                continue;
            }
        }
        wide.push_back(WidenOne(text[i]));
    }
    return wide;
}

bool IsPrintableAscii(std::u16string_view text) {
    for (const char16_t c : text) {
        const std::optional<int> code = SignedCodeOf(c);
        if (!code || !IsPrintable(*code)) {
            return false;
        }
    }
    return true;
}

bool IsAsciiOrKana(std::u16string_view text) {
    for (const char16_t c : text) {
        const std::optional<int> code = SignedCodeOf(c);
        if (!code || *code < 32 || (*code >= 127 && *code <= 159) || *code > 191) {
            return false;
        }
    }
    return true;
}

bool HasEightBit(std::u16string_view text) {
    for (const char16_t c : text) {
        const std::optional<int> code = SignedCodeOf(c);
        if (code && *code >= 128 && *code <= 255) {
            return true;
        }
    }
    return false;
}

} // namespace mirtaz
