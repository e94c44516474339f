// The program's start-up with its update check pointed at a given folder address: starts the
// program (the check runs while the main window is built), runs the event loop until the
// window is on screen and exits. Prints the wall and CPU time (all threads) from the start to
// the window shown.
//
//   bench_update_wait_probe <folder-url>
//
// For the benchmark only; the shipped program takes no arguments and uses its build setting.
#include "app/program.h"
#include "app/update_startup_check.h"
#include "update/build_settings.h"
#include "update/desktop_url_opener.h"
#include "update/message_box_prompt.h"

#include <QApplication>
#include <QTimer>
#include <QUrl>
#include <QWindow>
#include <chrono>
#include <cstdio>
#include <memory>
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

    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = cpuMilliseconds();
    sorvanta::app::Program program(std::make_unique<sorvanta::app::UpdateStartupCheck>(
        folder, sorvanta::update::ProgramVersion(),
        std::make_unique<sorvanta::update::MessageBoxPrompt>(),
        std::make_unique<sorvanta::update::DesktopUrlOpener>()));
    program.Start();

    QTimer poll;
    poll.setInterval(1);
    QObject::connect(&poll, &QTimer::timeout, &poll, [&] {
        const QWindow* window = program.Started() ? program.Window().windowHandle() : nullptr;
        if (window != nullptr && window->isExposed()) {
            const double wall =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                    .count();
            std::printf("%.3f %.3f\n", wall, cpuMilliseconds() - cpuStart);
            QCoreApplication::exit(0);
        }
    });
    poll.start();
    QTimer giveUp;
    giveUp.setSingleShot(true);
    QObject::connect(&giveUp, &QTimer::timeout, &giveUp, [] {
        std::fprintf(stderr, "the window was never shown\n");
        QCoreApplication::exit(1);
    });
    giveUp.start(30000);
    return QApplication::exec();
}
