/*
 * Reads a file's bytes for the program, giving the refusal a user sees when the file is missing or
 * a looping link, a folder, not a plain file, or cannot be opened or read. Everything is checked
 * through QFileInfo before opening, and a file already over the limit is not read at all.
 */
#include "project/file_reader.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace sorvanta::project {
namespace {

using namespace Qt::StringLiterals;

// Where the chain of links from the path leads back to itself. A link to nowhere is simply
// a missing file.
bool LinksInALoop(const QString& path) {
    QSet<QString> seen;
    QFileInfo at(path);
    while (at.isSymLink()) {
        const QString here = at.absoluteFilePath();
        // A path met twice is a loop; a chain of more than 40 links is treated as one too, so the
        // walk always ends.
        if (seen.contains(here) || seen.size() > 40) {
            return true;
        }
        seen.insert(here);
        at = QFileInfo(at.symLinkTarget());
    }
    return false;
}

FileRead Refused(const QString& message) {
    return {{}, 0, message};
}

} // namespace

FileRead ReadPlainFile(const QString& path, qsizetype most, const QString& kind) {
    const QFileInfo info(path);
    if (!info.exists()) {
        return Refused(LinksInALoop(path)
                           ? u"此文件是循环的链接，找不到真正的文件。请打开原文件。"_s
                           : u"文件不存在"_s);
    }
    if (info.isDir()) {
        return Refused(u"这是文件夹，不是"_s + kind);
    }
    if (!info.isFile()) {
        return Refused(u"这不是普通文件，不是"_s + kind);
    }
    if (info.size() > most) {
        // Over the limit: only the size is set, bytes and error stay empty.
        return {{}, info.size(), {}};
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        // isReadable tells missing permission apart from other open failures.
        return Refused(info.isReadable() ? u"无法读取文件。请检查文件所在的磁盘后重试。"_s
                                         : u"没有读取此文件的权限"_s);
    }
    // size is the folder's figure from before the read, not bytes.size(), and the two can differ
    // if the file changed.
    FileRead read{file.read(most + 1), info.size(), {}};
    if (file.error() != QFileDevice::NoError) {
        return Refused(u"无法读取文件。请检查文件所在的磁盘后重试。"_s);
    }
    return read;
}

} // namespace sorvanta::project
