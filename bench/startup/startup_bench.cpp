// Start-up time and memory of Sorvanta beside two yardsticks, in one alternating run:
//
//   bare window   the smallest Qt Widgets program that shows a window
//   CJK floor     the bare window plus Sorvanta's visible texts in its two faces and sizes
//   no check      Sorvanta built without the update check
//   default       Sorvanta as shipped (its placeholder host fails at once without a network)
//   server 200 ms Sorvanta built against a local update server, which this program runs and
//                 which answers "same version" 200 ms after each request
//
// Every round starts each variant once, in an order that rotates from round to round, and
// the figures are medians over the rounds. For each start it records the time from spawning
// the process to its first window being shown, and the process's CPU time and peak resident
// memory up to then (wait4 after the process is killed).
//
// "Shown" depends on the platform:
//   x11        the first MapNotify of a top-level window on the X server in DISPLAY, seen
//              from outside the process; the process is killed when it arrives, so its CPU
//              time and memory run a little past the map.
//   offscreen  QT_QPA_PLATFORM=offscreen; a Qt generic plugin loaded through the environment
//              (shown_probe.cpp) stamps the first expose of a top-level window and, once the
//              widgets have been painted, stamps again and stops the process there.
//
//   bench_startup <x11|offscreen> <runs> <port> <probe-plugin-dir>
//                 <bare> <floor> <no-check> <default> <server-200>
#ifdef BENCH_WITH_X11
#include "sorvanta/build_info.h"

#include <X11/Xlib.h>
#endif

#include <algorithm>
#include <arpa/inet.h>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kServerDelay = std::chrono::milliseconds(200);
constexpr auto kShowLimit = std::chrono::seconds(30);
// The child writes its stamps here (see shown_probe.cpp).
constexpr int kProbeFd = 100;

// The exit status when the platform asked for cannot be measured by this build.
constexpr int kSkipped = 77;

constexpr double kDefaultOverFloorTarget = 1.2;
constexpr double kServerExtraOverFloorTarget = 0.5;
constexpr double kMemoryOverFloorTargetMiB = 12;

struct Sample {
    double shownMs = 0;
    double paintedMs = 0; // offscreen only
    double cpuMs = 0;
    double peakMiB = 0;
};

struct Variant {
    const char* name;
    const char* program;
    std::vector<Sample> samples;
};

[[noreturn]] void Fail(const std::string& message) {
    std::fprintf(stderr, "bench_startup: %s\n", message.c_str());
    std::exit(1);
}

double Milliseconds(const timeval& t) {
    return t.tv_sec * 1e3 + t.tv_usec / 1e3;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const auto n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The spread of the middle half, to tell a real difference from the machine's noise.
double InterquartileRange(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const auto n = values.size();
    return values[(3 * n) / 4] - values[n / 4];
}

// The version text that Sorvanta compares the notice with: two digits at least per number.
std::string LocalVersionText() {
    char text[32];
    std::snprintf(text, sizeof text, "%02d.%02d.%02d", int{sorvanta::build::kVersionMajor},
                  int{sorvanta::build::kVersionMinor}, int{sorvanta::build::kVersionPatch});
    return text;
}

// --- The update server: answers every request with a notice of the running version -------

std::atomic<int> requestsServed{0};

void Answer(int client, const std::string& response) {
    timeval limit{5, 0};
    setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    std::string request;
    char buffer[4096];
    while (request.find("\r\n\r\n") == std::string::npos) {
        const ssize_t n = recv(client, buffer, sizeof buffer, 0);
        if (n <= 0) {
            close(client);
            return;
        }
        request.append(buffer, static_cast<std::size_t>(n));
    }
    std::this_thread::sleep_for(kServerDelay);
    (void)send(client, response.data(), response.size(), MSG_NOSIGNAL);
    ++requestsServed;
    shutdown(client, SHUT_WR);
    close(client);
}

void StartServer(int port) {
    std::string version = LocalVersionText();
    version.resize(std::max<std::size_t>(version.size(), 9), ' '); // the field is 9 wide
    const std::string body = "版本号：v" + version + "\r\n文件名：Sorvanta.deb";
    const std::string response = "HTTP/1.1 200 OK\r\nContent-Type: text/plain; charset=utf-8\r\n"
                                 "Content-Length: " +
                                 std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" +
                                 body;

    const int listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int yes = 1;
    setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(port));
    if (listener < 0 ||
        bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(listener, 16) != 0) {
        Fail("cannot listen on 127.0.0.1:" + std::to_string(port) + ": " + std::strerror(errno));
    }
    std::thread([listener, response] {
        for (;;) {
            const int client = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
            if (client >= 0) {
                std::thread(Answer, client, response).detach();
            }
        }
    }).detach();
}

