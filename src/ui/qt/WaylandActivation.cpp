/*
 * Asks the Wayland compositor, through xdg-activation, to bring a window to the front.
 * RequestWaylandActivation takes Qt's display and the window's surface. It builds an Activation
 * that binds the protocol's global on a private event queue. It then activates the surface with
 * the given token or, lacking one, with a token it requests for the surface.
 */
#include "WaylandActivation.h"

#include "xdg-activation-v1-client-protocol.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>

#include <wayland-client.h>

#include <cstdint>
#include <cstring>
#include <string>

namespace mirtaz::qt {

namespace {

void* Resource(const char* name) {
    return QGuiApplication::platformNativeInterface()->nativeResourceForIntegration(name);
}

// Filled by OnGlobal during the constructor's roundtrip: the bound activation global, and whether
// any seat was advertised.
struct Globals {
    xdg_activation_v1* activation = nullptr;
    bool seat = false;
};

void OnGlobal(void* data, wl_registry* registry, std::uint32_t name, const char* interface,
              std::uint32_t) {
    auto* globals = static_cast<Globals*>(data);
    // Binds version 1 of the activation global; a seat is only noted, because Qt's own seat is
    // used for the token's serial.
    if (std::strcmp(interface, xdg_activation_v1_interface.name) == 0) {
        globals->activation = static_cast<xdg_activation_v1*>(
            wl_registry_bind(registry, name, &xdg_activation_v1_interface, 1));
    } else if (std::strcmp(interface, wl_seat_interface.name) == 0) {
        globals->seat = true;
    }
}
void OnGlobalRemove(void*, wl_registry*, std::uint32_t) {}
const wl_registry_listener RegistryListener{OnGlobal, OnGlobalRemove};

// Copies the token the compositor sends into the string that OwnToken passes as listener data.
void OnToken(void* data, xdg_activation_token_v1*, const char* token) {
    *static_cast<std::string*>(data) = token;
}
const xdg_activation_token_v1_listener TokenListener{OnToken};

// The activation global and the token asked for it live on a queue of their own, so that waiting
// for the compositor's answers dispatches nothing of Qt's.
class Activation {
public:
    explicit Activation(wl_display* display)
        : display_(display), queue_(wl_display_create_queue(display)),
          wrapper_(static_cast<wl_display*>(wl_proxy_create_wrapper(display))) {
        // The wrapper carries the private queue, so the registry made from it, and the objects
        // bound through that registry, deliver their events there rather than on Qt's queue.
        wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(wrapper_), queue_);
        registry_ = wl_display_get_registry(wrapper_);
        wl_registry_add_listener(registry_, &RegistryListener, &globals_);
        // One roundtrip on the private queue delivers every advertised global to OnGlobal before
        // Offered or HasSeat is asked.
        wl_display_roundtrip_queue(display_, queue_);
    }
    ~Activation() {
        if (globals_.activation != nullptr) {
            xdg_activation_v1_destroy(globals_.activation);
        }
        wl_registry_destroy(registry_);
        wl_proxy_wrapper_destroy(wrapper_);
        wl_display_flush(display_);
        wl_event_queue_destroy(queue_);
    }
    Activation(const Activation&) = delete;
    Activation& operator=(const Activation&) = delete;

    bool Offered() const { return globals_.activation != nullptr; }
    // Qt has an input device (and its latest serial) only where the compositor has a seat.
    bool HasSeat() const { return globals_.seat; }

    // A token for `surface`, tied to the latest input the program had on `seat`; the compositor
    // answers a refusal with a token that activates nothing. Empty when it does not answer.
    std::string OwnToken(wl_surface* surface, wl_seat* seat, std::uint32_t serial) {
        std::string token;
        xdg_activation_token_v1* request =
            xdg_activation_v1_get_activation_token(globals_.activation);
        xdg_activation_token_v1_add_listener(request, &TokenListener, &token);
        if (seat != nullptr) {
            xdg_activation_token_v1_set_serial(request, serial, seat);
        }
        xdg_activation_token_v1_set_surface(request, surface);
        const QByteArray appId = QGuiApplication::desktopFileName().toUtf8();
        if (!appId.isEmpty()) {
            xdg_activation_token_v1_set_app_id(request, appId.constData());
        }
        xdg_activation_token_v1_commit(request);
        // The compositor answers the commit before the roundtrip's end.
        for (int round = 0; token.empty() && round < 2; ++round) {
            // At most two roundtrips; a failed roundtrip, with a negative result, ends the wait
            // with whatever token came, possibly none.
            if (wl_display_roundtrip_queue(display_, queue_) < 0) {
                break;
            }
        }
        // The request is destroyed whether or not a token came; the string already holds its own
        // copy.
        xdg_activation_token_v1_destroy(request);
        return token;
    }

    void Activate(const std::string& token, wl_surface* surface) {
        xdg_activation_v1_activate(globals_.activation, token.c_str(), surface);
        wl_display_flush(display_);
    }

private:
    wl_display* display_;
    wl_event_queue* queue_;
    wl_display* wrapper_;
    wl_registry* registry_ = nullptr;
    Globals globals_;
};

} // namespace

void RequestWaylandActivation(QWindow& window, const std::string& token) {
    auto* display = static_cast<wl_display*>(Resource("wl_display"));
    auto* surface = static_cast<wl_surface*>(
        QGuiApplication::platformNativeInterface()->nativeResourceForWindow("surface", &window));
    if (display == nullptr || surface == nullptr) {
        return;
    }
    Activation activation(display);
    // A compositor without xdg-activation leaves the window where it is.
    if (!activation.Offered()) {
        return;
    }
    std::string given = token;
    // With no given token the program asks for its own; the serial comes from Qt only when HasSeat
    // says a seat exists.
    if (given.empty()) {
        const bool seat = activation.HasSeat();
        given = activation.OwnToken(
            surface, seat ? static_cast<wl_seat*>(Resource("wl_seat")) : nullptr,
            seat ? static_cast<std::uint32_t>(reinterpret_cast<quintptr>(Resource("serial"))) : 0);
    }
    // An empty token, from a compositor that did not answer, activates nothing and is not sent.
    if (!given.empty()) {
        activation.Activate(given, surface);
    }
}

} // namespace mirtaz::qt
