/*
 * Runs a small Wayland window that takes the keyboard focus and turns each line on standard input
 * into an xdg-activation token request. RunLauncher binds the globals through OnGlobal, creates a
 * surface whose white shared-memory buffer OnSurfaceConfigure attaches on each configure, and then
 * polls the display and standard input in one loop. The listeners share one Launcher through their
 * data pointer. OnEnter records the latest focus serial and prints "ready" the first time.
 * AskForToken sends that serial, the seat and the surface, and OnToken later prints the answer and
 * destroys the token object.
 */
#include "WaylandLauncher.h"

#include "xdg-activation-v1-client-protocol.h"
#include "xdg-shell-client-protocol.h"

#include <wayland-client.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <poll.h>
#include <sys/mman.h>
#include <unistd.h>

namespace {

// Buffer size in pixels: at 4 bytes per XRGB8888 pixel a row is 800 bytes and the buffer 80,000
// bytes.
constexpr int Width = 200;
constexpr int Height = 100;

// The state every listener reaches through its data pointer: the globals bound by OnGlobal, the
// one surface and its buffer, and the focus state that OnEnter writes and AskForToken reads.
struct Launcher {
    wl_compositor* compositor = nullptr;
    wl_shm* shm = nullptr;
    wl_seat* seat = nullptr;
    xdg_wm_base* shell = nullptr;
    xdg_activation_v1* activation = nullptr;
    wl_surface* surface = nullptr;
    wl_buffer* buffer = nullptr;
    // Set on the first keyboard enter so that "ready" is printed once; OnLeave never clears it.
    bool focused = false;
    // Zero until the first enter, and after that the serial of the most recent one.
    std::uint32_t focusSerial = 0;
};

// A token for what the user starts from the launcher, as a terminal asks for one.
void AskForToken(Launcher& launcher);

// Binds each wanted global at version 1, whatever version is advertised. Only the first seat is
// kept, while a repeated compositor, shm, shell or activation global replaces the earlier binding.
void OnGlobal(void* data, wl_registry* registry, std::uint32_t name, const char* interface,
              std::uint32_t) {
    auto* launcher = static_cast<Launcher*>(data);
    const auto bind = [&](const wl_interface& wanted) {
        return wl_registry_bind(registry, name, &wanted, 1);
    };
    if (std::strcmp(interface, wl_compositor_interface.name) == 0) {
        launcher->compositor = static_cast<wl_compositor*>(bind(wl_compositor_interface));
    } else if (std::strcmp(interface, wl_shm_interface.name) == 0) {
        launcher->shm = static_cast<wl_shm*>(bind(wl_shm_interface));
    } else if (std::strcmp(interface, wl_seat_interface.name) == 0 && launcher->seat == nullptr) {
        launcher->seat = static_cast<wl_seat*>(bind(wl_seat_interface));
    } else if (std::strcmp(interface, xdg_wm_base_interface.name) == 0) {
        launcher->shell = static_cast<xdg_wm_base*>(bind(xdg_wm_base_interface));
    } else if (std::strcmp(interface, xdg_activation_v1_interface.name) == 0) {
        launcher->activation = static_cast<xdg_activation_v1*>(bind(xdg_activation_v1_interface));
    }
}
// Removed globals are ignored, and the objects bound earlier stay in the Launcher.
void OnGlobalRemove(void*, wl_registry*, std::uint32_t) {}
const wl_registry_listener RegistryListener{OnGlobal, OnGlobalRemove};

// xdg-shell expects a pong carrying the ping's serial, or the compositor may treat the window as
// unresponsive.
void OnPing(void*, xdg_wm_base* shell, std::uint32_t serial) {
    xdg_wm_base_pong(shell, serial);
}
const xdg_wm_base_listener ShellListener{OnPing};

// A white buffer, enough for the compositor to map the window.
wl_buffer* WhiteBuffer(wl_shm* shm) {
    // Four bytes per pixel, so a row is 800 bytes.
    constexpr int stride = Width * 4;
    constexpr int size = stride * Height;
    // On failure this returns nullptr, and RunLauncher reports it and exits with 2.
    const int fd = memfd_create("launcher", MFD_CLOEXEC);
    if (fd < 0 || ftruncate(fd, size) != 0) {
        return nullptr;
    }
    // The mapping is only used to fill the pixels with 0xFF, which is white in XRGB. If mmap
    // fails, the file keeps the zero bytes ftruncate gave it and the buffer is still made.
    void* pixels = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    if (pixels != MAP_FAILED) {
        std::memset(pixels, 0xFF, size);
        munmap(pixels, size);
    }
    // Destroying the pool leaves the buffers made from it alive, so the pool and the descriptor
    // can go once the buffer exists.
    wl_shm_pool* pool = wl_shm_create_pool(shm, fd, size);
    wl_buffer* buffer =
        wl_shm_pool_create_buffer(pool, 0, Width, Height, stride, WL_SHM_FORMAT_XRGB8888);
    wl_shm_pool_destroy(pool);
    close(fd);
    return buffer;
}

// Each configure has to be acknowledged before the next commit. Attaching the buffer and
// committing is what maps the window, because the first commit in RunLauncher carried no buffer.
void OnSurfaceConfigure(void* data, xdg_surface* surface, std::uint32_t serial) {
    auto* launcher = static_cast<Launcher*>(data);
    xdg_surface_ack_configure(surface, serial);
    wl_surface_attach(launcher->surface, launcher->buffer, 0, 0);
    wl_surface_commit(launcher->surface);
}
const xdg_surface_listener SurfaceListener{OnSurfaceConfigure};

// The suggested size is ignored and the buffer stays 200 by 100. A close request is ignored too,
// so the window lasts until standard input ends. The two null entries are for events that a
// version-1 binding never receives.
void OnToplevelConfigure(void*, xdg_toplevel*, std::int32_t, std::int32_t, wl_array*) {}
void OnToplevelClose(void*, xdg_toplevel*) {}
const xdg_toplevel_listener ToplevelListener{OnToplevelConfigure, OnToplevelClose, nullptr,
                                             nullptr};

// The compositor answers each committed token once, so the object is destroyed as soon as its text
// is printed.
void OnToken(void*, xdg_activation_token_v1* token, const char* text) {
    std::printf("token %s\n", text);
    std::fflush(stdout);
    xdg_activation_token_v1_destroy(token);
}
const xdg_activation_token_v1_listener TokenListener{OnToken};

// The keymap is never used, but its descriptor is closed so that none leaks on each keymap event.
void OnKeymap(void*, wl_keyboard*, std::uint32_t, std::int32_t fd, std::uint32_t) {
    close(fd);
}
// The serial of the input that gave the window the focus, which a token is tied to.
void OnEnter(void* data, wl_keyboard*, std::uint32_t serial, wl_surface*, wl_array*) {
    auto* launcher = static_cast<Launcher*>(data);
    // Each enter overwrites the serial, so a token is tied to the most recent focus.
    launcher->focusSerial = serial;
    if (!launcher->focused) {
        launcher->focused = true;
        std::printf("ready\n");
        std::fflush(stdout);
    }
}
void OnLeave(void*, wl_keyboard*, std::uint32_t, wl_surface*) {}
void OnKey(void*, wl_keyboard*, std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t) {}
void OnModifiers(void*, wl_keyboard*, std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t,
                 std::uint32_t) {}
// The null entry is repeat_info, which a version-1 keyboard never sends.
const wl_keyboard_listener KeyboardListener{OnKeymap, OnEnter,     OnLeave,
                                            OnKey,    OnModifiers, nullptr};

// With no enter so far the serial is 0. The answer arrives later through OnToken in the dispatch
// loop, so each "token" line follows the input line that asked for it.
void AskForToken(Launcher& launcher) {
    xdg_activation_token_v1* token = xdg_activation_v1_get_activation_token(launcher.activation);
    xdg_activation_token_v1_add_listener(token, &TokenListener, nullptr);
    xdg_activation_token_v1_set_serial(token, launcher.focusSerial, launcher.seat);
    xdg_activation_token_v1_set_surface(token, launcher.surface);
    xdg_activation_token_v1_commit(token);
}

} // namespace

