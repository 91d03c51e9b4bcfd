/*
 * Asks the X server directly whether anyone owns the CLIPBOARD selection, using Qt's native X11
 * connection. The answer is empty without that connection, when a request fails, or when built
 * without XCB.
 */
#include "ui/ClipboardOwner.h"

#include <QGuiApplication>

#if defined(MIRTAZ_HAVE_XCB) && QT_CONFIG(xcb)
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#endif

namespace mirtaz::ui {

std::optional<bool> X11ClipboardHasOwner() {
#if defined(MIRTAZ_HAVE_XCB) && QT_CONFIG(xcb)
    const auto* x11 =
        qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    // Non-X11 platforms give no connection here.
    if (connection == nullptr) {
        return std::nullopt;
    }
    constexpr const char* Name = "CLIPBOARD";
    // Only_if_exists is 1, so the atom is looked up and never created.
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
        connection,
        xcb_intern_atom(connection, 1, static_cast<std::uint16_t>(std::strlen(Name)), Name),
        nullptr);
    if (atom == nullptr) {
        return std::nullopt;
    }
    xcb_get_selection_owner_reply_t* owner = xcb_get_selection_owner_reply(
        connection, xcb_get_selection_owner(connection, atom->atom), nullptr);
    // XCB replies are allocated for the caller, who frees each one once read.
    std::free(atom);
    if (owner == nullptr) {
        return std::nullopt;
    }
    // XCB_NONE means no client holds the selection.
    const bool owned = owner->owner != XCB_NONE;
    std::free(owner);
    return owned;
#else
    return std::nullopt;
#endif
}

} // namespace mirtaz::ui
