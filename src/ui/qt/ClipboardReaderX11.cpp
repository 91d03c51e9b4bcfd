// The X11 selection protocol (ICCCM), spoken on Qt's own connection, so that the clipboard read
// is that of the display the program's windows are on. The requestor window is the reader's:
// Qt hands it that window's events through a native event filter while the reader waits in a
// loop of its own (ClipboardWait), and Qt's own reader, which cannot tell an owner that did not
// answer from an empty clipboard, is not asked.
#include "ClipboardReader.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QClipboard>
#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>

#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace mirtaz::qt {

namespace {

// How long an owner may be silent before it counts as not delivering.
constexpr int PatienceMs = 1500;

struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};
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

// The window that asks the owner for the selection, and the owner's answers to it.
class Requestor final : public QAbstractNativeEventFilter {
public:
    Requestor(xcb_connection_t* c, ClipboardWait& wait) : c_(c), wait_(wait) {}
    ~Requestor() override {
        QCoreApplication::instance()->removeNativeEventFilter(this);
        if (window_ != XCB_NONE) {
            xcb_destroy_window(c_, window_);
            xcb_flush(c_);
        }
    }
    Requestor(const Requestor&) = delete;
    Requestor& operator=(const Requestor&) = delete;

    // Interns the names and creates the window; false when the server is unusable.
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
        QCoreApplication::instance()->installNativeEventFilter(this);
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
        const std::optional<xcb_generic_event_t> event = Next([this](const xcb_generic_event_t& e) {
            if ((e.response_type & 0x7F) != XCB_SELECTION_NOTIFY) {
                return false;
            }
            const auto& notify = reinterpret_cast<const xcb_selection_notify_event_t&>(e);
            return notify.selection == Atom(Clipboard);
        });
        if (!event) {
            return Answer::Silent;
        }
        const auto& notify = reinterpret_cast<const xcb_selection_notify_event_t&>(*event);
        return notify.property == XCB_NONE ? Answer::Refused : Answer::Converted;
    }

    // The destination property's first `longs` 32-bit units (none: its type and size alone),
    // deleted after when `remove`; the deletion also asks an incremental owner for its next chunk.
    PropertyReply Property(std::uint32_t longs, bool remove) {
        return PropertyReply(
            xcb_get_property_reply(c_,
                                   xcb_get_property(c_, remove ? 1 : 0, window_, Atom(Destination),
                                                    XCB_GET_PROPERTY_TYPE_ANY, 0, longs),
                                   nullptr));
    }

    // Waits for the owner's next chunk of an incremental transfer.
    bool NextChunk() {
        return Next([this](const xcb_generic_event_t& e) {
                   if ((e.response_type & 0x7F) != XCB_PROPERTY_NOTIFY) {
                       return false;
                   }
                   const auto& notify = reinterpret_cast<const xcb_property_notify_event_t&>(e);
                   return notify.atom == Atom(Destination) &&
                          notify.state == XCB_PROPERTY_NEW_VALUE;
               })
            .has_value();
    }

    // Every event for the window is the reader's; the others are Qt's.
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        if (eventType != "xcb_generic_event_t") {
            return false;
        }
        const auto& event = *static_cast<const xcb_generic_event_t*>(message);
        xcb_window_t window = XCB_NONE;
        switch (event.response_type & 0x7F) {
        case XCB_SELECTION_NOTIFY:
            window = reinterpret_cast<const xcb_selection_notify_event_t&>(event).requestor;
            break;
        case XCB_PROPERTY_NOTIFY:
            window = reinterpret_cast<const xcb_property_notify_event_t&>(event).window;
            break;
        default:
            return false;
        }
        if (window != window_) {
            return false;
        }
        arrived_.push_back(event);
        if (waiting_ != nullptr && wanted_ && wanted_(event)) {
            waiting_->quit();
        }
        return true;
    }

