#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace sorvanta::project {

// What a file was when the program last read or wrote it: whether it was there, its size,
// its time and a digest of its bytes. A later stamp that differs tells that another program
// changed the file meanwhile.
struct FileStamp {
    bool exists = false;
    qint64 size = 0;
    QDateTime modified;
    QByteArray digest;

    bool operator==(const FileStamp&) const = default;
};

// The stamp of the file at the path as it is now; a file that cannot be read counts as
// changed from any stamp taken while it could.
FileStamp StampOf(const QString& path);

// True when the file at the path is there and no longer what the stamp says. A file deleted
// meanwhile has not changed in this sense: writing it again loses nothing.
bool ChangedSince(const QString& path, const FileStamp& stamp);

} // namespace sorvanta::project
