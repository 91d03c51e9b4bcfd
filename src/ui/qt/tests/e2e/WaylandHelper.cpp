// What the Wayland end-to-end tests need of the compositor that the stock tools cannot do: a
// keyboard that types keys by their evdev code under a real layout's keymap (wtype brings a
// keymap of its own), a clipboard owner whose text is never written, as a program that hangs,
// and on KWin, which offers no virtual keyboard, keys and clicks through its fake input.
#include "fake-input-client-protocol.h"
#include "virtual-keyboard-unstable-v1-client-protocol.h"
#include "wlr-data-control-unstable-v1-client-protocol.h"

#include <wayland-client.h>
#include <xkbcommon/xkbcommon.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <sys/mman.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

struct Globals {
    wl_seat* seat = nullptr;
    zwp_virtual_keyboard_manager_v1* keyboards = nullptr;
    zwlr_data_control_manager_v1* dataControl = nullptr;
    org_kde_kwin_fake_input* fakeInput = nullptr;
};

void OnGlobal(void* data, wl_registry* registry, std::uint32_t name, const char* interface,
              std::uint32_t version) {
    auto* globals = static_cast<Globals*>(data);
    if (std::strcmp(interface, wl_seat_interface.name) == 0 && globals->seat == nullptr) {
        globals->seat =
            static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
    } else if (std::strcmp(interface, zwp_virtual_keyboard_manager_v1_interface.name) == 0) {
        globals->keyboards = static_cast<zwp_virtual_keyboard_manager_v1*>(
            wl_registry_bind(registry, name, &zwp_virtual_keyboard_manager_v1_interface, 1));
    } else if (std::strcmp(interface, zwlr_data_control_manager_v1_interface.name) == 0 &&
               version >= 1) {
        globals->dataControl = static_cast<zwlr_data_control_manager_v1*>(
            wl_registry_bind(registry, name, &zwlr_data_control_manager_v1_interface, 1));
    } else if (std::strcmp(interface, org_kde_kwin_fake_input_interface.name) == 0 &&
               version >= 4) {
        globals->fakeInput = static_cast<org_kde_kwin_fake_input*>(
            wl_registry_bind(registry, name, &org_kde_kwin_fake_input_interface, 4));
    }
}

void OnGlobalRemove(void*, wl_registry*, std::uint32_t) {}

const wl_registry_listener RegistryListener{OnGlobal, OnGlobalRemove};

