#include "notation/Notation.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace mirtaz {

std::int16_t UnitScaleOf(std::int16_t system, std::int16_t position) {
    if (system == 10) {
        return 1;
    }
    // Worked out in integers, as the power of an integer is: a floating-point power would bring
    // the maths library's power function and its tables into memory for it at every start.
    constexpr std::int64_t Max = std::numeric_limits<std::int16_t>::max();
    constexpr std::int64_t Min = std::numeric_limits<std::int16_t>::min();
    const std::int64_t base = system < 0 ? -std::int64_t{system} : std::int64_t{system};
    const bool negative = system < 0 && position % 2 != 0;
    std::int64_t magnitude = 1;
    if (position < 0) {
        if (base == 0) {
            return static_cast<std::int16_t>(Max); // 1 / 0
        }
        // 1 / base^-position rounded half away from zero: 0 unless it is 1 or one half.
        magnitude = base == 1 || (base == 2 && position == -1) ? 1 : 0;
    } else if (base <= 1) {
        magnitude = position == 0 ? 1 : base;
    } else {
        // Past the 16-bit range after a few steps; the clamp below holds it there.
        for (std::int16_t i = 0; i < position && magnitude <= Max + 1; ++i) {
            magnitude *= base;
        }
    }
    return static_cast<std::int16_t>(std::clamp(negative ? -magnitude : magnitude, Min, Max));
}

} // namespace mirtaz
