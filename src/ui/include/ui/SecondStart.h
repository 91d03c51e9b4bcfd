// A second start of the program while a copy of the same user's runs: what the second copy tells
// the running one (where it was started and what its launcher gave it to bring a window to the
// front), the running copy's answer, and what the second copy then says. The messages are short
// texts, read with suspicion: whatever a caller sends, a message that does not decode is refused.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace mirtaz::ui {

// The displays that a program started in a desktop session reaches: its X display as Xlib names
// it (":0", "host:10.0") and its Wayland display's socket (a path); empty where there is none.
struct Displays {
    std::string X11;
    std::string Wayland;

    bool operator==(const Displays&) const = default;
};

// What a second start tells the running copy.
struct SecondStart {
    Displays On;
    // What the launcher gave the second start so that a window may come to the front: its
    // activation token (XDG_ACTIVATION_TOKEN) and its startup id (DESKTOP_STARTUP_ID), each empty
    // when it gave none.
    std::string ActivationToken;
    std::string StartupId;
    // The X server's time of the start, which window managers weigh against the user's last
    // action in another window; 0 when unknown.
    std::uint32_t X11Time = 0;

    bool operator==(const SecondStart&) const = default;
};

// The running copy's answer.
struct StartAnswer {
    bool Shown = false;    // its window came to the front on the second start's desktop
    std::string Elsewhere; // otherwise the display it is on, as its user would name it
};

// The longest message, either way.
inline constexpr std::size_t MaxStartMessage = 4096;

std::string EncodeStart(const SecondStart& start);
// Nothing for a message that is not a second start's: too long, a line that is not "name value",
// a control character, a name given twice, a time that is not a 32-bit number.
std::optional<SecondStart> DecodeStart(std::string_view message);
std::string EncodeAnswer(const StartAnswer& answer);
std::optional<StartAnswer> DecodeAnswer(std::string_view message);

// Where the running copy shows its windows.
struct RunningDisplay {
    enum class Kind { X11, Wayland, Other };
    Kind Platform = Kind::Other;
    std::string Name; // the X display's name or the Wayland socket's path
};

// Whether a second start made on `start` is on the desktop where the running copy shows its
// windows: the same X server (whatever the screen), or the same Wayland socket. A platform that
// names no display (Other) takes every start as its own.
bool OnSameDesktop(const RunningDisplay& running, const Displays& start);

// The Wayland socket a client connects to, as the Wayland library finds it: WAYLAND_DISPLAY
// ("wayland-0" when unset) in the runtime folder, or WAYLAND_DISPLAY itself when it is a path.
// Empty when a relative name has no runtime folder to be in.
std::string WaylandSocket(const char* waylandDisplay, const char* runtimeFolder);

// The display as the running copy's user names it: the X display's name, or the Wayland
// display's (the socket's file name).
std::string DisplayLabel(const RunningDisplay& running);

// The time in a startup id that ends in "_TIME<number>", as launchers write them; 0 otherwise.
std::uint32_t StartupIdTime(std::string_view startupId);

// What a second start says on standard error when the running copy is on another display: one
// line, in Japanese as every text of the program.
std::string ElsewhereMessage(std::string_view display);

} // namespace mirtaz::ui
