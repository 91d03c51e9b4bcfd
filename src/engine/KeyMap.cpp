// The keyboard map: physical key (Windows virtual-key code of the JIS layout) and modifier
// state to a key index. Five combinations change the notation instead of pressing a key.
#include "engine/Calculator.h"

#include <array>

namespace mirtaz {

namespace {

// None means the row presses a key; the others change the notation instead.
enum class NotationAction { None, Base10, Base12, Base60, Up, Down };

struct KeyBinding {
    std::int16_t Code; // modifier state x 1000 + virtual-key code
    std::int16_t Key;  // key index, or -1 for a notation action
    // Defaults to None, so rows written with only a code and a key press that key.
    NotationAction Action = NotationAction::None;
};

// The code of a combination: modifier state x 1000 + virtual-key code.
constexpr std::int16_t Shift = ShiftBit * 1000;
// With Shift, it forms a row's code by adding a virtual-key code, which is why every row in the
// table below reads as modifier plus key.
constexpr std::int16_t Ctrl = CtrlBit * 1000;

// Virtual-key codes.
constexpr std::int16_t VkBack = 8, VkReturn = 13, VkEscape = 27, VkHome = 36, VkUp = 38,
                       VkRight = 39, VkDown = 40, VkInsert = 45, VkDelete = 46, Vk0 = 48, Vk2 = 50,
                       Vk6 = 54, Vk7 = 55, VkL = 76, VkM = 77, VkP = 80, VkR = 82, VkNumpad0 = 96,
                       VkNumpad2 = 98, VkNumpad6 = 102, VkMultiply = 106, VkAdd = 107,
                       VkSeparator = 108, VkSubtract = 109, VkDecimal = 110, VkDivide = 111,
                       VkOemNecEqual = 146, VkOem1 = 186, VkOemPlus = 187, VkOemComma = 188,
                       VkOemMinus = 189, VkOemPeriod = 190, VkOem2 = 191;

// In the order in which the codes are tested; no code stands in two rows.
constexpr KeyBinding Bindings[] = {
    {Vk0, Key0},
    {VkNumpad0, Key0},
    {Vk0 + 1, Key1},
    {VkNumpad0 + 1, Key1},
    {Vk0 + 2, Key2},
    {VkNumpad0 + 2, Key2},
    {Vk0 + 3, Key3},
    {VkNumpad0 + 3, Key3},
    {Vk0 + 4, Key4},
    {VkNumpad0 + 4, Key4},
    {Vk0 + 5, Key5},
    {VkNumpad0 + 5, Key5},
    {Vk0 + 6, Key6},
    {VkNumpad0 + 6, Key6},
    {Vk0 + 7, Key7},
    {VkNumpad0 + 7, Key7},
    {Vk0 + 8, Key8},
    {VkNumpad0 + 8, Key8},
    {Vk0 + 9, Key9},
    {VkNumpad0 + 9, Key9},
    {VkRight, KeySeparator},
    {VkSeparator, KeySeparator},
    {VkOem1, KeySeparator},
    {VkOemComma, KeySeparator},
    {Shift + Vk7, KeySeparator},
    {Ctrl + VkDecimal, KeySeparator},
    {VkDecimal, KeyPoint},
    {VkOemPeriod, KeyPoint},
    {VkAdd, KeyAdd},
    {Shift + VkOemPlus, KeyAdd},
    {VkSubtract, KeySubtract},
    {VkOemMinus, KeySubtract},
    {VkMultiply, KeyMultiply},
    {Shift + VkOem1, KeyMultiply},
    {VkDivide, KeyDivide},
    {VkOem2, KeyDivide},
    {VkReturn, KeyEquals},
    {VkOemNecEqual, KeyEquals},
    {Shift + VkOemMinus, KeyEquals},
    {VkHome, KeySign},
    {Ctrl + VkAdd, KeySign},
    {Ctrl + VkSubtract, KeySign},
    {Shift + VkDelete, KeyMemoryClear},
    {Ctrl + VkL, KeyMemoryClear},
    {Shift + VkReturn, KeyMemoryRecall},
    {Shift + VkOemNecEqual, KeyMemoryRecall},
    {Ctrl + VkR, KeyMemoryRecall},
    {Shift + VkAdd, KeyMemoryAdd},
    {Ctrl + VkP, KeyMemoryAdd},
    {Shift + VkSubtract, KeyMemorySubtract},
    {Ctrl + VkM, KeyMemorySubtract},
    {VkInsert, KeyToDecimal},
    {Ctrl + VkReturn, KeyToDecimal},
    {VkEscape, KeyReset},
    {VkDelete, KeyClear},
    {VkBack, KeyBackspace},
    {Ctrl + Vk0, -1, NotationAction::Base10},
    {Ctrl + VkNumpad0, -1, NotationAction::Base10},
    {Ctrl + Vk2, -1, NotationAction::Base12},
    {Ctrl + VkNumpad2, -1, NotationAction::Base12},
    {Ctrl + Vk6, -1, NotationAction::Base60},
    {Ctrl + VkNumpad6, -1, NotationAction::Base60},
    {VkUp, -1, NotationAction::Up},
    {VkDown, -1, NotationAction::Down},
};

} // namespace

// Scans the rows in table order and stops at the first equal code. For vk 13 with no modifier the
// code is 13 and the answer is KeyEquals. A notation row runs its change, which completes the
// pending operation through SetNotation, and gives -1 so the shell presses nothing. A code
// matching no row also gives -1.
std::int16_t Calculator::MapKey(std::int16_t vk, std::int16_t state) {
    // The sum is unique only while vk stays below 1000, so a modifier can never be mistaken for
    // part of a key code.
    const int code = state * 1000 + vk;
    for (const auto& binding : Bindings) {
        if (binding.Code != code) {
            continue;
        }
        switch (binding.Action) {
        case NotationAction::None:
            return binding.Key;
        case NotationAction::Base10:
            SetDisplaySystem(10);
            break;
        case NotationAction::Base12:
            SetDisplaySystem(12);
            break;
        case NotationAction::Base60:
            SetDisplaySystem(60);
            break;
        case NotationAction::Up:
            PointUp();
            break;
        case NotationAction::Down:
            PointDown();
            break;
        }
        // Every notation action ends here, so the shell never gets a key index from a notation
        // combination.
        return -1;
    }
    return -1;
}

} // namespace mirtaz
