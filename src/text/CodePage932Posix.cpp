// Code page 932 through glibc's iconv module "CP932", completed with the single bytes it leaves
// out.
#include "text/CodePage932.h"

#include <iconv.h>

#include <array>
#include <cstddef>
#include <mutex>

namespace mirtaz::platform {

namespace {

// One open converter per direction; a conversion is a handful of calls, kept under one lock
// since an iconv descriptor carries state.
class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Converter() {
        if (cd_ != Invalid()) {
            iconv_close(cd_);
        }
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // The number of bytes written to `out`, or -1 when the whole input did not convert.
    int Convert(const char* in, std::size_t inSize, char* out, std::size_t outSize) {
        if (cd_ == Invalid()) {
            return -1;
        }
        const std::lock_guard lock(mutex_);
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        char* inPtr = const_cast<char*>(in);
        char* outPtr = out;
        std::size_t inLeft = inSize;
        std::size_t outLeft = outSize;
        // Anything but zero is a failure or a count of conversions that are not exact.
        if (iconv(cd_, &inPtr, &inLeft, &outPtr, &outLeft) != 0 || inLeft != 0) {
            return -1;
        }
        // Flush a state the converter may hold back.
        if (iconv(cd_, nullptr, nullptr, &outPtr, &outLeft) == static_cast<std::size_t>(-1)) {
            return -1;
        }
        return static_cast<int>(outSize - outLeft);
    }

private:
    static iconv_t Invalid() { return reinterpret_cast<iconv_t>(-1); }
    iconv_t cd_;
    std::mutex mutex_;
};

struct SingleByte {
    std::uint8_t Byte;
    char16_t Char;
};

// The Windows code page maps these five single bytes both ways; glibc's module maps none of
// them, and the code page must be the same on every platform.
constexpr std::array<SingleByte, 5> MissingSingleBytes = {{
    {0x80, u'\u0080'},
    {0xA0, u'\uF8F0'},
    {0xFD, u'\uF8F1'},
    {0xFE, u'\uF8F2'},
    {0xFF, u'\uF8F3'},
}};

} // namespace

std::optional<char16_t> DecodeCp932(const std::uint8_t* bytes, int count) {
    if (count == 1) {
        for (const SingleByte& single : MissingSingleBytes) {
            if (single.Byte == bytes[0]) {
                return single.Char;
            }
        }
    }
    static Converter decoder("UTF-16LE", "CP932");
    std::array<char, 8> out{};
    const int written = decoder.Convert(reinterpret_cast<const char*>(bytes),
                                        static_cast<std::size_t>(count), out.data(), out.size());
    if (written != 2) {
        return std::nullopt; // nothing, or more than one UTF-16 unit
    }
    return static_cast<char16_t>(static_cast<unsigned char>(out[0]) |
                                 (static_cast<unsigned char>(out[1]) << 8));
}

std::optional<std::uint16_t> EncodeCp932(char16_t c) {
    for (const SingleByte& single : MissingSingleBytes) {
        if (single.Char == c) {
            return single.Byte;
        }
    }
    static Converter encoder("CP932", "UTF-16LE");
    const std::array<char, 2> in = {static_cast<char>(c & 0xFF), static_cast<char>(c >> 8)};
    std::array<char, 8> out{};
    const int written = encoder.Convert(in.data(), in.size(), out.data(), out.size());
    if (written == 1) {
        return static_cast<unsigned char>(out[0]);
    }
    if (written == 2) {
        return static_cast<std::uint16_t>((static_cast<unsigned char>(out[0]) << 8) |
                                          static_cast<unsigned char>(out[1]));
    }
    return std::nullopt;
}

} // namespace mirtaz::platform
