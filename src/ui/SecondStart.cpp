/*
 * Builds and reads the line-based messages that a second start sends to the running copy and the
 * answer it gets back, and decides whether that start came from the running copy's desktop.
 * EncodeStart and EncodeAnswer write a kind line and then name-value fields through AddField,
 * which drops any value it could not read back. DecodeStart and DecodeAnswer parse messages
 * through Fields, which rejects the whole message when it is oversized, unterminated, duplicated
 * or malformed. OnSameDesktop compares X display names after X11Server reduces them, or Wayland
 * socket paths after lexical normalization.
 */
#include "ui/SecondStart.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <vector>

namespace mirtaz::ui {

namespace {

// A message is a first line naming its kind, then one "name value" line a field, each ended by a
// line feed. Values are texts without control characters; a field without a value is left out.
constexpr std::string_view StartKind = "mirtaz-start";
// The shown answer is the whole message; only the elsewhere answer carries a field.
constexpr std::string_view ShownAnswer = "shown";
constexpr std::string_view ElsewhereAnswer = "elsewhere";

// Tab, CR and LF count as control characters too, so no value can split a line, while bytes from
// 0x80 up (UTF-8) pass.
bool Printable(std::string_view text) {
    return std::none_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7F;
    });
}

// Longer than any display name, socket path or token; with it, every message fits the bound.
constexpr std::size_t MaxValue = 512;

// Fields splits each line at its first space, so a name must hold none while a value may.
void AddField(std::string& message, std::string_view name, std::string_view value) {
    // A value that could not be read back is not sent at all.
    if (!value.empty() && value.size() <= MaxValue && Printable(value)) {
        message.append(name).append(" ").append(value).append("\n");
    }
}

struct Field {
    std::string_view Name;
    std::string_view Value;
};

// The kind and the fields of a message; nothing when it is not one.
std::optional<std::vector<Field>> Fields(std::string_view message, std::string_view kind) {
    // Once the message is known to end in a line feed, every find below succeeds and no line is
    // left unterminated; an empty message fails here.
    if (message.size() > MaxStartMessage || !message.ends_with('\n')) {
        return std::nullopt;
    }
    std::vector<Field> fields;
    bool first = true;
    while (!message.empty()) {
        const std::size_t end = message.find('\n');
        const std::string_view line = message.substr(0, end);
        // Drops the line together with its line feed.
        message.remove_prefix(end + 1);
        if (!Printable(line)) {
            return std::nullopt;
        }
        if (first) {
            if (line != kind) {
                return std::nullopt;
            }
            first = false;
            continue;
        }
        const std::size_t space = line.find(' ');
        // Rejects an empty name, a line without a space and an empty value: "x11 " fails, while
        // "x11 :0" gives name "x11" and value ":0".
        if (space == 0 || space == std::string_view::npos || space + 1 == line.size()) {
            return std::nullopt;
        }
        const Field field{line.substr(0, space), line.substr(space + 1)};
        // A repeated name makes the whole message invalid, not just the later field.
        if (std::any_of(fields.begin(), fields.end(),
                        [&field](const Field& f) { return f.Name == field.Name; })) {
            return std::nullopt;
        }
        fields.push_back(field);
    }
    if (first) {
        return std::nullopt;
    }
    return fields;
}

std::optional<std::uint32_t> Number(std::string_view text) {
    std::uint32_t value = 0;
    // Only the whole text as decimal digits within 32 bits passes: "123x" and "4294967296" both
    // give nothing.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty() ||
        text.front() == '+' || text.front() == '-') {
        return std::nullopt;
    }
    return value;
}

// "host:number" of an X display's name, the screen left out and a local socket's host ("unix",
// or none) written as none; a name of another form stays as it is.
std::string X11Server(std::string_view name) {
    // The last colon splits host from number, and a path-like name stays whole. For example ":0.0"
    // gives ":0", "unix:1" gives ":1" and "tcp/box:2.1" gives "box:2".
    const std::size_t colon = name.rfind(':');
    if (colon == std::string_view::npos || name.starts_with('/')) {
        return std::string(name);
    }
    std::string_view host = name.substr(0, colon);
    std::string_view number = name.substr(colon + 1);
    number = number.substr(0, number.find('.'));
    if (const std::size_t slash = host.find('/'); slash != std::string_view::npos) {
        const std::string_view protocol = host.substr(0, slash);
        host = protocol == "unix" ? std::string_view() : host.substr(slash + 1);
    }
    if (host == "unix") {
        host = {};
    }
    return std::string(host) + ":" + std::string(number);
}

} // namespace

