// What the end-to-end test needs of the X server that xdotool cannot do: close a window as its
// close box does (WM_DELETE_WINDOW), lock Num Lock, own the clipboard without ever answering
// a request for it, as a program that hangs does, and type as a tool that brings a keymap of its
// own does.
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <string>
#include <vector>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace {

int CloseWindow(Display* display, Window window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    return 0;
}

int LockNumLock(Display* display) {
    const unsigned int mask = XkbKeysymToModifiers(display, XStringToKeysym("Num_Lock"));
    return XkbLockModifiers(display, XkbUseCoreKbd, mask, mask) ? 0 : 1;
}

// Takes the CLIPBOARD selection, says "ready" and then sleeps until killed, never reading the
// requests that arrive for it.
int HoldClipboard(Display* display) {
    const Window window =
        XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
    const Atom clipboard = XInternAtom(display, "CLIPBOARD", False);
    XSetSelectionOwner(display, clipboard, window, CurrentTime);
    XSync(display, False);
    if (XGetSelectionOwner(display, clipboard) != window) {
        return 1;
    }
    std::printf("ready\n");
    std::fflush(stdout);
    for (;;) {
        pause();
    }
}

// Types `text` as on-screen keyboards and remote desktops do: its characters are put on the
// first key codes (8 + evdev 1, 2, ...: the Esc, 1, 2... keys of a real keyboard), pressed there,
// and the server's mapping of those codes is restored afterwards.
int TypeWithOwnKeymap(Display* display, const std::string& text) {
    constexpr int FirstCode = 9;
    std::string characters;
    for (char c : text) {
        if (characters.find(c) == std::string::npos) {
            characters += c;
        }
    }
    const int count = static_cast<int>(characters.size());
    int perCode = 0;
    KeySym* saved = XGetKeyboardMapping(display, FirstCode, count, &perCode);
    if (saved == nullptr || perCode < 2) {
        return 1;
    }
    std::vector<KeySym> own(static_cast<std::size_t>(count * perCode), NoSymbol);
    for (int i = 0; i < count; ++i) {
        // Latin-1 characters are their own key symbols.
        const auto symbol = static_cast<KeySym>(static_cast<unsigned char>(characters[i]));
        own[static_cast<std::size_t>(i * perCode)] = symbol;
        own[static_cast<std::size_t>(i * perCode + 1)] = symbol;
    }
    XChangeKeyboardMapping(display, FirstCode, perCode, own.data(), count);
    XSync(display, False);
    usleep(300000);
    for (char c : text) {
        const auto code = static_cast<unsigned>(FirstCode + characters.find(c));
        XTestFakeKeyEvent(display, code, True, 0);
        XTestFakeKeyEvent(display, code, False, 0);
        XSync(display, False);
        usleep(50000);
    }
    usleep(300000);
    XChangeKeyboardMapping(display, FirstCode, perCode, saved, count);
    XFree(saved);
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "x11-helper: no display\n");
        return 2;
    }
    int result = 2;
    if (argc == 3 && std::strcmp(argv[1], "close") == 0) {
        result = CloseWindow(display, static_cast<Window>(std::strtoul(argv[2], nullptr, 0)));
    } else if (argc == 2 && std::strcmp(argv[1], "numlock") == 0) {
        result = LockNumLock(display);
    } else if (argc == 2 && std::strcmp(argv[1], "hold-clipboard") == 0) {
        result = HoldClipboard(display);
    } else if (argc == 3 && std::strcmp(argv[1], "type-own-keymap") == 0) {
        result = TypeWithOwnKeymap(display, argv[2]);
    } else {
        std::fprintf(stderr, "usage: x11-helper close WINDOW | numlock | hold-clipboard | "
                             "type-own-keymap TEXT\n");
    }
    XSync(display, False);
    XCloseDisplay(display);
    return result;
}
