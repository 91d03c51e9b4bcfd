// The X11 selection protocol (ICCCM), spoken on a connection of the reader's own: Qt's
// connection hands every event to Qt, and Qt's own reader cannot tell an owner that did not
// answer from an empty clipboard.
#include "ClipboardReader.h"

#include <QClipboard>
#include <QEventLoop>
#include <QGuiApplication>
#include <QSocketNotifier>
#include <QTimer>

#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace mirtaz::qt {

namespace {

// How long an owner may be silent before it counts as not delivering.
constexpr int PatienceMs = 1500;
// A text beyond this is not read into a calculator display.
constexpr std::size_t MaxTextBytes = 256u << 20;

struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};
using Event = std::unique_ptr<xcb_generic_event_t, FreeDeleter>;
using PropertyReply = std::unique_ptr<xcb_get_property_reply_t, FreeDeleter>;

enum Name : std::size_t {
    Clipboard,
    Targets,
    Incr,
    Utf8String,
    Utf8Plain,
    String,
    Plain,
    Destination,
    NameCount
};
constexpr std::array<const char*, NameCount> Names = {
    "CLIPBOARD", "TARGETS",    "INCR",        "UTF8_STRING", "text/plain;charset=utf-8",
    "STRING",    "text/plain", "MIRTAZ_PASTE"};
// The text formats, most wanted first; STRING alone is Latin-1.
constexpr std::array<Name, 4> TextTargets = {Utf8String, Utf8Plain, String, Plain};

class Connection {
public:
    Connection() : c_(xcb_connect(nullptr, nullptr)) {}
    ~Connection() { xcb_disconnect(c_); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Interns the names and creates the requestor window; false when the server is unusable.
    bool Open() {
        if (xcb_connection_has_error(c_) != 0) {
            return false;
        }
        std::array<xcb_intern_atom_cookie_t, NameCount> cookies{};
        for (std::size_t i = 0; i < NameCount; ++i) {
            cookies[i] =
                xcb_intern_atom(c_, 0, static_cast<std::uint16_t>(std::strlen(Names[i])), Names[i]);
        }
        bool interned = true;
        for (std::size_t i = 0; i < NameCount; ++i) {
            std::unique_ptr<xcb_intern_atom_reply_t, FreeDeleter> reply(
                xcb_intern_atom_reply(c_, cookies[i], nullptr));
            interned = interned && reply != nullptr;
            atoms_[i] = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
        }
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c_)).data;
        if (!interned || screen == nullptr) {
            return false;
        }
        window_ = xcb_generate_id(c_);
        const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(c_, XCB_COPY_FROM_PARENT, window_, screen->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK,
                          &events);
        return xcb_flush(c_) > 0;
    }

    xcb_atom_t Atom(Name name) const { return atoms_[name]; }

    bool HasOwner() {
        std::unique_ptr<xcb_get_selection_owner_reply_t, FreeDeleter> reply(
            xcb_get_selection_owner_reply(c_, xcb_get_selection_owner(c_, Atom(Clipboard)),
                                          nullptr));
        return reply != nullptr && reply->owner != XCB_NONE;
    }

    enum class Answer { Converted, Refused, Silent };

    // Asks the owner for the selection as `target`; the answer lies in the destination property
    // when it converted.
    Answer Convert(xcb_atom_t target) {
        xcb_convert_selection(c_, window_, Atom(Clipboard), target, Atom(Destination),
                              XCB_CURRENT_TIME);
        xcb_flush(c_);
        const Event event = Next([&](const xcb_generic_event_t& e) {
            if ((e.response_type & 0x7F) != XCB_SELECTION_NOTIFY) {
                return false;
            }
            const auto& notify = reinterpret_cast<const xcb_selection_notify_event_t&>(e);
            return notify.requestor == window_ && notify.selection == Atom(Clipboard);
        });
        if (!event) {
            return Answer::Silent;
        }
        const auto& notify = reinterpret_cast<const xcb_selection_notify_event_t&>(*event);
        return notify.property == XCB_NONE ? Answer::Refused : Answer::Converted;
    }

    // Reads and deletes the destination property; the deletion also asks an incremental owner
    // for its next chunk.
    PropertyReply Take() {
        return PropertyReply(xcb_get_property_reply(
            c_,
            xcb_get_property(c_, 1, window_, Atom(Destination), XCB_GET_PROPERTY_TYPE_ANY, 0,
                             static_cast<std::uint32_t>(MaxTextBytes / 4 + 1)),
            nullptr));
    }

    // Waits for the owner's next chunk of an incremental transfer.
    bool NextChunk() {
        return Next([&](const xcb_generic_event_t& e) {
                   if ((e.response_type & 0x7F) != XCB_PROPERTY_NOTIFY) {
                       return false;
                   }
                   const auto& notify = reinterpret_cast<const xcb_property_notify_event_t&>(e);
                   return notify.window == window_ && notify.atom == Atom(Destination) &&
                          notify.state == XCB_PROPERTY_NEW_VALUE;
               }) != nullptr;
    }