// --- One start --------------------------------------------------------------------------

Sample Reap(pid_t pid, Sample sample) {
    kill(pid, SIGKILL);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    sample.cpuMs = Milliseconds(usage.ru_utime) + Milliseconds(usage.ru_stime);
    sample.peakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;
    return sample;
}

#ifdef BENCH_WITH_X11
// Waits for the next top-level window to be mapped; false after the deadline.
bool WaitForMap(Display* display, Clock::time_point deadline) {
    while (Clock::now() < deadline) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && !event.xmap.override_redirect) {
                return true;
            }
        }
        timespec pause{0, 200'000};
        nanosleep(&pause, nullptr);
    }
    return false;
}

Sample StartOnX(Display* display, const char* program) {
    XSync(display, True); // drop events of earlier runs
    char* argv[] = {const_cast<char*>(program), nullptr};
    const auto start = Clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, program, nullptr, nullptr, argv, environ) != 0) {
        Fail(std::string("cannot start ") + program);
    }
    const bool mapped = WaitForMap(display, start + kShowLimit);
    const auto shown = Clock::now();
    Sample sample = Reap(pid, {});
    if (!mapped) {
        Fail(std::string(program) + " showed no window within 30 s");
    }
    sample.shownMs = std::chrono::duration<double, std::milli>(shown - start).count();
    return sample;
}
#endif

long long MonotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec;
}

Sample StartOffscreen(const char* program) {
    int out[2];
    if (pipe2(out, O_CLOEXEC) != 0) {
        Fail("pipe");
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], kProbeFd); // clears close-on-exec
    char* argv[] = {const_cast<char*>(program), nullptr};
    const long long start = MonotonicNs();
    pid_t pid = 0;
    if (posix_spawn(&pid, program, &actions, nullptr, argv, environ) != 0) {
        Fail(std::string("cannot start ") + program);
    }
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);

    std::string stamps;
    long long exposed = 0, painted = 0;
    const auto deadline = Clock::now() + kShowLimit;
    while (painted == 0 && Clock::now() < deadline) {
        pollfd wait{out[0], POLLIN, 0};
        if (poll(&wait, 1, 100) <= 0) {
            continue;
        }
        char buffer[256];
        const ssize_t n = read(out[0], buffer, sizeof buffer);
        if (n <= 0) {
            break; // the process ended without showing a window
        }
        stamps.append(buffer, static_cast<std::size_t>(n));
        std::sscanf(stamps.c_str(), "exposed %lld\npainted %lld", &exposed, &painted);
    }
    close(out[0]);
    Sample sample = Reap(pid, {});
    if (painted == 0) {
        Fail(std::string(program) + " showed no window within 30 s (is the probe plugin found?)");
    }
    sample.shownMs = static_cast<double>(exposed - start) / 1e6;
    sample.paintedMs = static_cast<double>(painted - start) / 1e6;
    return sample;
}

const char* Verdict(bool met) {
    return met ? "pass" : "MISS";
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 10) {
        std::fprintf(stderr,
                     "usage: %s <x11|offscreen> <runs> <port> <probe-plugin-dir> <bare> <floor> "
                     "<no-check> <default> <server-200>\n",
                     argv[0]);
        return 2;
    }
    const std::string platform = argv[1];
    const int runs = std::max(1, std::atoi(argv[2]));
    const int port = std::atoi(argv[3]);
    std::vector<Variant> variants = {{"bare window", argv[5], {}},
                                     {"CJK floor", argv[6], {}},
                                     {"no check", argv[7], {}},
                                     {"default", argv[8], {}},
                                     {"server 200 ms", argv[9], {}}};
    enum { kBare, kFloor, kNoCheck, kDefault, kServer };
    StartServer(port);

    std::function<Sample(const char*)> start;
#ifdef BENCH_WITH_X11
    Display* display = nullptr;
