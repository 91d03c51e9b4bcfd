#include "notation/Notation.h"

#include <cmath>
#include <limits>

namespace mirtaz {

std::int16_t UnitScaleOf(std::int16_t system, std::int16_t position) {
    if (system == 10) {
        return 1;
    }
    const double scale =
        std::round(std::pow(static_cast<double>(system), static_cast<double>(position)));
    constexpr double Max = std::numeric_limits<std::int16_t>::max();
    constexpr double Min = std::numeric_limits<std::int16_t>::min();
    if (std::isnan(scale)) {
        return 0;
    }
    if (scale > Max) {
        return static_cast<std::int16_t>(Max);
    }
    if (scale < Min) {
        return static_cast<std::int16_t>(Min);
    }
    return static_cast<std::int16_t>(scale);
}

} // namespace mirtaz