private:
    // The next event that `wanted` accepts, or none after PatienceMs without one. Meanwhile the
    // program's own events run, user input excepted: its windows repaint, and no key or click
    // acts on a calculator that is half-way through a paste.
    Event Next(const std::function<bool(const xcb_generic_event_t&)>& wanted) {
        Event found;
        const auto drain = [&](bool queuedOnly) {
            while (xcb_generic_event_t* e =
                       queuedOnly ? xcb_poll_for_queued_event(c_) : xcb_poll_for_event(c_)) {
                Event event(e);
                if (wanted(*event)) {
                    found = std::move(event);
                    return true;
                }
            }
            return false;
        };
        if (drain(true) || drain(false) || xcb_connection_has_error(c_) != 0) {
            return found;
        }
        QEventLoop loop;
        QSocketNotifier readable(xcb_get_file_descriptor(c_), QSocketNotifier::Read);
        QObject::connect(&readable, &QSocketNotifier::activated, &loop, [&] {
            if (drain(false) || xcb_connection_has_error(c_) != 0) {
                loop.quit();
            }
        });
        QTimer::singleShot(PatienceMs, &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
        return found;
    }

    xcb_connection_t* c_;
    std::array<xcb_atom_t, NameCount> atoms_{};
    xcb_window_t window_ = XCB_NONE;
};

// What a converted property must be: its type among `types`, and its format.
struct Expected {
    std::array<xcb_atom_t, 2> types;
    std::uint8_t format;
};

bool Append(const PropertyReply& chunk, const Expected& expected, std::string& bytes) {
    const bool typed = chunk->type != XCB_ATOM_NONE &&
                       (chunk->type == expected.types[0] || chunk->type == expected.types[1]);
    if (!typed || chunk->format != expected.format || chunk->bytes_after != 0) {
        return false;
    }
    const int length = xcb_get_property_value_length(chunk.get());
    if (bytes.size() + static_cast<std::size_t>(length) > MaxTextBytes) {
        return false;
    }
    bytes.append(static_cast<const char*>(xcb_get_property_value(chunk.get())),
                 static_cast<std::size_t>(length));
    return true;
}

// The converted property's bytes, read incrementally when the owner sends it so; nullopt when
// it sent something other than `expected` or fell silent half-way.
std::optional<std::string> Receive(Connection& x, const Expected& expected) {
    PropertyReply reply = x.Take();
    std::string bytes;
    if (!reply) {
        return std::nullopt;
    }
    if (reply->type != x.Atom(Incr)) {
        return Append(reply, expected, bytes) ? std::optional(std::move(bytes)) : std::nullopt;
    }
    // Incremental: the owner writes one chunk per deletion, and an empty one at the end.
    for (;;) {
        if (!x.NextChunk() || !(reply = x.Take())) {
            return std::nullopt;
        }
        if (xcb_get_property_value_length(reply.get()) == 0) {
            return bytes;
        }
        if (!Append(reply, expected, bytes)) {
            return std::nullopt;
        }
    }
}

// The first text format among the owner's `targets`, or none.
xcb_atom_t ChooseTarget(const Connection& x, const std::string& targets) {
    std::vector<xcb_atom_t> listed(targets.size() / sizeof(xcb_atom_t));
    std::memcpy(listed.data(), targets.data(), listed.size() * sizeof(xcb_atom_t));
    for (Name name : TextTargets) {
        if (std::find(listed.begin(), listed.end(), x.Atom(name)) != listed.end()) {
            return x.Atom(name);
        }
    }
    return XCB_ATOM_NONE;
}

ClipboardText Undelivered() {
    return {ClipboardText::Result::NotDelivered, {}};
}

} // namespace

ClipboardText ReadX11ClipboardText() {
    // The program's own copy is answered by Qt without a round trip through the server.
    if (QGuiApplication::clipboard()->ownsClipboard()) {
        return ReadQtClipboardText();
    }
    Connection x;
    if (!x.Open()) {
        return Undelivered();
    }
    if (!x.HasOwner()) {
        return {};
    }
    xcb_atom_t target = x.Atom(Utf8String);
    switch (x.Convert(x.Atom(Targets))) {
    case Connection::Answer::Silent:
        return Undelivered();
    case Connection::Answer::Refused:
        // An owner that does not list its formats may still convert to the common one.
        break;
    case Connection::Answer::Converted: {
        const std::optional<std::string> targets =
            Receive(x, {{XCB_ATOM_ATOM, x.Atom(Targets)}, 32});
        if (!targets) {
            return Undelivered();
        }
        target = ChooseTarget(x, *targets);
        if (target == XCB_ATOM_NONE) {
            return {};
        }
    }
    }
    if (x.Convert(target) != Connection::Answer::Converted) {
        return Undelivered();
    }
    // UTF8_STRING is the type that most owners give every UTF-8 text.
    const xcb_atom_t alsoText = target == x.Atom(String) ? target : x.Atom(Utf8String);
    const std::optional<std::string> bytes = Receive(x, {{target, alsoText}, 8});
    if (!bytes) {
        return Undelivered();
    }
    return {ClipboardText::Result::Text,
            DecodedText(*bytes, target == x.Atom(String) ? QStringConverter::Latin1
                                                         : QStringConverter::Utf8)};
}

} // namespace mirtaz::qt
