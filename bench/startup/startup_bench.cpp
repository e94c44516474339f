// Measures, over repeated runs, the time from starting a program to its first top-level
// window being mapped on the X server, and the program's peak resident memory up to that
// moment. Runs Sorvanta and a bare Qt window alternately and prints both and their ratio.
//
//   bench_startup <sorvanta> <bare-window> [runs]
//
// Needs an X server in DISPLAY (bench/startup/run.sh starts Xvfb).
#include <X11/Xlib.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {

struct Sample {
    double milliseconds = 0;
    double peakMegabytes = 0;
    double cpuMilliseconds = 0;
};

// Waits for the next top-level window to be mapped; false after the time limit.
bool WaitForMap(Display* display, std::chrono::steady_clock::time_point deadline) {
    while (std::chrono::steady_clock::now() < deadline) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && !event.xmap.override_redirect) {
                return true;
            }
        }
        struct timespec pause {
            0, 200'000
        };
        nanosleep(&pause, nullptr);
    }
    return false;
}

Sample RunOnce(Display* display, const char* program) {
    XSync(display, True); // drop events of earlier runs
    char* argv[] = {const_cast<char*>(program), nullptr};
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, program, nullptr, nullptr, argv, environ) != 0) {
        std::perror("posix_spawn");
        std::exit(1);
    }
    const bool mapped = WaitForMap(display, start + std::chrono::seconds(30));
    const auto shown = std::chrono::steady_clock::now();
    kill(pid, SIGKILL);
    int status = 0;
    struct rusage usage {};
    wait4(pid, &status, 0, &usage);
    if (!mapped) {
        std::fprintf(stderr, "%s showed no window within 30 s\n", program);
        std::exit(1);
    }
    const auto cpu = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    return {std::chrono::duration<double, std::milli>(shown - start).count(),
            static_cast<double>(usage.ru_maxrss) / 1024.0,
            cpu(usage.ru_utime) + cpu(usage.ru_stime)};
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const auto n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <sorvanta> <bare-window> [runs]\n", argv[0]);
        return 2;
    }
    const int runs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 15;
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "no X display\n");
        return 1;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);

    std::vector<double> appTimes, bareTimes, appMemory, bareMemory, appCpu, bareCpu;
    RunOnce(display, argv[1]); // warm the file cache for both
    RunOnce(display, argv[2]);
    for (int i = 0; i < runs; ++i) {
        const Sample app = RunOnce(display, argv[1]);
        const Sample bare = RunOnce(display, argv[2]);
        appTimes.push_back(app.milliseconds);
        appMemory.push_back(app.peakMegabytes);
        appCpu.push_back(app.cpuMilliseconds);
        bareCpu.push_back(bare.cpuMilliseconds);
        bareTimes.push_back(bare.milliseconds);
        bareMemory.push_back(bare.peakMegabytes);
    }
    XCloseDisplay(display);

    const double appTime = Median(appTimes), bareTime = Median(bareTimes);
    const double appMem = Median(appMemory), bareMem = Median(bareMemory);
    std::printf("runs: %d each (medians)\n", runs);
    std::printf("%-12s %10s %10s %14s\n", "", "start (ms)", "CPU (ms)", "peak RSS (MB)");
    std::printf("%-12s %10.1f %10.1f %14.1f\n", "sorvanta", appTime, Median(appCpu), appMem);
    std::printf("%-12s %10.1f %10.1f %14.1f\n", "bare window", bareTime, Median(bareCpu), bareMem);
    std::printf("time ratio %.2f (target at most 1.30); memory difference %+.1f MB (target at "
                "most 15)\n",
                appTime / bareTime, appMem - bareMem);
    return 0;
}
