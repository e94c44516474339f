#pragma once

#include <QCoreApplication>
#include <QTimer>
#include <functional>

// Runs the application's real event loop, as the program's main does, for tests of what
// happens while it runs (a quit included).
namespace sorvanta::app::testing {

// The status RunEventLoop returns when its deadline passed.
inline constexpr int kGaveUp = 99;

// Runs QCoreApplication::exec(), calling `step` every 10 ms until something ends the loop
// (`step` itself with QCoreApplication::exit, or the program); after `deadlineMs` the loop is
// ended with kGaveUp. Returns the loop's exit status.
inline int RunEventLoop(const std::function<void()>& step, int deadlineMs = 20000) {
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, &poll, step);
    poll.start();
    QTimer giveUp;
    giveUp.setSingleShot(true);
    QObject::connect(&giveUp, &QTimer::timeout, &giveUp, [] { QCoreApplication::exit(kGaveUp); });
    giveUp.start(deadlineMs);
    return QCoreApplication::exec();
}

} // namespace sorvanta::app::testing
