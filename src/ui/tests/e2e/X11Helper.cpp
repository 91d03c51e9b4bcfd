// What the end-to-end test needs of the X server that xdotool cannot do: close a window as its
// close box does (WM_DELETE_WINDOW), and lock Num Lock.
#include <X11/XKBlib.h>
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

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
    } else {
        std::fprintf(stderr, "usage: x11-helper close WINDOW | numlock\n");
    }
    XSync(display, False);
    XCloseDisplay(display);
    return result;
}
