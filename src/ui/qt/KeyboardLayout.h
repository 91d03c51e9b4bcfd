// The keyboard layout the user configured, to tell the user's keyboard from a tool that types
// with a keymap of its own: such a tool's key symbols are not those of the user's layout.
#pragma once

#include <QtGlobal>

#include <memory>
#include <string>

namespace mirtaz::qt {

class KeyboardLayout {
public:
    virtual ~KeyboardLayout() = default;
    // Whether the layout gives `keySym` on the key with scan code `scanCode` (X11 and Wayland:
    // evdev + 8), at any level of any of its groups.
    virtual bool Gives(quint32 scanCode, quint32 keySym) const = 0;
};

// The names a layout is compiled from; an empty name takes the system's default.
struct KeyboardLayoutNames {
    std::string Rules;
    std::string Model;
    std::string Layout;
    std::string Variant;
    std::string Options;
};

// The layout of those names; nullptr when it cannot be compiled or the platform has no such
// layouts (Windows reports the layout's own key codes).
std::unique_ptr<KeyboardLayout> CompileKeyboardLayout(const KeyboardLayoutNames& names);

// The layout of this session, compiled once: on X11 the names the server's keyboard was set up
// with, elsewhere the system's default names. nullptr where there is none.
const KeyboardLayout* SessionKeyboardLayout();

} // namespace mirtaz::qt
