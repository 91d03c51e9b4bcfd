// What the end-to-end test needs of the X server that xdotool cannot do: close a window as its
// close box does (WM_DELETE_WINDOW), lock Num Lock, own the clipboard without ever answering
// a request for it, as a program that hangs does, type as a tool that brings a keymap of its
// own does, read back what a part of a window shows, show another program's window, and hear the
// startup notification messages that a launcher hears.
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <bit>
#include <fstream>
#include <map>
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

// Another program's window: 400x300 at the screen's top-left corner, over where the program's
// window opens, taking the keyboard when given it. Says "ready" once mapped, then runs until
// killed.
int ShowWindow(Display* display, const char* title) {
    const Window window =
        XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 400, 300, 0, 0, 0xFFFFFF);
    XStoreName(display, window, title);
    XWMHints hints{};
    hints.flags = InputHint;
    hints.input = True;
    XSetWMHints(display, window, &hints);
    XSizeHints place{};
    place.flags = USPosition | USSize;
    place.width = 400;
    place.height = 300;
    XSetWMNormalHints(display, window, &place);
    XSelectInput(display, window, StructureNotifyMask);
    XMapWindow(display, window);
    for (XEvent event{}; XNextEvent(display, &event) == 0;) {
        if (event.type == MapNotify) {
            std::printf("ready\n");
            std::fflush(stdout);
        }
    }
    return 0;
}

// Prints each startup notification message sent to the root window ("remove: ID=..."), one a
// line, as a launcher that shows launch feedback receives them: in pieces of 20 bytes, kept apart
// by the sender's window, up to a NUL byte.
int PrintStartupMessages(Display* display) {
    const Atom begin = XInternAtom(display, "_NET_STARTUP_INFO_BEGIN", False);
    const Atom more = XInternAtom(display, "_NET_STARTUP_INFO", False);
    XSelectInput(display, DefaultRootWindow(display), PropertyChangeMask);
    XSync(display, False);
    std::printf("ready\n");
    std::fflush(stdout);
    std::map<Window, std::string> pending;
    for (XEvent event{}; XNextEvent(display, &event) == 0;) {
        if (event.type != ClientMessage || event.xclient.format != 8 ||
            (event.xclient.message_type != begin && event.xclient.message_type != more)) {
            continue;
        }
        std::string& message = pending[event.xclient.window];
        if (event.xclient.message_type == begin) {
            message.clear();
        }
        const char* piece = event.xclient.data.b;
        const std::size_t length = strnlen(piece, 20);
        message.append(piece, length);
        if (length < 20) {
            std::printf("%s\n", message.c_str());
            std::fflush(stdout);
            pending.erase(event.xclient.window);
        }
    }
    return 0;
}

// One colour channel of `pixel`, 0 to 255, whatever the visual's depth.
char Channel(unsigned long pixel, unsigned long mask) {
    if (mask == 0) {
        return 0;
    }
    const int shift = std::countr_zero(mask);
    return static_cast<char>(((pixel & mask) >> shift) * 255 / (mask >> shift));
}

// Writes what the rectangle of `window` shows as a binary PPM file: two grabs of the same
// rectangle compare equal when the window showed the same thing.
int Grab(Display* display, Window window, int x, int y, unsigned width, unsigned height,
         const char* file) {
    XImage* image = XGetImage(display, window, x, y, width, height, AllPlanes, ZPixmap);
    if (image == nullptr) {
        return 1;
    }
    std::ofstream out(file, std::ios::binary);
    out << "P6\n" << width << ' ' << height << "\n255\n";
    for (unsigned row = 0; row < height; ++row) {
        for (unsigned column = 0; column < width; ++column) {
            const unsigned long pixel =
                XGetPixel(image, static_cast<int>(column), static_cast<int>(row));
            const char rgb[] = {Channel(pixel, image->red_mask), Channel(pixel, image->green_mask),
                                Channel(pixel, image->blue_mask)};
            out.write(rgb, sizeof rgb);
        }
    }
    XDestroyImage(image);
    return out ? 0 : 1;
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
    } else if (argc == 3 && std::strcmp(argv[1], "window") == 0) {
        result = ShowWindow(display, argv[2]);
    } else if (argc == 2 && std::strcmp(argv[1], "startup-messages") == 0) {
        result = PrintStartupMessages(display);
    } else if (argc == 8 && std::strcmp(argv[1], "grab") == 0) {
        result =
            Grab(display, static_cast<Window>(std::strtoul(argv[2], nullptr, 0)),
                 std::atoi(argv[3]), std::atoi(argv[4]), static_cast<unsigned>(std::atoi(argv[5])),
                 static_cast<unsigned>(std::atoi(argv[6])), argv[7]);
    } else {
        std::fprintf(stderr, "usage: x11-helper close WINDOW | numlock | hold-clipboard | "
                             "type-own-keymap TEXT | window TITLE | startup-messages | "
                             "grab WINDOW X Y WIDTH HEIGHT FILE.ppm\n");
    }
    XSync(display, False);
    XCloseDisplay(display);
    return result;
}
