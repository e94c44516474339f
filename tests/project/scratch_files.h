#pragma once

// Files of a test's scratch folder: written whole, and read back all at once to compare a
// folder before and after.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QString>

namespace sorvanta::testing {

inline bool Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

// Every file of a folder, hidden ones too, with its bytes.
inline QMap<QString, QByteArray> Contents(const QString& folder) {
    QMap<QString, QByteArray> contents;
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        QFile file(dir.filePath(name));
        contents.insert(name, file.open(QIODevice::ReadOnly) ? file.readAll() : "<unreadable>");
    }
    return contents;
}

} // namespace sorvanta::testing
