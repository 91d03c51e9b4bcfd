// X11 and Wayland: the scan code is the physical key's evdev code plus 8.
#include "ui/KeyboardTranslation.h"

namespace mirtaz::ui {

namespace {

constexpr quint32 EvdevOffset = 8;
constexpr quint32 NumLockMask = 0x10; // Mod2, where X servers and xkbcommon keep Num Lock

} // namespace

std::optional<VirtualKey> TranslateNativeKey(const KeyFacts& facts) {
    if (facts.ScanCode <= EvdevOffset) {
        return std::nullopt;
    }
    VirtualKey result{0, ModifierBits(facts.Modifiers)};
    const quint32 evdev = facts.ScanCode - EvdevOffset;
    const bool numLock = (facts.NativeModifiers & NumLockMask) != 0;
    // With Num Lock on, Shift turns a pad digit into its movement key, and Windows reports that
    // key without Shift.
    if (IsNumLockPadKey(evdev) && numLock && (result.Modifiers & ShiftBit)) {
        result.Code = VirtualKeyFromEvdev(evdev, false);
        result.Modifiers &= ~ShiftBit;
    } else {
        result.Code = VirtualKeyFromEvdev(evdev, numLock);
    }
    return result;
}

} // namespace mirtaz::ui
