// X11 and Wayland: the scan code is the physical key's evdev code plus 8, unless the key symbol
// is not one that the user's layout gives for it.
#include "KeyboardTranslation.h"

#include "KeyboardLayout.h"

namespace mirtaz::qt {

namespace {

constexpr quint32 EvdevOffset = 8;
constexpr quint32 NumLockMask = 0x10; // Mod2, where X servers and xkbcommon keep Num Lock

} // namespace

std::optional<VirtualKey> TranslateNativeKey(const KeyFacts& facts) {
    if (facts.ScanCode <= EvdevOffset) {
        return std::nullopt;
    }
    // A tool with a keymap of its own sends whatever scan codes its keymap names: on the
    // user's keyboard they are other keys, and the symbol is what the tool typed.
    if (facts.Layout != nullptr && facts.NativeVirtualKey != 0 &&
        !facts.Layout->Gives(facts.ScanCode, facts.NativeVirtualKey)) {
        return VirtualKeyFromSymbol(facts.QtKey, facts.Modifiers);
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

} // namespace mirtaz::qt
