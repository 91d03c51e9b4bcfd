#include "notation/NumberReader.h"

#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace mirtaz {

namespace {

// More significant digits than any double needs for correct rounding (767); the digits beyond
// are kept only as "something nonzero follows", so a text of millions of digits costs no more
// memory than a short one.
constexpr int KeptDigits = 800;

// Decimal exponents beyond these give infinity or zero whatever the digits.
constexpr std::int64_t OverflowExponent = 400;
constexpr std::int64_t UnderflowExponent = -400;

bool IsBlank(char16_t c) {
    return c == u' ' || c == u'\t' || c == u'\n';
}
bool IsDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

// Walks the text skipping blanks wherever they occur.
class Cursor {
public:
    explicit Cursor(std::u16string_view text) : text_(text) {}

    // The next character that is not a blank, or 0 at the end.
    char16_t Peek() {
        while (pos_ < text_.size() && IsBlank(text_[pos_])) {
            ++pos_;
        }
        return pos_ < text_.size() ? text_[pos_] : u'\0';
    }
    void Next() { ++pos_; }

private:
    std::u16string_view text_;
    std::size_t pos_ = 0;
};

bool TakeSign(Cursor& cursor) {
    const char16_t c = cursor.Peek();
    if (c == u'+' || c == u'-') {
        cursor.Next();
        return c == u'-';
    }
    return false;
}

// The digits of a number as 0.<digits> x 10^exponent, leading zeros dropped.
struct Mantissa {
    // Not cleared: only the first `count` are read. A text of many short numbers (a long paste)
    // reads one Mantissa for each, and clearing 800 bytes each time cost more than the reading.
    std::array<char, KeptDigits> digits;
    bool sticky = false; // a nonzero digit beyond the kept ones
    int count = 0;
    bool anyDigit = false;
    std::int64_t exponent = 0;

    void Add(char16_t c, bool afterPoint) {
        anyDigit = true;
        if (count == 0 && c == u'0') {
            exponent -= afterPoint ? 1 : 0;
            return;
        }
        if (count < KeptDigits) {
            digits[count++] = static_cast<char>(c);
        } else if (c != u'0') {
            sticky = true; // keeps the rounding direction right
        }
        exponent += afterPoint ? 0 : 1;
    }
};

// An optional exponent introduced by E or D; 0 when the letter is not followed by digits.
std::int64_t ReadExponent(Cursor& cursor) {
    const char16_t letter = cursor.Peek();
    if (letter != u'E' && letter != u'e' && letter != u'D' && letter != u'd') {
        return 0;
    }
    cursor.Next();
    const bool negative = TakeSign(cursor);
    std::int64_t exponent = 0;
    for (char16_t c = cursor.Peek(); IsDigit(c); cursor.Next(), c = cursor.Peek()) {
        if (exponent < 1'000'000'000) { // far beyond any double; saturating keeps it exact enough
            exponent = exponent * 10 + (c - u'0');
        }
    }
    return negative ? -exponent : exponent;
}

// The short numbers of everyday texts without a text conversion: up to 15 digits are an exact
// integer of a double, and so is 10^k up to 10^22, so one multiplication or division by it is
// the correctly rounded value. Nothing when the number is not of that kind.
std::optional<double> FastCompose(const Mantissa& mantissa, std::int64_t exponent) {
    constexpr int MaxExactDigits = 15;
    constexpr std::int64_t MaxExactPower = 22;
    if (mantissa.sticky || mantissa.count > MaxExactDigits) {
        return std::nullopt;
    }
    const std::int64_t scale = exponent - mantissa.count; // value = digits x 10^scale
    if (scale < -MaxExactPower || scale > MaxExactPower) {
        return std::nullopt;
    }
    std::int64_t digits = 0;
    for (int i = 0; i < mantissa.count; ++i) {
        digits = digits * 10 + (mantissa.digits[static_cast<std::size_t>(i)] - '0');
    }
    double power = 1.0;
    for (std::int64_t k = scale < 0 ? -scale : scale; k > 0; --k) {
        power *= 10.0; // exact up to 10^22
    }
    const auto value = static_cast<double>(digits);
    return scale < 0 ? value / power : value * power;
}

double Compose(const Mantissa& mantissa, std::int64_t exponent) {
    constexpr double Infinity = std::numeric_limits<double>::infinity();
    if (exponent > OverflowExponent) {
        return Infinity;
    }
    if (exponent < UnderflowExponent) {
        return 0.0;
    }
    if (const std::optional<double> exact = FastCompose(mantissa, exponent)) {
        return *exact;
    }
    std::string text = "0.";
    text.append(mantissa.digits.data(), static_cast<std::size_t>(mantissa.count));
    if (mantissa.sticky) {
        text.push_back('1');
    }
    text.push_back('e');
    text += std::to_string(exponent);
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc::result_out_of_range) {
        return exponent > 0 ? Infinity : 0.0;
    }
    return value;
}

} // namespace

double NumberValue(std::u16string_view text) {
    Cursor cursor(text);
    const bool negative = TakeSign(cursor);
    Mantissa mantissa;
    bool afterPoint = false;
    for (char16_t c = cursor.Peek();; cursor.Next(), c = cursor.Peek()) {
        if (IsDigit(c)) {
            mantissa.Add(c, afterPoint);
        } else if (c == u'.' && !afterPoint) {
            afterPoint = true;
        } else {
            break;
        }
    }
    if (!mantissa.anyDigit) {
        return 0.0;
    }
    const std::int64_t exponent = ReadExponent(cursor);
    if (mantissa.count == 0) {
        return 0.0;
    }
    const double value = Compose(mantissa, mantissa.exponent + exponent);
    if (value == 0.0) {
        return 0.0;
    }
    return negative ? -value : value;
}

} // namespace mirtaz