private:
    using Wanted = std::function<bool(const xcb_generic_event_t&)>;

    // The next event for the window that `wanted` accepts, the others before it dropped; none
    // when the owner stays silent for PatienceMs, or the user cancels the read. Meanwhile the
    // program's events run, input included.
    std::optional<xcb_generic_event_t> Next(const Wanted& wanted) {
        if (std::optional<xcb_generic_event_t> event = Arrived(wanted)) {
            return event;
        }
        if (xcb_connection_has_error(c_) != 0) {
            return std::nullopt;
        }
        QEventLoop loop;
        QTimer patience;
        patience.setSingleShot(true);
        QObject::connect(&patience, &QTimer::timeout, &loop, &QEventLoop::quit);
        patience.start(PatienceMs);
        wanted_ = wanted;
        waiting_ = &loop;
        wait_.Run(loop);
        waiting_ = nullptr;
        wanted_ = nullptr;
        return Arrived(wanted);
    }

    std::optional<xcb_generic_event_t> Arrived(const Wanted& wanted) {
        while (!arrived_.empty()) {
            const xcb_generic_event_t event = arrived_.front();
            arrived_.pop_front();
            if (wanted(event)) {
                return event;
            }
        }
        return std::nullopt;
    }

    xcb_connection_t* c_;
    ClipboardWait& wait_;
    std::array<xcb_atom_t, NameCount> atoms_{};
    xcb_window_t window_ = XCB_NONE;
    std::deque<xcb_generic_event_t> arrived_;
    Wanted wanted_;
    QEventLoop* waiting_ = nullptr;
};

// Where a converted property's bytes go: first the size the owner announced (for an incremental
// transfer, at least that much follows), then each piece. False refuses the transfer.
class Sink {
public:
    virtual ~Sink() = default;
    virtual bool Expect(std::size_t bytes) = 0;
    virtual bool Take(const char* data, std::size_t length) = 0;
};

// The owner's list of formats.
class AtomList final : public Sink {
public:
    bool Expect(std::size_t bytes) override { return bytes <= MaxTextBytes; }
    bool Take(const char* data, std::size_t length) override {
        if (bytes_.size() + length > MaxTextBytes) {
            return false;
        }
        bytes_.append(data, length);
        return true;
    }
    std::vector<xcb_atom_t> Atoms() const {
        std::vector<xcb_atom_t> atoms(bytes_.size() / sizeof(xcb_atom_t));
        std::memcpy(atoms.data(), bytes_.data(), atoms.size() * sizeof(xcb_atom_t));
        return atoms;
    }

private:
    std::string bytes_;
};

// The text, decoded as it arrives into the one buffer it is pasted from, reserved at the size
// the owner announced: a hundred megabytes are never held twice.
class TextSink final : public Sink {
public:
    explicit TextSink(QStringConverter::Encoding encoding) : decoder_(encoding) {}

    bool Expect(std::size_t bytes) override {
        if (bytes > MaxTextBytes) {
            return false;
        }
        // A UTF-8 or Latin-1 byte gives at most one UTF-16 unit; a little more for the decoder.
        text_.reserve(bytes + 16);
        return true;
    }
    bool Take(const char* data, std::size_t length) override {
        received_ += length;
        if (received_ > MaxTextBytes) {
            return false;
        }
        const std::size_t before = text_.size();
        const std::size_t needed =
            before +
            static_cast<std::size_t>(decoder_.requiredSpace(static_cast<qsizetype>(length)));
        if (needed > text_.capacity()) {
            // An owner that announced less than it sends.
            text_.reserve(std::max(needed, text_.capacity() + text_.capacity() / 2));
        }
        text_.resize(needed);
        auto* start = reinterpret_cast<QChar*>(text_.data());
        const QChar* end = decoder_.appendToBuffer(
            start + before, QByteArrayView(data, static_cast<qsizetype>(length)));
        text_.resize(static_cast<std::size_t>(end - start));
        return true;
    }
    std::u16string Text() && { return std::move(text_); }

private:
    QStringDecoder decoder_;
    std::u16string text_;
    std::size_t received_ = 0;
};

// What a converted property must be: its type among `types`, and its format.
struct Expected {
    std::array<xcb_atom_t, 2> types;
    std::uint8_t format;
};

bool Typed(const xcb_get_property_reply_t& reply, const Expected& expected) {
    return reply.type != XCB_ATOM_NONE &&
           (reply.type == expected.types[0] || reply.type == expected.types[1]) &&
           reply.format == expected.format && reply.bytes_after == 0;
}

bool Pass(const xcb_get_property_reply_t& reply, Sink& sink) {
    return sink.Take(static_cast<const char*>(xcb_get_property_value(&reply)),
                     static_cast<std::size_t>(xcb_get_property_value_length(&reply)));
}

