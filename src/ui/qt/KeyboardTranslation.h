// Turns a key event into the virtual-key code of the physical key and the modifier bits that the
// keyboard map takes. The codes are those that Windows reports for the key under the Japanese
// (JIS) layout, so the same physical keys are bound on every layout. A key typed by a tool that
// brings a keymap of its own (on-screen keyboards, remote desktops, input tools) is named by its
// symbol instead: its scan code means nothing on the user's keyboard.
#pragma once

#include "engine/Calculator.h"

#include <Qt>
#include <QtGlobal>

#include <cstdint>
#include <optional>

class QKeyEvent;

namespace mirtaz::qt {

class KeyboardLayout;

struct VirtualKey {
    std::int16_t Code = 0;      // 0 when the key has no code
    std::int16_t Modifiers = 0; // ShiftBit | CtrlBit | AltBit
    bool operator==(const VirtualKey&) const = default;
};

// What an event says about its key, apart from the event itself.
struct KeyFacts {
    quint32 ScanCode = 0;         // X11 and Wayland: evdev code + 8; 0 when the platform has none
    quint32 NativeModifiers = 0;  // X11 and Wayland: the modifier mask, Num Lock in bit 0x10
    quint32 NativeVirtualKey = 0; // X11 and Wayland: the key symbol
    int QtKey = 0;
    Qt::KeyboardModifiers Modifiers;
    // X11 and Wayland: the user's layout, against which the key symbol is checked; none: the
    // scan code is trusted.
    const KeyboardLayout* Layout = nullptr;
};

// The code Windows gives the physical key with Linux input code `evdev`; Num Lock decides what
// the numeric pad's digit and point keys are. 0 for a key without a code.
std::int16_t VirtualKeyFromEvdev(quint32 evdev, bool numLock);

// For platforms without scan codes: the physical JIS key that types Qt's key.
std::int16_t VirtualKeyFromQtKey(int qtKey, bool keypad);

// For a key named by what it types: the JIS key and Shift state that type Qt's key (a printable
// symbol), with the event's Ctrl and Alt; other keys as VirtualKeyFromQtKey, with all modifiers.
VirtualKey VirtualKeyFromSymbol(int qtKey, Qt::KeyboardModifiers modifiers);

// Shift, Ctrl and Alt of Qt's modifiers as the keyboard map's bits.
std::int16_t ModifierBits(Qt::KeyboardModifiers modifiers);

// Whether the numeric pad key with Linux input code `evdev` is one that Num Lock switches.
bool IsNumLockPadKey(quint32 evdev);

// The key as the platform itself names it (X11 and Wayland: the scan code); nothing when the
// event carries no such name. KeyboardTranslationPosix.cpp.
std::optional<VirtualKey> TranslateNativeKey(const KeyFacts& facts);

VirtualKey TranslateKey(const KeyFacts& facts);
VirtualKey TranslateKey(const QKeyEvent& event);

} // namespace mirtaz::qt
