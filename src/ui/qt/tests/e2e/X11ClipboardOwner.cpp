// A clipboard owner for the end-to-end test, in the ways real programs misbehave (or behave
// well in ways that Qt's own reader cannot follow). It owns CLIPBOARD, prints "ready", answers
// requests as its mode says, and runs until killed or its mode ends it. Each time it sends
// something it prints "sent" and the time in milliseconds since the epoch: its last sign of life.
//   silent               answers nothing at all
//   no-text              lists no text format: nothing to paste
//   list-then-silent     lists text formats, never sends the text
//   list-then-exit       lists text formats, then exits
//   refuse               lists text formats, refuses the text
//   other-property       lists text formats, writes the text into another property
//   wrong-type TEXT      lists text formats, sends TEXT as an INTEGER of format 32
//   many-targets N TEXT  lists N formats before UTF8_STRING, then sends TEXT
//   incr-die TEXT        starts an incremental transfer, sends one chunk, exits
//   incr-stall TEXT      starts an incremental transfer, sends one chunk, stops
//   incr-drip TEXT       an incremental transfer of one character a second
//   incr-big MB          spaces and "42", MB megabytes in 64 KiB chunks
//   incr-endless         announces a gigabyte, then sends 64 KiB chunks of spaces for ever
// And, for a paste under way, `cover X Y WIDTH HEIGHT`: covers that rectangle of the screen with
// a window of its own for 0.3 s, then prints "redrawn" when the middle of the rectangle was
// drawn again within 0.3 s, else "not redrawn"; `close WINDOW`: asks that window to close, as
// its close box does (WM_DELETE_WINDOW).
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xfixes.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

void SignOfLife() {
    using namespace std::chrono;
    std::printf("sent %lld\n",
                static_cast<long long>(
                    duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count()));
    std::fflush(stdout);
}

struct Owner {
    Display* display;
    Window window;
    Atom clipboard, targets, utf8, incr;
    std::string mode;
    std::string text;
    long listed = 0;

    // The incremental transfer under way.
    Window requestor = None;
    Atom property = None;
    std::size_t sent = 0;
    std::size_t chunk = 0;
    bool started = false;

    void Notify(const XSelectionRequestEvent& request, Atom property) {
        XEvent reply{};
        reply.xselection.type = SelectionNotify;
        reply.xselection.requestor = request.requestor;
        reply.xselection.selection = request.selection;
        reply.xselection.target = request.target;
        reply.xselection.property = property;
        reply.xselection.time = request.time;
        XSendEvent(display, request.requestor, False, NoEventMask, &reply);
        XFlush(display);
        SignOfLife();
    }

    void ListTargets(const XSelectionRequestEvent& request) {
        std::vector<Atom> list;
        for (long i = 0; i < listed; ++i) {
            list.push_back(static_cast<Atom>(0x100000 + i)); // names nobody interned
        }
        list.push_back(targets);
        if (mode != "no-text") {
            list.push_back(utf8);
            list.push_back(XA_STRING);
        }
        XChangeProperty(display, request.requestor, request.property, XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<unsigned char*>(list.data()),
                        static_cast<int>(list.size()));
        Notify(request, request.property);
    }

    void WriteChunk() {
        if (mode == "incr-endless") {
            text.assign(chunk, ' ');
            sent = 0;
        }
        const std::size_t size = std::min(chunk, text.size() - sent);
        XChangeProperty(display, requestor, property, utf8, 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(text.data() + sent),
                        static_cast<int>(size));
        XFlush(display);
        SignOfLife();
        sent += size;
        if (size == 0) {
            requestor = None; // the empty chunk ended the transfer
        }
    }

    void StartIncremental(const XSelectionRequestEvent& request) {
        requestor = request.requestor;
        property = request.property;
        XSelectInput(display, requestor, PropertyChangeMask);
        const long size = mode == "incr-endless" ? 1L << 30 : static_cast<long>(text.size());
        XChangeProperty(display, requestor, property, incr, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(&size), 1);
        Notify(request, property);
    }

    // The requestor deleted the property: it wants the next chunk.
    void Continue() {
        if (started && mode == "incr-stall") {
            return;
        }
        if (started && mode == "incr-die") {
            std::exit(0);
        }
        if (started && mode == "incr-drip") {
            std::this_thread::sleep_for(std::chrono::seconds(1));
        }
        started = true;
        WriteChunk();
    }

