// Any text through the decoder of the 32-character code; what it accepts survives a trip
// through the encoder, and any bytes survive encoding and decoding.
#include "FuzzText.h"
#include "text/BitCodecs.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace mirtaz;
    const std::u16string text = fuzz::Field(fuzz::TextFields(data, size), 0);
    const ByteString decoded = DecodeBase32(text);
    if (decoded.size() > (text.size() + 7) / 8 * 5) {
        std::abort();
    }
    if (DecodeBase32(EncodeBase32(decoded)) != decoded) {
        std::abort();
    }
    // Text the encoder wrote decodes to the same bytes, whichever length it had.
    const std::u16string encoded = EncodeBase32(decoded);
    if (!decoded.empty() && text.size() % 8 != 1 && text.size() % 8 != 3 && text.size() % 8 != 6 &&
        encoded.size() != text.size()) {
        std::abort();
    }
    const ByteString raw(data, data + size);
    if (DecodeBase32(EncodeBase32(raw)) != raw) {
        std::abort();
    }
    return 0;
}
