#pragma once

#include <QLoggingCategory>
#include <QMutex>
#include <QStringList>
#include <cstring>

namespace sorvanta::update::testing {

// Turns the update check's trace ("sorvanta.update") on for its lifetime and keeps the lines
// written to it, from any thread. One at a time.
class TraceRecorder final {
public:
    TraceRecorder() {
        Lines().clear();
        QLoggingCategory::setFilterRules(QStringLiteral("sorvanta.update=true"));
        previous_ = qInstallMessageHandler(Record);
    }
    ~TraceRecorder() {
        qInstallMessageHandler(previous_);
        QLoggingCategory::setFilterRules(QString());
    }
    TraceRecorder(const TraceRecorder&) = delete;
    TraceRecorder& operator=(const TraceRecorder&) = delete;

    QStringList lines() const {
        const QMutexLocker lock(&Mutex());
        return Lines();
    }

private:
    static void Record(QtMsgType, const QMessageLogContext& context, const QString& message) {
        if (context.category != nullptr && std::strcmp(context.category, "sorvanta.update") == 0) {
            const QMutexLocker lock(&Mutex());
            Lines().append(message);
        }
    }
    static QStringList& Lines() {
        static QStringList lines;
        return lines;
    }
    static QMutex& Mutex() {
        static QMutex mutex;
        return mutex;
    }

    QtMessageHandler previous_ = nullptr;
};

} // namespace sorvanta::update::testing
