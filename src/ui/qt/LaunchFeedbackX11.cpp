/*
 * Sends the X11 startup-notification message that ends a launch: it reaches the X connection and
 * the window's screen root through Qt's native interfaces, interns the two message-type atoms,
 * builds the "remove: ID=…" text with the id quoted where needed, and sends it to the root window
 * as a run of 8-bit client messages. When there is no X connection, no screen, no root window or
 * no atom, nothing is sent.
 */
#include "LaunchFeedback.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <qpa/qplatformnativeinterface.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace mirtaz::qt {

namespace {

// Interns the atom, creating it when the server has none yet (only_if_exists is 0), and waits for
// the reply; xcb allocates the reply with malloc, so std::free releases it. A failed request gives
// XCB_ATOM_NONE, which makes EndLaunchFeedback send nothing.
xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(
            c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// A value of the message, quoted when it holds a blank, a quote or a backslash.
std::string Value(std::string_view text) {
    // Values without those characters pass unchanged; the id a"b becomes "a\"b", the quote escaped
    // and the whole wrapped in quotes.
    if (text.find_first_of(" \"\\") == std::string_view::npos) {
        return std::string(text);
    }
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
        }
        quoted += c;
    }
    return quoted + '"';
}

} // namespace

void EndLaunchFeedback(QWidget& window, std::string_view startupId) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    QScreen* screen = window.screen();
    xcb_connection_t* c = x11 != nullptr ? x11->connection() : nullptr;
    if (c == nullptr || screen == nullptr) {
        return;
    }
    const auto root = static_cast<xcb_window_t>(reinterpret_cast<quintptr>(
        QGuiApplication::platformNativeInterface()->nativeResourceForScreen("rootwindow", screen)));
    const xcb_atom_t begin = Atom(c, "_NET_STARTUP_INFO_BEGIN");
    const xcb_atom_t more = Atom(c, "_NET_STARTUP_INFO");
    if (root == XCB_WINDOW_NONE || begin == XCB_ATOM_NONE || more == XCB_ATOM_NONE) {
        return;
    }
    // In pieces of 20 bytes, the first under its own type, ending with a NUL byte; the window
    // tells the receivers whose pieces belong together.
    const std::string message = "remove: ID=" + Value(startupId);
    // The extra byte is c_str's terminating NUL. A 40-character message gives length 41 and three
    // events carrying 20, 20 and 1 bytes; the zeroed event pads the last piece.
    const std::size_t length = message.size() + 1;
    for (std::size_t sent = 0; sent < length; sent += 20) {
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 8;
        event.window = static_cast<xcb_window_t>(window.winId());
        event.type = sent == 0 ? begin : more;
        std::memcpy(event.data.data8, message.c_str() + sent,
                    std::min<std::size_t>(20, length - sent));
        xcb_send_event(c, 0, root, XCB_EVENT_MASK_PROPERTY_CHANGE,
                       reinterpret_cast<const char*>(&event));
    }
    // xcb only buffers the sent events until a flush.
    xcb_flush(c);
}

} // namespace mirtaz::qt
