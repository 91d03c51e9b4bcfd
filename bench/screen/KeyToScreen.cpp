// Key to screen as a user feels it: key presses sent through XTest to the calculator's window,
// each timed from the press until the display label's area of the window is repainted (XDamage).
// The keys cycle 1, 2, 3, Esc so that every press changes the display. Prints the median and
// the 99th percentile. Usage: bench_key_to_screen PRESSES PROGRAM   (DISPLAY names the X server)
#include "X11Launch.h"

#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/keysym.h>

#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

namespace {

using namespace mirtaz::bench;

// The display label's band of the window: below the menu bar, above the keypad (pixels).
constexpr int DisplayTop = 18;
constexpr int DisplayBottom = 52;

// Drops every event that has arrived, after a pause long enough for a repaint to finish.
void Settle(Display* display) {
    std::this_thread::sleep_for(std::chrono::milliseconds(15));
    XSync(display, False);
    while (XPending(display) > 0) {
        XEvent event;
        XNextEvent(display, &event);
    }
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: bench_key_to_screen PRESSES PROGRAM\n");
        return 2;
    }
    const int presses = std::atoi(argv[1]);
    Display* display = XOpenDisplay(nullptr);
    int damageEvent = 0;
    int damageError = 0;
    int major = 0;
    int minor = 0;
    int xtestEvent = 0;
    if (display == nullptr || !XDamageQueryExtension(display, &damageEvent, &damageError) ||
        !XTestQueryExtension(display, &xtestEvent, &damageError, &major, &minor)) {
        std::fprintf(stderr, "bench_key_to_screen: no X display with DAMAGE and XTEST\n");
        return 1;
    }
    WatchRoot(display);
    const auto launched = LaunchAndWaitForMap(display, argv[2], {}, std::chrono::seconds(20));
    if (!launched) {
        std::fprintf(stderr, "bench_key_to_screen: %s mapped no window\n", argv[2]);
        return 1;
    }
    const Window window = launched->MainWindow;
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    XSetInputFocus(display, window, RevertToParent, CurrentTime);
    XDamageCreate(display, window, XDamageReportRawRectangles);
    Settle(display);

    const KeyCode cycle[] = {XKeysymToKeycode(display, XK_1), XKeysymToKeycode(display, XK_2),
                             XKeysymToKeycode(display, XK_3), XKeysymToKeycode(display, XK_Escape)};
    std::vector<double> milliseconds;
    int missed = 0;
    for (int i = 0; i < presses; ++i) {
        const KeyCode key = cycle[i % 4];
        const auto start = Clock::now();
        XTestFakeKeyEvent(display, key, True, CurrentTime);
        XFlush(display);
        const auto deadline = start + std::chrono::seconds(1);
        XEvent event;
        bool repainted = false;
        while (!repainted && NextEvent(display, event, deadline)) {
            if (event.type == damageEvent + XDamageNotify) {
                const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
                repainted = damage.area.y < DisplayBottom &&
                            damage.area.y + damage.area.height > DisplayTop;
            }
        }
        if (repainted) {
            milliseconds.push_back(
                std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        } else {
            ++missed;
        }
        XTestFakeKeyEvent(display, key, False, CurrentTime);
        XFlush(display);
        Settle(display);
    }
    Stop(launched->Pid);
    std::printf("key to screen, %d presses through XTest to the display's repaint (XDamage)\n",
                presses);
    std::printf("  median %.2f ms, 99th percentile %.2f ms, %d presses without a repaint\n",
                Median(milliseconds), Percentile(milliseconds, 0.99), missed);
    XCloseDisplay(display);
    return missed == 0 ? 0 : 1;
}
