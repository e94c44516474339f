#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace sorvanta::project {

// A file the program reads (a project, a CSV of groups, a logo), or why it cannot be.
struct FileRead {
    QByteArray bytes;
    qint64 size = 0; // as the folder gives it, before reading
    QString error;
};

// Reads at most `most` + 1 bytes of the file at the path, so that a caller can tell a file
// over its limit (even one that grew since its size was taken) without reading it whole.
// Anything but a plain file is refused before it is opened: a pipe would block the opening
// until something writes to it, a device be read without end. `kind` names what the file
// should have been, for the refusal ("方案文件": "这是文件夹，不是方案文件"). A file whose size
// is already over `most` is not read: no bytes, no error, its size.
FileRead ReadPlainFile(const QString& path, qsizetype most, const QString& kind);

} // namespace sorvanta::project
