// Any text through the Japanese mail text operations: the ISO-2022-JP form stays 7-bit and ends
// in a one-byte run, and the pair conversions refuse bad arguments only as documented.
#include "FuzzText.h"
#include "text/CodePage932.h"
#include "text/MailText.h"

#include <cstdlib>
#include <optional>
#include <stdexcept>

namespace {

void Check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

bool IsDoubleByte(char16_t c) {
    const std::optional<std::uint16_t> code = mirtaz::Cp932CodeOf(c);
    return code && *code > 0xFF;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace mirtaz;
    const std::u16string text = fuzz::Field(fuzz::TextFields(data, size), 0);
    const std::u16string jis = ToJisText(text);
    for (const char16_t c : jis) {
        Check(c < 0x80);
    }
    const auto lastEscape = jis.rfind(u'\x1B');
    Check(lastEscape == std::u16string::npos || jis.compare(lastEscape, 3, u"\x1B(B") == 0);
    Check(ToJisText(u"").empty());

    const std::u16string word = EncodeMimeWord(text);
    Check(word.rfind(u"=?ISO-2022-JP?B?", 0) == 0);
    Check(IsPrintableAscii(EncodeHeaderText(text)));
    Check(WidenKana(text).size() <= text.size());
    (void)IsAsciiOrKana(text);
    (void)HasEightBit(text);

    try {
        const std::u16string pair = SjisToJisPair(text);
        Check(pair.size() == 2);
        Check(JisPairToSjis(pair).size() == 1);
    } catch (const std::invalid_argument&) {
        Check(text.empty());
    }
    // The overflow error comes from a double-byte character at either end, and from nothing else.
    const bool doubleByteEnd =
        !text.empty() && (IsDoubleByte(text.front()) || IsDoubleByte(text.back()));
    try {
        Check(JisPairToSjis(text).size() == 1);
        Check(!doubleByteEnd);
    } catch (const std::invalid_argument&) {
        Check(text.empty());
    } catch (const std::overflow_error&) {
        Check(doubleByteEnd);
    }
    return 0;
}
