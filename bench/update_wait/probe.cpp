// The program's start-up with its update check pointed at a given folder address: creates the
// main window, runs Form_Load with the check, shows the window and exits. Prints the wall and
// CPU time (all threads) that the check itself took.
//
//   bench_update_wait_probe <folder-url>
//
// For the benchmark only; the shipped program takes no arguments and uses its build setting.
#include "ui/main_window/main_window.h"
#include "update/build_settings.h"
#include "update/desktop_url_opener.h"
#include "update/message_box_prompt.h"
#include "update/update_checker.h"

#include <QApplication>
#include <QTest>
#include <QUrl>
#include <chrono>
#include <cstdio>
#include <sys/resource.h>

namespace {

double cpuMilliseconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder-url>\n", argv[0]);
        return 2;
    }
    const QUrl folder(QString::fromLocal8Bit(argv[1]), QUrl::StrictMode);

    sorvanta::update::MessageBoxPrompt prompt;
    sorvanta::update::DesktopUrlOpener opener;
    sorvanta::update::UpdateChecker checker(folder, sorvanta::update::programVersion(), prompt,
                                            opener);
    double checkWall = 0;
    double checkCpu = 0;
    sorvanta::ui::MainWindow window;
    window.setUpdateCheck([&] {
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = cpuMilliseconds();
        checker.CheckForUpdate();
        checkCpu = cpuMilliseconds() - cpuStart;
        checkWall =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
    });
    window.Form_Load();
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        std::fprintf(stderr, "the window was never shown\n");
        return 1;
    }
    std::printf("%.3f %.3f\n", checkWall, checkCpu);
    return 0;
}
