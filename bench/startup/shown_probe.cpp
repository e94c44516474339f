// A Qt generic plugin that reports when a program's first window is shown, for start-up
// timing on platforms without an outside observer (offscreen). Loaded into any Qt program,
// unchanged, through the environment:
//
//   QT_PLUGIN_PATH=<dir holding generic/>  QT_QPA_GENERIC_PLUGINS=shownprobe
//   SORVANTA_BENCH_SHOWN_FD=<fd of a pipe>
//
// On the first expose of a top-level window it writes "exposed <ns>", and once that expose
// has been handled (the widgets painted into the backing store) "painted <ns>", both on
// CLOCK_MONOTONIC. Then it stops the process, so that the parent reads CPU time and peak
// memory up to exactly that moment.
#include <QCoreApplication>
#include <QEvent>
#include <QGenericPlugin>
#include <QTimer>
#include <QWindow>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <unistd.h>

namespace {

void Stamp(int fd, const char* what) {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    char line[64];
    const int length =
        std::snprintf(line, sizeof line, "%s %lld\n", what,
                      static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec);
    if (write(fd, line, static_cast<size_t>(length)) != length) {
        std::_Exit(3);
    }
}

class ShownProbe : public QObject {
public:
    explicit ShownProbe(int fd) : fd_(fd) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Expose || seen_) {
            return false;
        }
        auto* window = qobject_cast<QWindow*>(watched);
        if (window == nullptr || !window->isExposed()) {
            return false;
        }
        seen_ = true;
        Stamp(fd_, "exposed");
        // Runs after the expose has been handled, which paints the window's widgets.
        QTimer::singleShot(0, this, [this] {
            Stamp(fd_, "painted");
            raise(SIGSTOP);
        });
        return false;
    }

private:
    int fd_;
    bool seen_ = false;
};

} // namespace

class ShownProbePlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "shown_probe.json")

public:
    QObject* create(const QString& key, const QString& /*parameters*/) override {
        const char* fd = std::getenv("SORVANTA_BENCH_SHOWN_FD");
        if (key != QStringLiteral("shownprobe") || fd == nullptr ||
            QCoreApplication::instance() == nullptr) {
            return nullptr;
        }
        auto* probe = new ShownProbe(std::atoi(fd));
        QCoreApplication::instance()->installEventFilter(probe);
        return probe;
    }
};

#include "shown_probe.moc"