    void Answer(const XSelectionRequestEvent& request) {
        if (mode == "silent") {
            return;
        }
        if (request.target == targets) {
            ListTargets(request);
            if (mode == "list-then-exit") {
                XSync(display, False);
                std::exit(0);
            }
            return;
        }
        if (mode == "list-then-silent") {
            return;
        }
        if (mode == "refuse") {
            Notify(request, None);
        } else if (mode == "other-property") {
            const Atom elsewhere = XInternAtom(display, "ELSEWHERE", False);
            XChangeProperty(display, request.requestor, elsewhere, utf8, 8, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(text.data()),
                            static_cast<int>(text.size()));
            Notify(request, request.property);
        } else if (mode == "wrong-type") {
            const long number = std::atol(text.c_str());
            XChangeProperty(display, request.requestor, request.property, XA_INTEGER, 32,
                            PropModeReplace, reinterpret_cast<const unsigned char*>(&number), 1);
            Notify(request, request.property);
        } else if (mode.rfind("incr-", 0) == 0) {
            StartIncremental(request);
        } else {
            XChangeProperty(display, request.requestor, request.property, utf8, 8, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(text.data()),
                            static_cast<int>(text.size()));
            Notify(request, request.property);
        }
    }
};

int Cover(Display* display, int x, int y, int width, int height) {
    const unsigned long magenta = 0xFF00FF;
    XSetWindowAttributes attributes{};
    attributes.override_redirect = True;
    attributes.background_pixel = magenta;
    const Window cover =
        XCreateWindow(display, DefaultRootWindow(display), x, y, static_cast<unsigned>(width),
                      static_cast<unsigned>(height), 0, CopyFromParent, InputOutput, CopyFromParent,
                      CWOverrideRedirect | CWBackPixel, &attributes);
    XMapRaised(display, cover);
    XSync(display, False);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    XDestroyWindow(display, cover);
    XSync(display, False);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    XImage* image = XGetImage(display, DefaultRootWindow(display), x + width / 2, y + height / 2, 1,
                              1, AllPlanes, ZPixmap);
    if (image == nullptr) {
        return 2;
    }
    const unsigned long pixel = XGetPixel(image, 0, 0) & 0xFFFFFF;
    XDestroyImage(image);
    std::printf("%s\n", pixel == magenta ? "not redrawn" : "redrawn");
    return 0;
}

// Prints the size and a checksum of the pointer's picture where it is now, as the user sees it.
int Pointer(Display* display) {
    XFixesCursorImage* image = XFixesGetCursorImage(display);
    if (image == nullptr) {
        std::printf("none\n");
        return 1;
    }
    std::uint64_t sum = 1469598103934665603ULL;
    for (int i = 0; i < image->width * image->height; ++i) {
        sum = (sum ^ (image->pixels[i] & 0xFFFFFFFFUL)) * 1099511628211ULL;
    }
    std::printf("%dx%d-%016llx\n", image->width, image->height,
                static_cast<unsigned long long>(sum));
    XFree(image);
    return 0;
}

int Close(Display* display, Window window) {
    XEvent message{};
    message.xclient.type = ClientMessage;
    message.xclient.window = window;
    message.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    message.xclient.format = 32;
    message.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    message.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &message);
    XSync(display, False);
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: x11-clipboard-owner MODE [ARGUMENTS]\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "x11-clipboard-owner: no display\n");
        return 2;
    }
    if (std::strcmp(argv[1], "cover") == 0 && argc == 6) {
        return Cover(display, std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]),
                     std::atoi(argv[5]));
    }
    if (std::strcmp(argv[1], "pointer") == 0) {
        return Pointer(display);
    }
    if (std::strcmp(argv[1], "close") == 0 && argc == 3) {
        return Close(display, static_cast<Window>(std::strtoul(argv[2], nullptr, 0)));
    }
    Owner owner{display,
                XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0),
                XInternAtom(display, "CLIPBOARD", False),
                XInternAtom(display, "TARGETS", False),
                XInternAtom(display, "UTF8_STRING", False),
                XInternAtom(display, "INCR", False),
                argv[1],
                argc > 2 ? argv[argc - 1] : ""};
    if (owner.mode == "many-targets" && argc == 4) {
        owner.listed = std::atol(argv[2]);
    } else if (owner.mode == "incr-big") {
        owner.text = std::string(static_cast<std::size_t>(std::atol(argv[2])) << 20, ' ');
        owner.text.replace(owner.text.size() - 2, 2, "42");
    }
    owner.chunk = owner.mode == "incr-big" || owner.mode == "incr-endless" ? 65536
                  : owner.mode == "incr-drip"                              ? 1
                                              : (owner.text.size() + 1) / 2;

    XSetSelectionOwner(display, owner.clipboard, owner.window, CurrentTime);
    XSync(display, False);
    if (XGetSelectionOwner(display, owner.clipboard) != owner.window) {
        return 1;
    }
    std::printf("ready\n");
    std::fflush(stdout);
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == SelectionRequest) {
            owner.Answer(event.xselectionrequest);
        } else if (event.type == PropertyNotify && event.xproperty.window == owner.requestor &&
                   event.xproperty.atom == owner.property &&
                   event.xproperty.state == PropertyDelete) {
            owner.Continue();
        } else if (event.type == SelectionClear) {
            return 0;
        }
    }
}
