#include "notation/Notation.h"

#include <gtest/gtest.h>

namespace mirtaz {
namespace {

TEST(UnitScaleOf, IsTheBaseRaisedToTheUnitWithinSixteenBits) {
    struct Row {
        std::int16_t system, position, expected;
    };
    const Row rows[] = {
        {60, 2, 3600},
        {60, 1, 60},
        {60, 0, 1},
        {12, 2, 144},
        {12, 1, 12},
        {12, 0, 1},
        {10, 2, 1},
        {10, 0, 1},
        {60, 3, 32767}, // 216000 does not fit and is
                        // held at the limit
        {60, -1, 0},    // 1/60 rounds to 0: unusable, but no fault
        {0, -1, 32767},
        {-60, 3, -32768},
        {-60, 4, 32767},
        {-60, 2, 3600},
        {2, 15, 32767},
        {-2, 15, -32768},
        {0, 0, 1},
        {0, 5, 0},
        {1, 32767, 1},
        {-1, 3, -1},
        {-1, -3, -1},
        {2, -1, 1}, // one half rounds away from zero
        {-2, -1, -1},
        {2, -2, 0},
        {-10, 2, 100},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(r.expected, UnitScaleOf(r.system, r.position))
            << "UnitScaleOf(" << r.system << ", " << r.position << ")";
    }
}

} // namespace
} // namespace mirtaz