std::string EncodeStart(const SecondStart& start) {
    std::string message(StartKind);
    message += '\n';
    AddField(message, "x11", start.On.X11);
    AddField(message, "wayland", start.On.Wayland);
    AddField(message, "activation-token", start.ActivationToken);
    AddField(message, "startup-id", start.StartupId);
    // A zero time is not sent, so the decoder then sees no x11-time field.
    if (start.X11Time != 0) {
        AddField(message, "x11-time", std::to_string(start.X11Time));
    }
    return message;
}

std::optional<SecondStart> DecodeStart(std::string_view message) {
    const auto fields = Fields(message, StartKind);
    if (!fields) {
        return std::nullopt;
    }
    SecondStart start;
    for (const Field& field : *fields) {
        if (field.Name == "x11") {
            start.On.X11 = field.Value;
        } else if (field.Name == "wayland") {
            start.On.Wayland = field.Value;
        } else if (field.Name == "activation-token") {
            start.ActivationToken = field.Value;
        } else if (field.Name == "startup-id") {
            start.StartupId = field.Value;
        } else if (field.Name == "x11-time") {
            // A malformed time rejects the whole message, unlike a name that is not known.
            const auto time = Number(field.Value);
            if (!time) {
                return std::nullopt;
            }
            start.X11Time = *time;
        }
        // A name this copy does not know is a later version's: left unread.
    }
    return start;
}

std::string EncodeAnswer(const StartAnswer& answer) {
    if (answer.Shown) {
        return std::string(ShownAnswer) + '\n';
    }
    std::string message(ElsewhereAnswer);
    message += '\n';
    AddField(message, "display", answer.Elsewhere);
    return message;
}

std::optional<StartAnswer> DecodeAnswer(std::string_view message) {
    // Anything but this exact text is parsed as an elsewhere answer.
    if (message == std::string(ShownAnswer) + '\n') {
        return StartAnswer{true, {}};
    }
    const auto fields = Fields(message, ElsewhereAnswer);
    if (!fields) {
        return std::nullopt;
    }
    StartAnswer answer;
    for (const Field& field : *fields) {
        if (field.Name == "display") {
            answer.Elsewhere = field.Value;
        }
    }
    return answer;
}

// For X11 or Wayland, a start without a display of that kind is never on the same desktop; for any
// other platform there is nothing to compare and the start counts as the same.
bool OnSameDesktop(const RunningDisplay& running, const Displays& start) {
    switch (running.Platform) {
    case RunningDisplay::Kind::X11:
        return !start.X11.empty() && X11Server(start.X11) == X11Server(running.Name);
    case RunningDisplay::Kind::Wayland:
        return !start.Wayland.empty() && std::filesystem::path(start.Wayland).lexically_normal() ==
                                             std::filesystem::path(running.Name).lexically_normal();
    case RunningDisplay::Kind::Other:
        break;
    }
    return true;
}

// An unset or empty display name falls back to "wayland-0", and an absolute name is used as it
// stands. A relative name is joined to the runtime folder, for example "/run/user/1000" and
// "wayland-1" give "/run/user/1000/wayland-1"; without that folder the result is empty.
std::string WaylandSocket(const char* waylandDisplay, const char* runtimeFolder) {
    const std::string_view name =
        waylandDisplay != nullptr && waylandDisplay[0] != '\0' ? waylandDisplay : "wayland-0";
    if (name.starts_with('/')) {
        return std::string(name);
    }
    if (runtimeFolder == nullptr || runtimeFolder[0] == '\0') {
        return {};
    }
    std::string socket(runtimeFolder);
    if (!socket.ends_with('/')) {
        socket += '/';
    }
    return socket.append(name);
}

std::string DisplayLabel(const RunningDisplay& running) {
    if (running.Platform == RunningDisplay::Kind::Wayland) {
        // A Wayland socket is labelled by its file name alone.
        return std::filesystem::path(running.Name).filename().string();
    }
    return running.Name;
}

// The digits after the last "_TIME" are the time, so "abc_TIME1234" gives 1234; a missing mark or
// bad digits give 0.
std::uint32_t StartupIdTime(std::string_view startupId) {
    constexpr std::string_view Mark = "_TIME";
    const std::size_t at = startupId.rfind(Mark);
    if (at == std::string_view::npos) {
        return 0;
    }
    return Number(startupId.substr(at + Mark.size())).value_or(0);
}

std::string ElsewhereMessage(std::string_view display) {
    return "mirtaz: すでに別のディスプレイ（" + std::string(display) + "）で起動しています。\n";
}

} // namespace mirtaz::ui
