/*
 * Compares two paths by the file they reach: on Unix by stat's device and inode, following links;
 * elsewhere by case-insensitive canonical paths. Empty or unresolvable paths give false.
 */
#include "project/file_identity.h"

#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace sorvanta::project {

bool IsSameFile(const QString& first, const QString& second) {
    if (first.isEmpty() || second.isEmpty()) {
        return false;
    }
#ifdef Q_OS_UNIX
    struct stat a {};
    struct stat b {};
    if (::stat(QFile::encodeName(first).constData(), &a) != 0 ||
        ::stat(QFile::encodeName(second).constData(), &b) != 0) {
        return false;
    }
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
#else
    // canonicalFilePath is empty for a missing file, so this check keeps two missing paths from
    // matching.
    const QString canonical = QFileInfo(first).canonicalFilePath();
    return !canonical.isEmpty() &&
           canonical.compare(QFileInfo(second).canonicalFilePath(), Qt::CaseInsensitive) == 0;
#endif
}

} // namespace sorvanta::project
