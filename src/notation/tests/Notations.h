// The notations the reader and writer tests use, and how a failing row names one.
#pragma once

#include "notation/Notation.h"

#include <string>

namespace mirtaz::notations {

inline constexpr Notation Degree60{60, 2, 3600};
inline constexpr Notation Minute60{60, 1, 60};
inline constexpr Notation Second60{60, 0, 1};
inline constexpr Notation Degree12{12, 2, 144};
inline constexpr Notation Second12{12, 0, 1};
inline constexpr Notation Decimal{10, 0, 1};

inline std::string Describe(const Notation& n) {
    return "base " + std::to_string(n.DisplaySystem) + ", position " +
           std::to_string(n.PointPosition) + ", scale " + std::to_string(n.UnitScale);
}

} // namespace mirtaz::notations