std::uint32_t Milliseconds() {
    using namespace std::chrono;
    return static_cast<std::uint32_t>(
        duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

constexpr std::uint32_t LeftShift = 42;
constexpr std::uint32_t LeftCtrl = 29;

// "shift+13", "ctrl+47" or "2": a key by its evdev code, with a held modifier; `send(code, down)`
// presses or releases one key.
template <typename Send> void PressAndRelease(const std::string& chord, Send send) {
    std::vector<std::uint32_t> held;
    std::string rest = chord;
    for (const auto& [prefix, code] : {std::pair{"shift+", LeftShift}, {"ctrl+", LeftCtrl}}) {
        if (rest.rfind(prefix, 0) == 0) {
            held.push_back(code);
            rest.erase(0, std::strlen(prefix));
        }
    }
    const auto key = static_cast<std::uint32_t>(std::strtoul(rest.c_str(), nullptr, 10));
    for (std::uint32_t modifier : held) {
        send(modifier, true);
    }
    send(key, true);
    send(key, false);
    for (auto it = held.rbegin(); it != held.rend(); ++it) {
        send(*it, false);
    }
}

class Keyboard {
public:
    Keyboard(wl_display* display, const Globals& globals, const char* layout) : display_(display) {
        context_ = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
        const xkb_rule_names names{"evdev", "pc105", layout, "", ""};
        keymap_ = xkb_keymap_new_from_names(context_, &names, XKB_KEYMAP_COMPILE_NO_FLAGS);
        if (keymap_ == nullptr) {
            return;
        }
        state_ = xkb_state_new(keymap_);
        keyboard_ = zwp_virtual_keyboard_manager_v1_create_virtual_keyboard(globals.keyboards,
                                                                            globals.seat);
        char* text = xkb_keymap_get_as_string(keymap_, XKB_KEYMAP_FORMAT_TEXT_V1);
        const std::size_t size = std::strlen(text) + 1;
        const int fd = memfd_create("keymap", MFD_CLOEXEC);
        if (fd >= 0 && write(fd, text, size) == static_cast<ssize_t>(size)) {
            zwp_virtual_keyboard_v1_keymap(keyboard_, WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1, fd,
                                           static_cast<std::uint32_t>(size));
            ready_ = true;
        }
        if (fd >= 0) {
            close(fd);
        }
        std::free(text);
        wl_display_roundtrip(display_);
    }
    ~Keyboard() {
        if (keyboard_ != nullptr) {
            zwp_virtual_keyboard_v1_destroy(keyboard_);
            wl_display_roundtrip(display_);
        }
        xkb_state_unref(state_);
        xkb_keymap_unref(keymap_);
        xkb_context_unref(context_);
    }
    bool Ready() const { return ready_; }

    void Type(const std::string& chord) {
        PressAndRelease(chord, [this](auto key, bool down) { Send(key, down); });
    }

private:
    void Send(std::uint32_t key, bool down) {
        zwp_virtual_keyboard_v1_key(keyboard_, Milliseconds(), key,
                                    down ? WL_KEYBOARD_KEY_STATE_PRESSED
                                         : WL_KEYBOARD_KEY_STATE_RELEASED);
        xkb_state_update_key(state_, key + 8, down ? XKB_KEY_DOWN : XKB_KEY_UP);
        zwp_virtual_keyboard_v1_modifiers(
            keyboard_, xkb_state_serialize_mods(state_, XKB_STATE_MODS_DEPRESSED),
            xkb_state_serialize_mods(state_, XKB_STATE_MODS_LATCHED),
            xkb_state_serialize_mods(state_, XKB_STATE_MODS_LOCKED),
            xkb_state_serialize_layout(state_, XKB_STATE_LAYOUT_EFFECTIVE));
        wl_display_roundtrip(display_);
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
    }

    wl_display* display_;
    xkb_context* context_ = nullptr;
    xkb_keymap* keymap_ = nullptr;
    xkb_state* state_ = nullptr;
    zwp_virtual_keyboard_v1* keyboard_ = nullptr;
    bool ready_ = false;
};

// One keyboard for the whole run, as a real one: a keyboard that comes and goes makes the
// compositor move the keyboard focus away and back each time. Each line of standard input is a
// list of chords; "ok" answers it once typed.
int TypeLines(wl_display* display, const Globals& globals, const char* layout) {
    if (globals.keyboards == nullptr || globals.seat == nullptr) {
        std::fprintf(stderr, "wayland-helper: no virtual keyboard manager\n");
        return 2;
    }
    Keyboard keyboard(display, globals, layout);
    if (!keyboard.Ready()) {
        std::fprintf(stderr, "wayland-helper: no keymap for layout %s\n", layout);
        return 2;
    }
    std::printf("ready\n");
    std::fflush(stdout);
    char line[4096];
    while (std::fgets(line, sizeof line, stdin) != nullptr) {
        for (char* chord = std::strtok(line, " \t\n"); chord != nullptr;
             chord = std::strtok(nullptr, " \t\n")) {
            keyboard.Type(chord);
        }
        std::printf("ok\n");
        std::fflush(stdout);
    }
    return 0;
}

// KWin's fake input, for the whole run. Each line of standard input is "keys CHORD...",
// "click X Y" or "double-click X Y" (a place on the screen, the left button); "ok" answers it
// once done.
int FakeInputLines(wl_display* display, const Globals& globals) {
    if (globals.fakeInput == nullptr) {
        std::fprintf(stderr, "wayland-helper: no fake input (KWin offers it only to a program "
                             "whose desktop entry asks for it)\n");
        return 2;
    }
    org_kde_kwin_fake_input* input = globals.fakeInput;
    org_kde_kwin_fake_input_authenticate(input, "Mirtaz end-to-end test", "types and clicks");
    const auto settle = [display] {
        wl_display_roundtrip(display);
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
    };
    settle();
    std::printf("ready\n");
    std::fflush(stdout);
    constexpr std::uint32_t LeftButton = 0x110; // BTN_LEFT
    char line[4096];
    while (std::fgets(line, sizeof line, stdin) != nullptr) {
        std::istringstream words(line);
        std::string command;
        words >> command;
        if (command == "keys") {
            for (std::string chord; words >> chord;) {
                PressAndRelease(chord, [&](std::uint32_t key, bool down) {
                    org_kde_kwin_fake_input_keyboard_key(input, key, down ? 1 : 0);
                    settle();
                });
            }
        } else if (command == "click" || command == "double-click") {
            double x = 0;
            double y = 0;
            words >> x >> y;
            org_kde_kwin_fake_input_pointer_motion_absolute(input, wl_fixed_from_double(x),
                                                            wl_fixed_from_double(y));
            settle();
            for (int click = command == "click" ? 1 : 2; click > 0; --click) {
                org_kde_kwin_fake_input_button(input, LeftButton, WL_POINTER_BUTTON_STATE_PRESSED);
                settle();
                org_kde_kwin_fake_input_button(input, LeftButton, WL_POINTER_BUTTON_STATE_RELEASED);
                settle();
            }
        }
        std::printf("ok\n");
        std::fflush(stdout);
    }
    return 0;
}

// The transfers asked for, their write ends kept open and never written.
std::vector<int> heldTransfers;

void OnSend(void*, zwlr_data_control_source_v1*, const char*, std::int32_t fd) {
    heldTransfers.push_back(fd);
}
void OnCancelled(void*, zwlr_data_control_source_v1*) {
    std::exit(0);
}
const zwlr_data_control_source_v1_listener SourceListener{OnSend, OnCancelled};

int HoldClipboard(wl_display* display, const Globals& globals) {
    if (globals.dataControl == nullptr || globals.seat == nullptr) {
        std::fprintf(stderr, "wayland-helper: no data control manager\n");
        return 2;
    }
    zwlr_data_control_source_v1* source =
        zwlr_data_control_manager_v1_create_data_source(globals.dataControl);
    zwlr_data_control_source_v1_add_listener(source, &SourceListener, nullptr);
    for (const char* type : {"text/plain;charset=utf-8", "text/plain", "UTF8_STRING"}) {
        zwlr_data_control_source_v1_offer(source, type);
    }
    zwlr_data_control_device_v1* device =
        zwlr_data_control_manager_v1_get_data_device(globals.dataControl, globals.seat);
    zwlr_data_control_device_v1_set_selection(device, source);
    wl_display_roundtrip(display);
    std::printf("ready\n");
    std::fflush(stdout);
    while (wl_display_dispatch(display) >= 0) {
    }
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    wl_display* display = wl_display_connect(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "wayland-helper: no Wayland display\n");
        return 2;
    }
    Globals globals;
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &RegistryListener, &globals);
    wl_display_roundtrip(display);

    int result = 2;
    if (argc == 3 && std::strcmp(argv[1], "keyboard") == 0) {
        result = TypeLines(display, globals, argv[2]);
    } else if (argc == 2 && std::strcmp(argv[1], "hold-clipboard") == 0) {
        result = HoldClipboard(display, globals);
    } else if (argc == 2 && std::strcmp(argv[1], "fake-input") == 0) {
        result = FakeInputLines(display, globals);
    } else {
        std::fprintf(stderr,
                     "usage: wayland-helper keyboard LAYOUT | hold-clipboard | fake-input\n"
                     "  keyboard: lines of [shift+|ctrl+]EVDEV-CODE... on standard input\n"
                     "  fake-input: lines of keys CHORD... | click X Y | double-click X Y\n");
    }
    wl_display_disconnect(display);
    return result;
}