#endif
    if (platform == "offscreen") {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        setenv("QT_PLUGIN_PATH", argv[4], 1);
        setenv("QT_QPA_GENERIC_PLUGINS", "shownprobe", 1);
        setenv("SORVANTA_BENCH_SHOWN_FD", std::to_string(kProbeFd).c_str(), 1);
        start = StartOffscreen;
    } else if (platform == "x11") {
#ifdef BENCH_WITH_X11
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        display = XOpenDisplay(nullptr);
        if (display == nullptr) {
            Fail("no X display");
        }
        XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
        start = [display](const char* program) { return StartOnX(display, program); };
#else
        std::fprintf(stderr, "bench_startup: built without Xlib (libx11-dev): offscreen only\n");
        return kSkipped;
#endif
    } else {
        Fail("platform must be x11 or offscreen");
    }

    for (const Variant& v : variants) { // warm the file cache
        start(v.program);
    }
    const int servedBefore = requestsServed;
    for (int round = 0; round < runs; ++round) {
        for (std::size_t i = 0; i < variants.size(); ++i) {
            Variant& v = variants[(i + static_cast<std::size_t>(round)) % variants.size()];
            v.samples.push_back(start(v.program));
        }
    }
    const int served = requestsServed - servedBefore;

    const auto values = [&](int variant, double Sample::*field) {
        std::vector<double> all;
        for (const Sample& s : variants[variant].samples) {
            all.push_back(s.*field);
        }
        return all;
    };
    const auto median = [&](int variant, double Sample::*field) {
        return Median(values(variant, field));
    };
    const bool offscreen = platform == "offscreen";
    std::printf("platform %s, %d rounds, medians; shown = %s\n", platform.c_str(), runs,
                offscreen ? "first expose of the window (painted = its widgets painted)"
                          : "first MapNotify on the X server");
    std::printf("%-14s %10s %9s %12s %10s %14s\n", "", "shown (ms)", "IQR (ms)", "painted (ms)",
                "CPU (ms)", "peak RSS (MiB)");
    for (int i = 0; i < static_cast<int>(variants.size()); ++i) {
        char painted[16] = "-";
        if (offscreen) {
            std::snprintf(painted, sizeof painted, "%.1f", median(i, &Sample::paintedMs));
        }
        std::printf("%-14s %10.1f %9.1f %12s %10.1f %14.1f\n", variants[i].name,
                    median(i, &Sample::shownMs), InterquartileRange(values(i, &Sample::shownMs)),
                    painted, median(i, &Sample::cpuMs), median(i, &Sample::peakMiB));
    }
    if (served < runs) {
        std::printf("warning: the local server answered %d of %d starts: the server build does "
                    "not point at 127.0.0.1:%d\n",
                    served, runs, port);
    }

    const double floor = median(kFloor, &Sample::shownMs);
    const double defaultRatio = median(kDefault, &Sample::shownMs) / floor;
    const double serverExtra =
        (median(kServer, &Sample::shownMs) - std::chrono::milliseconds(kServerDelay).count()) /
        floor;
    const double memory = median(kDefault, &Sample::peakMiB) - median(kFloor, &Sample::peakMiB);
    std::printf("beside the CJK floor: bare window %.2fx, no check %.2fx\n",
                median(kBare, &Sample::shownMs) / floor,
                median(kNoCheck, &Sample::shownMs) / floor);
    // CPU time suffers less than wall time from other work on the machine.
    std::printf(
        "CPU time beside the CJK floor: no check %.2fx, default %.2fx, server 200 ms %.2fx\n",
        median(kNoCheck, &Sample::cpuMs) / median(kFloor, &Sample::cpuMs),
        median(kDefault, &Sample::cpuMs) / median(kFloor, &Sample::cpuMs),
        median(kServer, &Sample::cpuMs) / median(kFloor, &Sample::cpuMs));
    std::printf("default / CJK floor               %6.2fx   target <= %.1fx     %s\n", defaultRatio,
                kDefaultOverFloorTarget, Verdict(defaultRatio <= kDefaultOverFloorTarget));
    std::printf("(server 200 ms - 200 ms) / floor  %6.2fx   target <= %.1fx     %s\n", serverExtra,
                kServerExtraOverFloorTarget, Verdict(serverExtra <= kServerExtraOverFloorTarget));
    std::printf("peak RSS default - CJK floor      %+6.1f MiB target <= +%.0f MiB %s\n", memory,
                kMemoryOverFloorTargetMiB, Verdict(memory <= kMemoryOverFloorTargetMiB));
#ifdef BENCH_WITH_X11
    if (display != nullptr) {
        XCloseDisplay(display);
    }
#endif
    return 0;
}
