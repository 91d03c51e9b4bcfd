// Turns a key event into the virtual-key code of the physical key and the modifier bits that the
// keyboard map takes. The codes are those that Windows reports for the key under the Japanese
// (JIS) layout, so the same physical keys are bound on every layout.
#pragma once

#include <Qt>
#include <QtGlobal>

#include <cstdint>

class QKeyEvent;

namespace mirtaz::ui {

inline constexpr std::int16_t ShiftBit = 1;
inline constexpr std::int16_t CtrlBit = 2;
inline constexpr std::int16_t AltBit = 4;

struct VirtualKey {
    std::int16_t Code = 0;      // 0 when the key has no code
    std::int16_t Modifiers = 0; // ShiftBit | CtrlBit | AltBit
    bool operator==(const VirtualKey&) const = default;
};

// What an event says about its key, apart from the event itself.
struct KeyFacts {
    quint32 ScanCode = 0;         // X11 and Wayland: evdev code + 8; 0 when the platform has none
    quint32 NativeModifiers = 0;  // X11 and Wayland: the modifier mask, Num Lock in bit 0x10
    quint32 NativeVirtualKey = 0; // Windows: the virtual-key code itself
    int QtKey = 0;
    Qt::KeyboardModifiers Modifiers;
};

// The code Windows gives the physical key with Linux input code `evdev`; Num Lock decides what
// the numeric pad's digit and point keys are. 0 for a key without a code.
std::int16_t VirtualKeyFromEvdev(quint32 evdev, bool numLock);

// For platforms without scan codes: the physical JIS key that types Qt's key.
std::int16_t VirtualKeyFromQtKey(int qtKey, bool keypad);

VirtualKey TranslateKey(const KeyFacts& facts);
VirtualKey TranslateKey(const QKeyEvent& event);

} // namespace mirtaz::ui
