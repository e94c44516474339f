#pragma once

#include <QString>
#include <QtGlobal>
#include <functional>
#include <memory>

namespace sorvanta::project {

// A file being written in place of another: opened beside it, written, made durable, then
// put in its place; or given up, which leaves the old file as it was. The program's own is
// a QSaveFile without a buffer, so that a full disk shows at the write that meets it and
// never only inside the final rename. Tests put one in its place that fails where they say.
class SaveTarget {
public:
    virtual ~SaveTarget() = default;

    virtual bool Open() = 0;
    // Like QIODevice::write: the bytes written, possibly fewer than asked; -1 on failure.
    virtual qint64 Write(const char* data, qint64 size) = 0;
    // Puts the written bytes on the disk, so that the rename never leaves an empty file after
    // a power cut.
    virtual bool Sync() = 0;
    virtual bool Commit() = 0;
    virtual void Cancel() = 0;
    // The system's error number of the last failure (ENOSPC, EROFS, ...), 0 where unknown.
    virtual int SystemError() const = 0;
};

using SaveTargetMaker = std::function<std::unique_ptr<SaveTarget>(const QString& path)>;

std::unique_ptr<SaveTarget> MakeSystemSaveTarget(const QString& path);

} // namespace sorvanta::project
