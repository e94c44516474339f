// Start-up of the program while its update server refuses the connection, and while it
// accepts and never answers. Runs the start-up probe against each, and prints the wall and
// CPU time of the whole process and from the start to the window shown (the check runs
// meanwhile) beside the check's time limit.
//
//   bench_update_wait <probe> [runs]
//
// The probe runs on Qt's offscreen platform unless QT_QPA_PLATFORM says otherwise.
#include <algorithm>
#include <arpa/inet.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <netinet/in.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

constexpr double kLimitMs = 3000;
constexpr double kCpuTarget = 0.05;
// A check that ends sooner did not wait: its CPU share measures work, not waiting.
constexpr double kShortestWaitMs = 100;

struct Sample {
    double wallMs = 0;
    double cpuMs = 0;
    double checkWallMs = 0;
    double checkCpuMs = 0;
};

// A socket on 127.0.0.1 that listens but never accepts or answers: the kernel completes the
// connection and holds the request in its queue, so the client waits for an answer forever.
int hangingServer(int& port) {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (fd < 0 || bind(fd, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        listen(fd, 64) != 0 ||
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        std::perror("hanging server");
        std::exit(1);
    }
    port = ntohs(address.sin_port);
    return fd;
}

// A port on 127.0.0.1 on which nothing listens: the connection is refused at once.
int refusingPort() {
    int port = 0;
    const int fd = hangingServer(port);
    close(fd);
    return port;
}

double milliseconds(const timeval& t) {
    return t.tv_sec * 1e3 + t.tv_usec / 1e3;
}

Sample runOnce(const char* probe, const std::string& folder) {
    int out[2];
    if (pipe(out) != 0) {
        std::perror("pipe");
        std::exit(1);
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    char* argv[] = {const_cast<char*>(probe), const_cast<char*>(folder.c_str()), nullptr};

    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, probe, &actions, nullptr, argv, environ) != 0) {
        std::perror("posix_spawn");
        std::exit(1);
    }
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    std::string printed;
    char buffer[256];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) {
        printed.append(buffer, std::size_t(n));
    }
    close(out[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    const auto end = std::chrono::steady_clock::now();

    Sample sample;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 ||
        std::sscanf(printed.c_str(), "%lf %lf", &sample.checkWallMs, &sample.checkCpuMs) != 2) {
        std::fprintf(stderr, "the probe failed for %s\n", folder.c_str());
        std::exit(1);
    }
    sample.wallMs = std::chrono::duration<double, std::milli>(end - start).count();
    sample.cpuMs = milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime);
    return sample;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const auto n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void report(const char* name, const char* probe, const std::string& folder, int runs) {
    std::vector<double> wall, cpu, checkWall, checkCpu;
    for (int i = 0; i < runs; ++i) {
        const Sample s = runOnce(probe, folder);
        wall.push_back(s.wallMs);
        cpu.push_back(s.cpuMs);
        checkWall.push_back(s.checkWallMs);
        checkCpu.push_back(s.checkCpuMs);
    }
    std::printf("%-8s %10.1f %10.1f %12.1f %12.1f ", name, median(wall), median(cpu),
                median(checkWall), median(checkCpu));
    if (median(checkWall) < kShortestWaitMs) {
        std::printf("%10s %10.0f no wait\n", "-", kLimitMs);
        return;
    }
    const double share = median(checkCpu) / median(checkWall);
    std::printf("%9.1f%% %10.0f %s\n", share * 100, kLimitMs, share < kCpuTarget ? "ok" : "OVER");
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <probe> [runs]\n", argv[0]);
        return 2;
    }
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
    setenv("QT_QPA_PLATFORM", "offscreen", 0);

    int hangingPort = 0;
    const int hanging = hangingServer(hangingPort);
    const auto folder = [](int port) {
        return "http://127.0.0.1:" + std::to_string(port) + "/u/UpData/Dravelin/";
    };

    std::printf("runs: %d each (medians); process = whole start-up, check = from the start to the "
                "window shown\n",
                runs);
    std::printf("%-8s %10s %10s %12s %12s %10s %10s\n", "server", "wall (ms)", "CPU (ms)",
                "check wall", "check CPU", "CPU/wait", "limit (ms)");
    report("refuses", argv[1], folder(refusingPort()), runs);
    report("hangs", argv[1], folder(hangingPort), runs);
    std::printf("target: CPU time while waiting under %.0f%% of the wait\n", kCpuTarget * 100);
    close(hanging);
    return 0;
}
