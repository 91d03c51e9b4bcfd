// Starting a program on the X display and waiting, without polling, for its main window to be
// mapped, and drawn: the launcher watches the root window's children (no window manager runs on
// the measurement's display, so top-level windows are the root's children).
#pragma once

#include <X11/Xlib.h>

#include <chrono>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace mirtaz::bench {

using Clock = std::chrono::steady_clock;

struct Launched {
    pid_t Pid = -1;
    Window MainWindow = 0;
    double MillisecondsToMap = 0;
    double CpuMillisecondsToMap = 0;
    // Until every pixel of the mapped window had been drawn at least once (0 when not watched).
    double MillisecondsToFirstFrame = 0;
    double CpuMillisecondsToFirstFrame = 0;
};

// Watches the root window for its children being created and mapped; call once per display.
void WatchRoot(Display* display);

// Starts `program` with `arguments` and waits up to `timeout` for the first top-level window
// that it maps. nullopt (and the process ended) when none came.
std::optional<Launched> LaunchAndWaitForMap(Display* display, const std::string& program,
                                            const std::vector<std::string>& arguments,
                                            std::chrono::milliseconds timeout);

// As LaunchAndWaitForMap, then on until the program has drawn the whole of that window once: its
// first frame, as the X server reports the drawing (DAMAGE). Every top-level window the program
// creates is watched from its creation, before it can be drawn. `damageEventBase` is the
// extension's first event number (XDamageQueryExtension). nullopt when no whole frame came.
std::optional<Launched> LaunchAndWaitForFirstFrame(Display* display, int damageEventBase,
                                                   const std::string& program,
                                                   std::chrono::milliseconds timeout);

// Waits for the next X event up to `deadline`; false when none came in time.
bool NextEvent(Display* display, XEvent& event, Clock::time_point deadline);

// CPU time in milliseconds that the process's main thread has used so far (schedstat), 0 when
// unknown: unlike the time to the map, it hardly depends on what else the machine is doing.
double MainThreadCpuMilliseconds(pid_t pid);

// The process's resident memory in kilobytes (VmRSS), 0 when unknown.
long ResidentKilobytes(pid_t pid);

// Ends the process and collects it.
void Stop(pid_t pid);

double Median(std::vector<double> values);
// The value below which `fraction` of the values lie (nearest rank).
double Percentile(std::vector<double> values, double fraction);

} // namespace mirtaz::bench
