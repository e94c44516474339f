/*
 * Implements the program's SaveTarget over an unbuffered QSaveFile. The calls run Open, then Write
 * as often as needed, then Sync and Commit, or Cancel to give up. Each failing step stores a
 * system error number in error_, which SystemError returns. Sync flushes the open handle with
 * _commit on Windows and fsync elsewhere.
 */
#include "project/save_target.h"

#include <QSaveFile>
#include <cerrno>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <unistd.h>
#endif

namespace sorvanta::project {
namespace {

class SystemSaveTarget final : public SaveTarget {
public:
    explicit SystemSaveTarget(const QString& path) : file_(path) {}

    bool Open() override {
        // errno is cleared first, so a failure that sets no errno leaves 0, which SystemError
        // reports as unknown.
        errno = 0;
        if (file_.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
            return true;
        }
        error_ = errno;
        return false;
    }

    qint64 Write(const char* data, qint64 size) override {
        errno = 0;
        const qint64 written = file_.write(data, size);
        if (written < 0) {
            // Qt tells a full disk apart from other failures; errno may have been touched
            // since by the wording of the message.
            error_ = file_.error() == QFileDevice::ResourceError ? ENOSPC : errno;
        }
        return written;
    }

    bool Sync() override {
        // A file that is not open has a negative handle and counts as not synced.
        const int handle = file_.handle();
#ifdef Q_OS_WIN
        const bool synced = handle >= 0 && ::_commit(handle) == 0;
#else
        const bool synced = handle >= 0 && ::fsync(handle) == 0;
#endif
        if (!synced) {
            error_ = errno;
        }
        return synced;
    }

    bool Commit() override {
        errno = 0;
        if (file_.commit()) {
            return true;
        }
        error_ = errno;
        return false;
    }

    void Cancel() override {
        file_.cancelWriting();
    }

    int SystemError() const override {
        return error_;
    }

private:
    QSaveFile file_;
    // 0 until a step fails, then the number of the latest failure.
    int error_ = 0;
};

} // namespace

std::unique_ptr<SaveTarget> MakeSystemSaveTarget(const QString& path) {
    return std::make_unique<SystemSaveTarget>(path);
}

} // namespace sorvanta::project
