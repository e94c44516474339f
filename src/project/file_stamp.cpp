/*
 * Captures a file's existence, size, UTC modification time and, when it is within kMostFileBytes
 * and opens, a SHA-256 digest of its bytes. ChangedSince compares a fresh capture with a stored
 * one and gives false when the file is gone now.
 */
#include "project/file_stamp.h"

#include "project/project_format.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

namespace sorvanta::project {

FileStamp StampOf(const QString& path) {
    const QFileInfo info(path);
    FileStamp stamp;
    if (!info.exists() || !info.isFile()) {
        return stamp;
    }
    stamp.exists = true;
    stamp.size = info.size();
    stamp.modified = info.lastModified().toUTC();
    QFile file(path);
    // Over the limit or unopenable, the digest is left empty while size and time are still filled.
    if (stamp.size <= kMostFileBytes && file.open(QIODevice::ReadOnly)) {
        QCryptographicHash hash(QCryptographicHash::Sha256);
        hash.addData(&file);
        stamp.digest = hash.result();
    }
    return stamp;
}

bool ChangedSince(const QString& path, const FileStamp& stamp) {
    const FileStamp now = StampOf(path);
    return now.exists && now != stamp;
}

} // namespace sorvanta::project
