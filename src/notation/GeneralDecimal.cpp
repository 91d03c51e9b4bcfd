/*
 * Formats a value for the display, returning "0" for zero and empty text for non-finite values. A
 * value whose rounded decimal exponent lies from -4 up to below MaxSignificant is written plainly.
 * Any other value is written as a mantissa and an exponent, dropping mantissa digits until the
 * text fits DisplayWidth plus the sign.
 */
#include "notation/DecimalDigits.h"
#include "notation/ValueWriter.h"

#include <cmath>
#include <cstddef>
#include <string>

namespace mirtaz {

namespace {

// For example, exponent -3 with "25" gives "0.0025", exponent 4 with "15" gives "15000", and
// exponent 1 with "125" gives "12.5".
void AppendPlain(std::string& text, const SignificantDigits& s) {
    if (s.exponent < 0) {
        text += "0.";
        text.append(static_cast<std::size_t>(-s.exponent - 1), '0');
        text += s.digits;
        return;
    }
    const auto integerDigits = static_cast<std::size_t>(s.exponent) + 1;
    if (integerDigits >= s.digits.size()) {
        text += s.digits;
        text.append(integerDigits - s.digits.size(), '0');
        return;
    }
    text.append(s.digits, 0, integerDigits);
    text.push_back('.');
    text.append(s.digits, integerDigits);
}

// "1E+20", "1.5E-07": at least two exponent digits.
void AppendWithExponent(std::string& text, const SignificantDigits& s) {
    text.push_back(s.digits[0]);
    if (s.digits.size() > 1) {
        text.push_back('.');
        text.append(s.digits, 1);
    }
    // For example, exponent -7 with digits "15" gives "1.5E-07", and exponent 20 with "1" gives
    // "1E+20".
    const int magnitude = s.exponent < 0 ? -s.exponent : s.exponent;
    text += s.exponent < 0 ? "E-" : "E+";
    if (magnitude < 10) {
        text.push_back('0');
    }
    text += std::to_string(magnitude);
}

} // namespace

std::u16string GeneralDecimal(double value) {
    if (!std::isfinite(value)) {
        return {};
    }
    if (value == 0) {
        return u"0";
    }
    const std::size_t signWidth = value < 0 ? 1 : 0;
    const double magnitude = std::fabs(value);
    std::string text(signWidth, '-');
    const SignificantDigits full = RoundToSignificant(magnitude, MaxSignificant);
    if (full.exponent >= -4 && full.exponent < MaxSignificant) {
        AppendPlain(text, full);
        return Widen(text);
    }
    // The display cuts what does not fit; an exponent form gives up mantissa digits instead,
    // since a cut exponent would show a different number.
    for (int count = MaxSignificant; count >= 1; --count) {
        // Each pass keeps only the sign and rounds afresh to one digit fewer. The last pass, at
        // one digit, stands whatever its width.
        text.resize(signWidth);
        AppendWithExponent(text, RoundToSignificant(magnitude, count));
        if (text.size() <= DisplayWidth + signWidth) {
            break;
        }
    }
    return Widen(text);
}

} // namespace mirtaz
