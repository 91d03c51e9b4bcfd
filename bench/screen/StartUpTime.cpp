// Start-up as a user feels it: from launch until the main window is mapped, and the resident
// memory once it is shown, for the calculator and for the toolkit's floor window, launched in
// turn (the order alternating) so that both see the same machine. Prints medians and ratios.
// Usage: bench_startup LAUNCHES PROGRAM FLOOR_PROGRAM   (DISPLAY names the X server)
#include "X11Launch.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace mirtaz::bench;

struct Sample {
    std::vector<double> Milliseconds;
    std::vector<double> CpuMilliseconds;
    std::vector<double> Megabytes;
};

bool Measure(Display* display, const std::string& program, Sample& sample) {
    const auto launched = LaunchAndWaitForMap(display, program, {}, std::chrono::seconds(20));
    if (!launched) {
        std::fprintf(stderr, "bench_startup: %s mapped no window\n", program.c_str());
        return false;
    }
    // The first frame has been drawn by now; what is resident then is what showing it cost.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    sample.Milliseconds.push_back(launched->MillisecondsToMap);
    sample.CpuMilliseconds.push_back(launched->CpuMillisecondsToMap);
    sample.Megabytes.push_back(static_cast<double>(ResidentKilobytes(launched->Pid)) / 1024.0);
    Stop(launched->Pid);
    return true;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: bench_startup LAUNCHES PROGRAM FLOOR_PROGRAM\n");
        return 2;
    }
    const int launches = std::atoi(argv[1]);
    const std::string programs[2] = {argv[2], argv[3]};
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "bench_startup: no X display\n");
        return 1;
    }
    WatchRoot(display);
    Sample samples[2];
    Sample warmUp[2];
    // One launch each to fill the file cache; not counted.
    if (!Measure(display, programs[0], warmUp[0]) || !Measure(display, programs[1], warmUp[1])) {
        return 1;
    }
    for (int i = 0; i < launches; ++i) {
        const int first = i % 2;
        if (!Measure(display, programs[first], samples[first]) ||
            !Measure(display, programs[1 - first], samples[1 - first])) {
            return 1;
        }
    }
    double time[2];
    double cpu[2];
    double memory[2];
    for (int i = 0; i < 2; ++i) {
        time[i] = Median(samples[i].Milliseconds);
        cpu[i] = Median(samples[i].CpuMilliseconds);
        memory[i] = Median(samples[i].Megabytes);
    }
    std::printf("start-up, median of %d interleaved launches each: launch to MapNotify, CPU of\n"
                "the main thread until then, resident memory once shown\n",
                launches);
    const char* names[2] = {"mirtaz", "floor"};
    for (int i = 0; i < 2; ++i) {
        std::printf("  %-8s %8.1f ms  %8.1f ms CPU  %7.1f MB\n", names[i], time[i], cpu[i],
                    memory[i]);
    }
    std::printf("  %-8s %8.3f x   %8.3f x      %7.3f x\n", "ratio", time[0] / time[1],
                cpu[0] / cpu[1], memory[0] / memory[1]);
    XCloseDisplay(display);
    return 0;
}
