// The lenient number reader and ParseNotation on any text, in all nine base and unit
// combinations. A plain decimal text must read exactly as the standard library reads it; in
// base 10 the separators are simply dropped.
#include "FuzzInput.h"
#include "notation/EntryReader.h"
#include "notation/NumberReader.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <optional>

namespace {

using namespace mirtaz;
using fuzz::Fail;

bool IsDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

// The value of `text` when it is exactly [+-]digits[.digits][(e|E)[+-]digits] with at least one
// mantissa digit, as std::from_chars reads it; nullopt for any other text or a value that the
// standard reader reports out of range.
std::optional<double> PlainDecimal(std::u16string_view text) {
    std::size_t i = 0;
    const auto digits = [&] {
        const std::size_t from = i;
        while (i < text.size() && IsDigit(text[i])) {
            ++i;
        }
        return i - from;
    };
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        ++i;
    }
    std::size_t mantissa = digits();
    if (i < text.size() && text[i] == u'.') {
        ++i;
        mantissa += digits();
    }
    if (mantissa == 0) {
        return std::nullopt;
    }
    if (i < text.size() && (text[i] == u'e' || text[i] == u'E')) {
        ++i;
        if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
            ++i;
        }
        if (digits() == 0) {
            return std::nullopt;
        }
    }
    if (i != text.size()) {
        return std::nullopt;
    }
    std::string ascii(text.begin(), text.end());
    if (ascii.front() == '+') {
        ascii.erase(0, 1);
    }
    double value = 0;
    const auto [end, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    if (error != std::errc() || end != ascii.data() + ascii.size()) {
        return std::nullopt;
    }
    return value;
}

bool Same(double a, double b) {
    return (std::isnan(a) && std::isnan(b)) || std::memcmp(&a, &b, sizeof a) == 0 ||
           (a == 0 && b == 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzInput in(data, size);
    const Notation notation = fuzz::NotationOf(in.Byte());
    const std::u16string text = in.Rest();

    const double number = NumberValue(text);
    if (std::isnan(number)) {
        Fail("NumberValue gave NaN");
    }
    if (const auto expected = PlainDecimal(text); expected && !Same(number, *expected)) {
        Fail("NumberValue differs from std::from_chars on " + keyscript::ToUtf8(text));
    }

    const double value = ParseNotation(text, notation);
    if (notation.DisplaySystem == 10) {
        std::u16string plain = text;
        std::erase(plain, u'\'');
        if (!Same(value, NumberValue(plain))) {
            Fail("base 10 reading is not the number with its separators dropped");
        }
    } else if (text.find_first_of(u"'-") == std::u16string::npos && notation.PointPosition == 0 &&
               !Same(value, number)) {
        Fail("a plain number in second mode is not that many seconds");
    }
    return 0;
}
