// The keyboard map, code for code, and the notation combinations it runs itself.
#include "KeyScript.h"

#include <gtest/gtest.h>

namespace mirtaz {
namespace {

using keyscript::Keys;
using keyscript::Started;

// These have the same values as ShiftBit, CtrlBit and AltBit.
constexpr std::int16_t Shift = 1, Ctrl = 2, Alt = 4;

// Each digit is bound under two codes, as 48 and 96 both give Key0. One code can also bind
// different keys by modifier: 110 is the point alone but the separator with Ctrl, and 187 is
// unbound alone but gives add with Shift.
TEST(MapKey, BindsEveryCodeOfTheTable) {
    const struct {
        std::int16_t Vk, State, Key;
    } rows[] = {
        {48, 0, Key0},
        {96, 0, Key0},
        {49, 0, Key1},
        {97, 0, Key1},
        {53, 0, Key5},
        {101, 0, Key5},
        {57, 0, Key9},
        {105, 0, Key9},
        {39, 0, KeySeparator},
        {108, 0, KeySeparator},
        {186, 0, KeySeparator},
        {188, 0, KeySeparator},
        {55, Shift, KeySeparator},
        {110, Ctrl, KeySeparator},
        {110, 0, KeyPoint},
        {190, 0, KeyPoint},
        {107, 0, KeyAdd},
        {187, Shift, KeyAdd},
        {109, 0, KeySubtract},
        {189, 0, KeySubtract},
        {106, 0, KeyMultiply},
        {186, Shift, KeyMultiply},
        {111, 0, KeyDivide},
        {191, 0, KeyDivide},
        {13, 0, KeyEquals},
        {146, 0, KeyEquals},
        {189, Shift, KeyEquals},
        {36, 0, KeySign},
        {107, Ctrl, KeySign},
        {109, Ctrl, KeySign},
        {46, Shift, KeyMemoryClear},
        {76, Ctrl, KeyMemoryClear},
        {13, Shift, KeyMemoryRecall},
        {146, Shift, KeyMemoryRecall},
        {82, Ctrl, KeyMemoryRecall},
        {107, Shift, KeyMemoryAdd},
        {80, Ctrl, KeyMemoryAdd},
        {109, Shift, KeyMemorySubtract},
        {77, Ctrl, KeyMemorySubtract},
        {45, 0, KeyToDecimal},
        {13, Ctrl, KeyToDecimal},
        {27, 0, KeyReset},
        {46, 0, KeyClear},
        {8, 0, KeyBackspace},
        // Unbound: Shift+8, F9, Ctrl + full stop, Alt combinations, Ctrl+Shift digits.
        {56, Shift, -1},
        {120, 0, -1},
        {190, Ctrl, -1},
        {48, Alt, -1},
        {13, Alt, -1},
        {54, Ctrl + Shift, -1},
        {255, Ctrl + Shift + Alt, -1},
        {0, 0, -1},
        {187, 0, -1},
    };
    // A freshly started calculator for each row keeps any row from depending on state left by
    // another.
    for (const auto& r : rows) {
        Calculator calc = Started(60, 0);
        EXPECT_EQ(calc.MapKey(r.Vk, r.State), r.Key) << "vk " << r.Vk << " state " << r.State;
    }
}

// Ctrl with 48 or 96 picks base 10, with 50 or 98 base 12, and with 54 or 102 base 60. Code 38
// moves the unit from second up to minute; 40 leaves it at second, which has no lower unit.
TEST(MapKey, NotationCombinationsChangeTheNotationAndPressNoKey) {
    const struct {
        std::int16_t Vk, State, System, Position;
    } rows[] = {
        {48, Ctrl, 10, 0}, {96, Ctrl, 10, 0},  {50, Ctrl, 12, 0}, {98, Ctrl, 12, 0},
        {54, Ctrl, 60, 0}, {102, Ctrl, 60, 0}, {38, 0, 60, 1},    {40, 0, 60, 0},
    };
    for (const auto& r : rows) {
        Calculator calc = Started(60, 0);
        EXPECT_EQ(calc.MapKey(r.Vk, r.State), -1) << "vk " << r.Vk;
        EXPECT_EQ(calc.State().DisplaySystem, r.System) << "vk " << r.Vk;
        EXPECT_EQ(calc.State().PointPosition, r.Position) << "vk " << r.Vk;
    }
}

// The command presses equals even when the base does not change: 5 + 3 shows 8, the ＋ is cleared
// and LastKey becomes KeyEquals.
TEST(MapKey, CtrlSixInBaseSixtyStillCompletesThePendingOperation) {
    Calculator calc = Started(60, 0);
    Keys(calc, "5 + 3");
    EXPECT_EQ(calc.MapKey(54, Ctrl), -1);
    EXPECT_EQ(calc.Display().lblDisp, u"8");
    EXPECT_EQ(calc.Display().lblStatus, u"");
    EXPECT_EQ(calc.State().LastKey, KeyEquals);
}

// Shift with 55 maps to the separator, so these four codes type 1, ', 3 and 0.
TEST(MapKey, DigitsTypedThroughTheMapBuildTheEntry) {
    Calculator calc = Started(60, 0);
    for (const auto& [vk, state] :
         {std::pair<std::int16_t, std::int16_t>{49, 0}, {55, Shift}, {51, 0}, {48, 0}}) {
        calc.Press(calc.MapKey(vk, state));
    }
    EXPECT_EQ(calc.Display().lblDisp, u"1'30");
}

} // namespace
} // namespace mirtaz
