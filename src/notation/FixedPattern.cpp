/*
 * Writes a finite value as sign, integer, point and fraction, so 12.5 gives "12.5" and 3 gives
 * "3.".
 */
#include "notation/DecimalDigits.h"
#include "notation/ValueWriter.h"

#include <cmath>

namespace mirtaz {

std::u16string FixedPattern(double value) {
    if (!std::isfinite(value)) {
        return {};
    }
    const DecimalDigits digits = RoundedDigits(value);
    return Widen((digits.negative ? "-" : "") + digits.integer + "." + digits.fraction);
}

} // namespace mirtaz
