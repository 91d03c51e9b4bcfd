/*
 * Splits a double into decimal digit strings for the display writers. RoundToSignificant rounds a
 * magnitude to a count of significant digits through std::to_chars in scientific form and returns
 * those digits with a decimal exponent. RoundedDigits rounds at MaxSignificant digits and builds
 * sign, integer and fraction strings from them, using fixed form instead for values below 10.
 * Widen turns the ASCII result into UTF-16.
 */
#include "notation/DecimalDigits.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>

namespace mirtaz {

namespace {

// With one integer digit below 10, 13 fraction digits keep the text under MaxSignificant
// significant digits.
constexpr int MaxFraction = 13;

// Room for a scientific text of 15 digits or a fixed-point one of a number below 10.
using Buffer = std::array<char, 64>;

// The view points into buffer, so it is valid only while that buffer lives.
std::string_view Write(Buffer& buffer, double magnitude, std::chars_format format, int precision) {
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude, format, precision);
    return {buffer.data(), static_cast<std::size_t>(result.ptr - buffer.data())};
}

// At least keep characters stay: with keep 1, "1500" becomes "15" and "000" becomes "0"; with keep
// 0, an all-zero fraction becomes empty.
void DropTrailingZeros(std::string& digits, std::size_t keep) {
    const std::size_t last = digits.find_last_not_of('0');
    digits.erase(last == std::string::npos || last + 1 < keep ? keep : last + 1);
}

} // namespace

SignificantDigits RoundToSignificant(double magnitude, int count) {
    Buffer buffer;
    // "d.ddde+XX" (or "de+XX" for one digit)
    const std::string_view text =
        Write(buffer, magnitude, std::chars_format::scientific, count - 1);
    const std::size_t e = text.find('e');
    SignificantDigits out;
    out.digits.push_back(text[0]);
    // With count 1 the text is "1e+03" and e is 1, so only the leading digit is taken. Otherwise
    // the digits between the point and e follow it; 1234.5 with count 3 gives "1.23e+03", so the
    // digits are "123" and the exponent is 3.
    if (e > 2) {
        out.digits.append(text.substr(2, e - 2));
    }
    DropTrailingZeros(out.digits, 1);
    std::string_view exponent = text.substr(e + 1);
    const bool negative = exponent.front() == '-';
    exponent.remove_prefix(1); // to_chars always writes the exponent's sign
    std::from_chars(exponent.data(), exponent.data() + exponent.size(), out.exponent);
    out.exponent = negative ? -out.exponent : out.exponent;
    return out;
}

DecimalDigits RoundedDigits(double value) {
    DecimalDigits out;
    out.negative = value < 0;
    const double magnitude = std::fabs(value);
    const SignificantDigits rounded = RoundToSignificant(magnitude, MaxSignificant);
    // An exponent of at most 0 means the rounded value is below 10; a value that rounds up to 10
    // has exponent 1 and takes the other path.
    if (rounded.exponent <= 0) {
        // Below 10, 13 fraction digits keep fewer than 15 significant ones.
        Buffer buffer;
        const std::string_view fixed =
            Write(buffer, magnitude, std::chars_format::fixed, MaxFraction);
        const std::size_t point = fixed.find('.');
        out.integer = fixed.substr(0, point);
        out.fraction = fixed.substr(point + 1);
        DropTrailingZeros(out.fraction, 0);
        return out;
    }
    // For example, digits "15" with exponent 3 give the integer "1500" and no fraction, while
    // "12345" with exponent 1 gives "12" and "345".
    const auto integerDigits = static_cast<std::size_t>(rounded.exponent) + 1;
    if (integerDigits >= rounded.digits.size()) {
        out.integer = rounded.digits + std::string(integerDigits - rounded.digits.size(), '0');
    } else {
        out.integer = rounded.digits.substr(0, integerDigits);
        out.fraction = rounded.digits.substr(integerDigits);
    }
    return out;
}

// Each byte becomes one UTF-16 unit, which is right only for ASCII text.
std::u16string Widen(std::string_view ascii) {
    return {ascii.begin(), ascii.end()};
}

} // namespace mirtaz
