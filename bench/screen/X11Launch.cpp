/*
 * Launches a program under X and times it: until its first top-level window is mapped, or until
 * damage reports cover that window whole. It also reads the program's CPU time and resident memory
 * from /proc, stops it, and supplies the median and percentile helpers. Callers must call
 * WatchRoot first, because both launch functions learn about new windows only through root-window
 * CreateNotify and MapNotify events. Every wait reads events through NextEvent against a single
 * deadline. For each window created during a launch, a Coverage region collects its damage
 * rectangles until the main window's rectangle lies entirely inside that region.
 */
#include "X11Launch.h"

#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <fstream>
#include <map>
#include <poll.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace mirtaz::bench {

void WatchRoot(Display* display) {
    // SubstructureNotify on the root delivers CreateNotify and MapNotify for the top-level windows
    // of every client; the sync makes the selection take effect before any launch.
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);
}

bool NextEvent(Display* display, XEvent& event, Clock::time_point deadline) {
    // When nothing is queued, the loop polls the connection until data arrives or the time left
    // runs out, then checks again; once less than 1 ms remains, the count truncates to 0 and the
    // function gives up.
    while (XPending(display) == 0) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) {
            return false;
        }
        pollfd fd{ConnectionNumber(display), POLLIN, 0};
        poll(&fd, 1, static_cast<int>(left.count()));
    }
    XNextEvent(display, &event);
    return true;
}

namespace {

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// A window the program destroys before the launcher asks about it is no fault of the launch.
int IgnoreError(Display*, XErrorEvent*) {
    // An Xlib error handler that returns 0 makes the error be ignored, instead of the default
    // handler ending the process.
    return 0;
}

pid_t Start(Display* display, const std::string& program,
            const std::vector<std::string>& arguments) {
    // Events left over from an earlier launch do not count.
    XSync(display, True);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    // execv needs a null-terminated array; the program path doubles as argv[0].
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        execv(program.c_str(), argv.data());
        // Reached only if exec fails; _exit with 127 ends the child without running the parent's
        // copied destructors or flushing its stdio buffers.
        _exit(127);
    }
    return pid;
}

// The drawn parts of one window, until they cover all of it.
class Coverage {
public:
    Coverage() : drawn_(XCreateRegion()) {}
    ~Coverage() { XDestroyRegion(drawn_); }
    Coverage(const Coverage&) = delete;
    Coverage& operator=(const Coverage&) = delete;

    // Each damage rectangle is merged into the region, so repeated or overlapping repaints count
    // once.
    void Add(XRectangle area) { XUnionRectWithRegion(&area, drawn_, drawn_); }
    bool Covers(unsigned width, unsigned height) const {
        // RectangleIn only when the whole window rectangle lies within the union; for example,
        // damage of 264x20 at y=0 and 264x151 at y=20 together cover a 264x171 window.
        return XRectInRegion(drawn_, 0, 0, width, height) == RectangleIn;
    }

private:
    Region drawn_;
};

} // namespace

std::optional<Launched> LaunchAndWaitForMap(Display* display, const std::string& program,
                                            const std::vector<std::string>& arguments,
                                            std::chrono::milliseconds timeout) {
    const auto start = Clock::now();
    const pid_t pid = Start(display, program, arguments);
    if (pid < 0) {
        return std::nullopt;
    }
    const auto deadline = start + timeout;
    XEvent event;
    while (NextEvent(display, event, deadline)) {
        // Override-redirect windows such as menus and tooltips are skipped, so the first ordinary
        // top-level window mapped is taken as the main window.
        if (event.type == MapNotify && !event.xmap.override_redirect) {
            const double milliseconds = MillisecondsSince(start);
            return Launched{pid, event.xmap.window, milliseconds, MainThreadCpuMilliseconds(pid)};
        }
    }
    Stop(pid);
    return std::nullopt;
}

