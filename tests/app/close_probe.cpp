// A Qt generic plugin that closes a program's first window as a user would with its close
// box, so that a test can watch the real program end. Loaded into the program, unchanged,
// through the environment:
//
//   QT_PLUGIN_PATH=<dir holding generic/>  QT_QPA_GENERIC_PLUGINS=closeprobe
//
// Once the first top-level window has been exposed and painted it writes "closing" on the
// standard error and asks the window to close, as the window system does for the close box.
#include <QCoreApplication>
#include <QEvent>
#include <QGenericPlugin>
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <cstdio>

namespace {

class CloseProbe : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Expose || seen_) {
            return false;
        }
        auto* window = qobject_cast<QWindow*>(watched);
        if (window == nullptr || !window->isTopLevel() || !window->isExposed()) {
            return false;
        }
        seen_ = true;
        // After the expose has been handled: the window is on screen and painted.
        QTimer::singleShot(0, this, [window = QPointer<QWindow>(window)] {
            if (window == nullptr) {
                return;
            }
            std::fputs("closing\n", stderr);
            std::fflush(stderr);
            window->close();
        });
        return false;
    }

private:
    bool seen_ = false;
};

} // namespace

class CloseProbePlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "close_probe.json")

public:
    QObject* create(const QString& key, const QString& /*parameters*/) override {
        if (key != QStringLiteral("closeprobe") || QCoreApplication::instance() == nullptr) {
            return nullptr;
        }
        auto* probe = new CloseProbe;
        QCoreApplication::instance()->installEventFilter(probe);
        return probe;
    }
};

#include "close_probe.moc"
