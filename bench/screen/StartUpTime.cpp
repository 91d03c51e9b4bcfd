// Start-up as a user sees it, for the calculator and for the toolkit's floor window, launched in
// turn (the order alternating) so that both see the same machine: from launch until the main
// window is mapped, and until its first frame has been drawn whole (the X server's DAMAGE reports),
// the main thread's CPU time until then, and the resident memory once it is shown. Prints medians
// and their ratios, and the launch-by-launch ratios of the first frame (their median, and their
// middle half, which shows how far the figure can be trusted on a busy machine).
// Usage: bench_startup LAUNCHES PROGRAM FLOOR_PROGRAM   (DISPLAY names the X server)
#include "X11Launch.h"

#include <X11/extensions/Xdamage.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace mirtaz::bench;

struct Sample {
    std::vector<double> Map;
    std::vector<double> FirstFrame;
    std::vector<double> Cpu;
    std::vector<double> Megabytes;
};

bool Measure(Display* display, int damageEventBase, const std::string& program, Sample& sample) {
    const auto launched =
        LaunchAndWaitForFirstFrame(display, damageEventBase, program, std::chrono::seconds(20));
    if (!launched) {
        // A copy of the program already running in this network namespace ends a new one at once.
        std::fprintf(stderr, "bench_startup: %s drew no whole window\n", program.c_str());
        return false;
    }
    // What is resident once the first frame has settled is what showing it cost.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    sample.Map.push_back(launched->MillisecondsToMap);
    sample.FirstFrame.push_back(launched->MillisecondsToFirstFrame);
    sample.Cpu.push_back(launched->CpuMillisecondsToFirstFrame);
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
    int damageEventBase = 0;
    int damageErrorBase = 0;
    if (display == nullptr || !XDamageQueryExtension(display, &damageEventBase, &damageErrorBase)) {
        std::fprintf(stderr, "bench_startup: no X display with DAMAGE\n");
        return 1;
    }
    WatchRoot(display);
    Sample samples[2];
    Sample warmUp[2];
    // One launch each to fill the file cache; not counted.
    if (!Measure(display, damageEventBase, programs[0], warmUp[0]) ||
        !Measure(display, damageEventBase, programs[1], warmUp[1])) {
        return 1;
    }
    for (int i = 0; i < launches; ++i) {
        const int first = i % 2;
        if (!Measure(display, damageEventBase, programs[first], samples[first]) ||
            !Measure(display, damageEventBase, programs[1 - first], samples[1 - first])) {
            return 1;
        }
    }
    std::vector<double> frameRatios;
    for (int i = 0; i < launches; ++i) {
        frameRatios.push_back(samples[0].FirstFrame[i] / samples[1].FirstFrame[i]);
    }
    std::printf("start-up, median of %d interleaved launches each: launch to MapNotify, launch to\n"
                "the first whole frame (DAMAGE), the main thread's CPU until then, resident\n"
                "memory once shown\n",
                launches);
    std::printf("  %-8s %10s %12s %11s %10s\n", "", "map", "first frame", "CPU", "memory");
    const char* names[2] = {"mirtaz", "floor"};
    double map[2];
    double frame[2];
    double cpu[2];
    double memory[2];
    for (int i = 0; i < 2; ++i) {
        map[i] = Median(samples[i].Map);
        frame[i] = Median(samples[i].FirstFrame);
        cpu[i] = Median(samples[i].Cpu);
        memory[i] = Median(samples[i].Megabytes);
        std::printf("  %-8s %7.1f ms %9.1f ms %8.1f ms %7.2f MB\n", names[i], map[i], frame[i],
                    cpu[i], memory[i]);
    }
    std::printf("  %-8s %8.3f x %10.3f x %9.3f x %8.3f x\n", "ratio", map[0] / map[1],
                frame[0] / frame[1], cpu[0] / cpu[1], memory[0] / memory[1]);
    std::printf("  first frame, launch by launch: median ratio %.3f, %.3f to %.3f in the middle "
                "half\n",
                Median(frameRatios), Percentile(frameRatios, 0.25), Percentile(frameRatios, 0.75));
    XCloseDisplay(display);
    return 0;
}
