// Any text through the lax Base64 decoder; the bytes it gives survive a trip through the
// encoder, and any bytes survive encoding and decoding.
#include "FuzzText.h"
#include "text/BitCodecs.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace mirtaz;
    const std::u16string text = fuzz::Field(fuzz::TextFields(data, size), 0);
    const ByteString decoded = DecodeBase64(text);
    const std::size_t groups = (text.size() + 3) / 4;
    if (decoded.size() > groups * 3 || decoded.size() + 2 < groups * 3) {
        std::abort();
    }
    if (DecodeBase64(EncodeBase64(decoded)) != decoded) {
        std::abort();
    }
    const ByteString raw(data, data + size);
    if (DecodeBase64(EncodeBase64(raw)) != raw) {
        std::abort();
    }
    return 0;
}