// Reads the converted property into `sink`, incrementally when the owner sends it so; false when
// the owner sent something other than `expected`, fell silent half-way or sent more than
// MaxTextBytes, when the sink refused, or when the user cancelled.
bool Receive(Requestor& x, const Expected& expected, Sink& sink) {
    // The type and size first: a text too large is refused before it is read.
    const PropertyReply head = x.Property(0, false);
    if (!head) {
        return false;
    }
    if (head->type != x.Atom(Incr)) {
        if (head->bytes_after > MaxTextBytes || !sink.Expect(head->bytes_after)) {
            return false;
        }
        const PropertyReply whole = x.Property((head->bytes_after + 3) / 4, true);
        return whole && Typed(*whole, expected) && Pass(*whole, sink);
    }
    // Incremental: the owner announces at least how much follows, then writes one chunk per
    // deletion of the property, and an empty one at the end. Deleting the announcement starts it.
    const PropertyReply announcement = x.Property(1, true);
    if (!announcement || announcement->format != 32 ||
        xcb_get_property_value_length(announcement.get()) < 4) {
        return false;
    }
    std::uint32_t announced = 0;
    std::memcpy(&announced, xcb_get_property_value(announcement.get()), sizeof announced);
    if (!sink.Expect(announced)) {
        return false;
    }
    for (;;) {
        if (!x.NextChunk()) {
            return false;
        }
        const PropertyReply chunk = x.Property(MaxTextBytes / 4, true);
        if (!chunk) {
            return false;
        }
        if (xcb_get_property_value_length(chunk.get()) == 0) {
            return true;
        }
        if (!Typed(*chunk, expected) || !Pass(*chunk, sink)) {
            return false;
        }
    }
}

// The first text format among the owner's, or none.
xcb_atom_t ChooseTarget(const Requestor& x, const std::vector<xcb_atom_t>& listed) {
    for (Name name : TextTargets) {
        if (std::find(listed.begin(), listed.end(), x.Atom(name)) != listed.end()) {
            return x.Atom(name);
        }
    }
    return XCB_ATOM_NONE;
}

// Why a read that got no text ended.
ClipboardText Undelivered(const ClipboardWait& wait) {
    return {wait.Cancelled() ? ClipboardText::Result::Cancelled
                             : ClipboardText::Result::NotDelivered,
            {}};
}

} // namespace

ClipboardText ReadX11ClipboardText(ClipboardWait& wait) {
    // The program's own copy is answered by Qt without a round trip through the server.
    if (QGuiApplication::clipboard()->ownsClipboard()) {
        return ReadQtClipboardText();
    }
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->connection() == nullptr) {
        return Undelivered(wait);
    }
    Requestor x(x11->connection(), wait);
    if (!x.Open()) {
        return Undelivered(wait);
    }
    if (!x.HasOwner()) {
        return {};
    }
    xcb_atom_t target = x.Atom(Utf8String);
    switch (x.Convert(x.Atom(Targets))) {
    case Requestor::Answer::Silent:
        return Undelivered(wait);
    case Requestor::Answer::Refused:
        // An owner that does not list its formats may still convert to the common one.
        break;
    case Requestor::Answer::Converted: {
        AtomList targets;
        if (!Receive(x, {{XCB_ATOM_ATOM, x.Atom(Targets)}, 32}, targets)) {
            return Undelivered(wait);
        }
        target = ChooseTarget(x, targets.Atoms());
        if (target == XCB_ATOM_NONE) {
            return {};
        }
    }
    }
    if (x.Convert(target) != Requestor::Answer::Converted) {
        return Undelivered(wait);
    }
    // UTF8_STRING is the type that most owners give every UTF-8 text.
    const bool latin1 = target == x.Atom(String);
    const xcb_atom_t alsoText = latin1 ? target : x.Atom(Utf8String);
    TextSink text(latin1 ? QStringConverter::Latin1 : QStringConverter::Utf8);
    if (!Receive(x, {{target, alsoText}, 8}, text)) {
        return Undelivered(wait);
    }
    return {ClipboardText::Result::Text, std::move(text).Text()};
}

} // namespace mirtaz::qt