std::optional<Launched> LaunchAndWaitForFirstFrame(Display* display, int damageEventBase,
                                                   const std::string& program,
                                                   std::chrono::milliseconds timeout) {
    const auto previousHandler = XSetErrorHandler(IgnoreError);
    const auto start = Clock::now();
    const pid_t pid = Start(display, program, {});
    if (pid < 0) {
        XSetErrorHandler(previousHandler);
        return std::nullopt;
    }
    const auto deadline = start + timeout;
    std::map<Window, Coverage> drawn;
    std::optional<Launched> launched;
    unsigned width = 0;
    unsigned height = 0;
    XEvent event;
    while (NextEvent(display, event, deadline)) {
        if (event.type == CreateNotify && !event.xcreatewindow.override_redirect) {
            // Damage tracking starts at creation, before mapping, so paints done before or right
            // at the map are not missed; try_emplace keeps any coverage already collected if a
            // window id is reported again.
            XDamageCreate(display, event.xcreatewindow.window, XDamageReportRawRectangles);
            drawn.try_emplace(event.xcreatewindow.window);
            XFlush(display);
        } else if (event.type == MapNotify && !event.xmap.override_redirect && !launched) {
            const double milliseconds = MillisecondsSince(start);
            launched =
                Launched{pid, event.xmap.window, milliseconds, MainThreadCpuMilliseconds(pid)};
            XWindowAttributes attributes{};
            // If the window has been destroyed already, the ignoring handler leaves the attributes
            // at zero, and the width > 0 test below then stops coverage from ever counting as
            // complete.
            XGetWindowAttributes(display, launched->MainWindow, &attributes);
            width = static_cast<unsigned>(attributes.width);
            height = static_cast<unsigned>(attributes.height);
        } else if (event.type == damageEventBase + XDamageNotify) {
            const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
            const auto window = drawn.find(damage.drawable);
            if (window == drawn.end()) {
                // Damage from windows not created during this launch is ignored.
                continue;
            }
            window->second.Add(damage.area);
            // Rectangles damaged before the map have already been added, so they count toward the
            // first whole frame.
            if (launched && damage.drawable == launched->MainWindow && width > 0 &&
                window->second.Covers(width, height)) {
                launched->MillisecondsToFirstFrame = MillisecondsSince(start);
                launched->CpuMillisecondsToFirstFrame = MainThreadCpuMilliseconds(pid);
                // The previous error handler is restored on every way out of this function.
                XSetErrorHandler(previousHandler);
                return launched;
            }
        }
    }
    XSetErrorHandler(previousHandler);
    Stop(pid);
    return std::nullopt;
}

double MainThreadCpuMilliseconds(pid_t pid) {
    std::ifstream schedstat("/proc/" + std::to_string(pid) + "/schedstat");
    double nanoseconds = 0;
    // The first field of schedstat is the time spent on a CPU, in nanoseconds; if the file cannot
    // be read, the value stays 0.
    schedstat >> nanoseconds;
    return nanoseconds / 1e6;
}

long ResidentKilobytes(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        // rfind at position 0 tests whether the line starts with the label; the number after it is
        // in kB, and the result is 0 if no such line exists.
        if (line.rfind("VmRSS:", 0) == 0) {
            std::istringstream fields(line.substr(6));
            long kilobytes = 0;
            fields >> kilobytes;
            return kilobytes;
        }
    }
    return 0;
}

void Stop(pid_t pid) {
    kill(pid, SIGTERM);
    int status = 0;
    // Waiting reaps the child so it does not remain as a zombie; this blocks until the program has
    // exited.
    waitpid(pid, &status, 0);
}

double Median(std::vector<double> values) {
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    // With an even count, the two middle values are averaged: {1, 2, 3, 4} gives 2.5.
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

double Percentile(std::vector<double> values, double fraction) {
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    const auto rank =
        static_cast<std::size_t>(std::ceil(fraction * static_cast<double>(values.size())));
    return values[std::clamp<std::size_t>(rank, 1, values.size()) - 1];
}

} // namespace mirtaz::bench