// Returns 2 when a global or the buffer is missing, 1 when polling or reading the display fails,
// and 0 once standard input ends.
int RunLauncher(wl_display* display, const char* title) {
    Launcher launcher;
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &RegistryListener, &launcher);
    // One roundtrip delivers every global announced so far, so the checks below see the whole
    // list.
    wl_display_roundtrip(display);
    if (launcher.compositor == nullptr || launcher.shm == nullptr || launcher.seat == nullptr ||
        launcher.shell == nullptr || launcher.activation == nullptr) {
        std::fprintf(stderr, "wayland-helper: no xdg-shell or no xdg-activation\n");
        return 2;
    }
    xdg_wm_base_add_listener(launcher.shell, &ShellListener, nullptr);
    launcher.buffer = WhiteBuffer(launcher.shm);
    if (launcher.buffer == nullptr) {
        std::fprintf(stderr, "wayland-helper: no shared memory for a buffer\n");
        return 2;
    }
    // The keyboard object is not stored; its listener, with the Launcher as data, is all that uses
    // it.
    wl_keyboard_add_listener(wl_seat_get_keyboard(launcher.seat), &KeyboardListener, &launcher);
    launcher.surface = wl_compositor_create_surface(launcher.compositor);
    xdg_surface* surface = xdg_wm_base_get_xdg_surface(launcher.shell, launcher.surface);
    xdg_surface_add_listener(surface, &SurfaceListener, &launcher);
    xdg_toplevel* toplevel = xdg_surface_get_toplevel(surface);
    xdg_toplevel_add_listener(toplevel, &ToplevelListener, nullptr);
    xdg_toplevel_set_title(toplevel, title);
    // A commit without a buffer asks for the first configure, and OnSurfaceConfigure answers it.
    wl_surface_commit(launcher.surface);
    // The Wayland connection and standard input, whichever has something.
    pollfd watched[] = {{wl_display_get_fd(display), POLLIN, 0}, {STDIN_FILENO, POLLIN, 0}};
    for (;;) {
        // prepare_read refuses while events are queued, so those are dispatched first.
        while (wl_display_prepare_read(display) != 0) {
            wl_display_dispatch_pending(display);
        }
        // Sends pending requests, such as a token request from the last pass, before the loop
        // blocks.
        wl_display_flush(display);
        // Waits with no timeout. Every prepare_read has to end in either read_events or
        // cancel_read, including on this error path.
        if (poll(watched, 2, -1) < 0) {
            wl_display_cancel_read(display);
            return 1;
        }
        if ((watched[0].revents & POLLIN) != 0) {
            if (wl_display_read_events(display) != 0) {
                return 1;
            }
        } else {
            wl_display_cancel_read(display);
        }
        wl_display_dispatch_pending(display);
        // POLLHUP is checked too, so a closed standard input reaches fgets, which returns null and
        // ends the launcher with 0.
        if ((watched[1].revents & (POLLIN | POLLHUP)) != 0) {
            char line[64];
            if (std::fgets(line, sizeof line, stdin) == nullptr) {
                return 0;
            }
            // The line's content is ignored; any line asks for one token.
            AskForToken(launcher);
        }
    }
}
