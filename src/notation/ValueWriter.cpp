#include "notation/ValueWriter.h"

#include "notation/DecimalDigits.h"

#include <cmath>
#include <cstddef>
#include <string>

namespace mirtaz {

namespace {

// Divides a decimal digit string in place by `divisor` and returns the remainder. Places of
// values beyond 2^53 come out exactly this way, where double arithmetic would lose them.
int DivideDigits(std::string& digits, int divisor) {
    std::string quotient;
    quotient.reserve(digits.size());
    int remainder = 0;
    for (const char c : digits) {
        remainder = remainder * 10 + (c - '0');
        const int q = remainder / divisor;
        remainder -= q * divisor;
        if (!quotient.empty() || q != 0) {
            quotient.push_back(static_cast<char>('0' + q));
        }
    }
    digits = quotient.empty() ? "0" : quotient;
    return remainder;
}

std::string AtLeastTwoDigits(int place) {
    std::string text(place < 10 ? 1 : 0, '0');
    text += std::to_string(place);
    return text;
}

} // namespace

std::u16string FormatNotation(double value, const Notation& notation) {
    if (!UsesPlaces(notation)) {
        std::u16string text = FixedPattern(value);
        if (!text.empty() && text.back() == u'.') {
            text.pop_back();
        }
        return text;
    }
    const double lowest = value * notation.UnitScale;
    if (!std::isfinite(lowest)) {
        return {};
    }
    // The places and the fraction come from one rounded number, so a fraction that rounds up
    // to a whole carries into the places.
    const DecimalDigits digits = RoundedDigits(std::fabs(lowest));
    const int base = notation.DisplaySystem;
    std::string highest = digits.integer;
    const int ss = DivideDigits(highest, base);
    const int mm = DivideDigits(highest, base);

    std::string text(lowest < 0 ? 1 : 0, '-');
    // Minute mode writes three places too: its reader takes two places as degrees and minutes,
    // so "0'30" would read back as 30 minutes where it meant half a minute.
    if (notation.PointPosition == 2 || notation.PointPosition == 1 || highest != "0") {
        text += highest + "'" + AtLeastTwoDigits(mm) + "'" + AtLeastTwoDigits(ss);
    } else if (mm > 0) {
        text += std::to_string(mm) + "'" + AtLeastTwoDigits(ss);
    } else {
        text += std::to_string(ss);
    }
    if (!digits.fraction.empty()) {
        text.push_back('.');
        text += digits.fraction;
    }
    return Widen(text);
}

} // namespace mirtaz
