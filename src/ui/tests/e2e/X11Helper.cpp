// What the end-to-end test needs of the X server that xdotool cannot do: close a window as its
// close box does (WM_DELETE_WINDOW), lock Num Lock, and own the clipboard without ever answering
// a request for it, as a program that hangs does.
#include <X11/XKBlib.h>
#include <X11/Xlib.h>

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
    } else {
        std::fprintf(stderr, "usage: x11-helper close WINDOW | numlock | hold-clipboard\n");
    }
    XSync(display, False);
    XCloseDisplay(display);
    return result;
}
