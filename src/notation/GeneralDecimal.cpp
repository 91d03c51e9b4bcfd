#include "notation/DecimalDigits.h"
#include "notation/ValueWriter.h"

#include <cmath>
#include <cstddef>
#include <string>

namespace mirtaz {

namespace {

constexpr int MaxSignificant = 15;
// The display shows this many characters, one more for a leading "-".
constexpr std::size_t DisplayWidth = 15;

std::string Plain(const SignificantDigits& s) {
    if (s.exponent < 0) {
        return "0." + std::string(static_cast<std::size_t>(-s.exponent - 1), '0') + s.digits;
    }
    const auto integerDigits = static_cast<std::size_t>(s.exponent) + 1;
    if (integerDigits >= s.digits.size()) {
        return s.digits + std::string(integerDigits - s.digits.size(), '0');
    }
    return s.digits.substr(0, integerDigits) + "." + s.digits.substr(integerDigits);
}

// "1E+20", "1.5E-07": at least two exponent digits.
std::string WithExponent(const SignificantDigits& s) {
    std::string text = s.digits.substr(0, 1);
    if (s.digits.size() > 1) {
        text += "." + s.digits.substr(1);
    }
    const int magnitude = s.exponent < 0 ? -s.exponent : s.exponent;
    text += s.exponent < 0 ? "E-" : "E+";
    text += (magnitude < 10 ? "0" : "") + std::to_string(magnitude);
    return text;
}

} // namespace

std::u16string GeneralDecimal(double value) {
    if (!std::isfinite(value)) {
        return {};
    }
    if (value == 0) {
        return u"0";
    }
    const std::string sign = value < 0 ? "-" : "";
    const double magnitude = std::fabs(value);
    const SignificantDigits full = RoundToSignificant(magnitude, MaxSignificant);
    if (full.exponent >= -4 && full.exponent < MaxSignificant) {
        return Widen(sign + Plain(full));
    }
    // The display cuts what does not fit; an exponent form gives up mantissa digits instead,
    // since a cut exponent would show a different number.
    const std::size_t width = DisplayWidth + sign.size();
    std::string text;
    for (int count = MaxSignificant; count >= 1; --count) {
        text = sign + WithExponent(RoundToSignificant(magnitude, count));
        if (text.size() <= width) {
            break;
        }
    }
    return Widen(text);
}

} // namespace mirtaz
