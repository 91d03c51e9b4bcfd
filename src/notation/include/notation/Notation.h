// The notation settings that the reader and writer of places take as arguments.
#pragma once

#include <cstddef>
#include <cstdint>

namespace mirtaz {

// The display shows this many characters, one more for a leading "-"; an entry holds as many.
inline constexpr std::size_t DisplayWidth = 15;

struct Notation {
    std::int16_t DisplaySystem = 60; // base: 60, 12 or 10
    std::int16_t PointPosition = 0;  // what a plain decimal 1 means: 2 degree, 1 minute, 0 second
    std::int16_t UnitScale = 1;      // places of the lowest rank in one unit (1 in base 10)
};

// 1 in base 10, otherwise system raised to position (60: 1, 60, 3600; 12: 1, 12, 144), rounded
// and held within the 16-bit range, so unsupported settings give an unusable scale, never a
// fault.
std::int16_t UnitScaleOf(std::int16_t system, std::int16_t position);

// Whether texts are written in places separated by "'". Base 10 is plain decimal, and so is
// a base below 2, which an edited settings file could hold and which has no places.
constexpr bool UsesPlaces(const Notation& notation) {
    return notation.DisplaySystem != 10 && notation.DisplaySystem >= 2;
}

} // namespace mirtaz
