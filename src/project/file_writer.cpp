#include "project/file_writer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace sorvanta::project {
namespace {

using namespace Qt::StringLiterals;

// The nearest folder above the path that is not a folder but a plain file, if any: nothing
// can be made below it.
QString PlainFileOnTheWay(const QString& path) {
    QFileInfo at(QFileInfo(path).absolutePath());
    while (!at.exists() && !at.isRoot()) {
        const QString parent = at.absolutePath();
        if (parent == at.absoluteFilePath()) {
            break;
        }
        at = QFileInfo(parent);
    }
    return at.exists() && !at.isDir() ? at.absoluteFilePath() : QString();
}

bool DiskFull(int systemError) {
#ifdef EDQUOT
    if (systemError == EDQUOT) {
        return true;
    }
#endif
    return systemError == ENOSPC;
}

// The most bytes of a name in the folder's file system; 255 where it does not say.
qsizetype MostNameBytes(const QString& folder) {
#ifdef Q_OS_UNIX
    const long most = ::pathconf(QFile::encodeName(folder).constData(), _PC_NAME_MAX);
    if (most > 0) {
        return qsizetype(most);
    }
#else
    Q_UNUSED(folder);
#endif
    return 255;
}

// Why the path is too long for the file system, if it is: its name, or (the system saying
// so of a short name) the whole path. The file is first written under its name with a few
// characters more, so a name near the limit is too long too.
QString TooLongText(const QString& path, int systemError) {
    constexpr qsizetype kWorkingNameMore = 7; // ".XXXXXX", the name it is written under
    const QFileInfo target(path);
    const qsizetype nameBytes = QFile::encodeName(target.fileName()).size();
    const qsizetype most = MostNameBytes(target.absolutePath());
    if (nameBytes > most || (systemError == ENAMETOOLONG && nameBytes + kWorkingNameMore > most)) {
        return u"文件名过长，此处的文件系统不接受。请改用较短的文件名。"_s;
    }
    if (systemError == ENAMETOOLONG) {
        return u"路径过长，此处的文件系统不接受。请保存到层级较浅的文件夹，或改用较短的文件名。"_s;
    }
    return QString();
}

// What stands at the path when it is not a plain file (nor missing): writing there would
// put a plain file in place of a device, a pipe or a socket, and whoever reads from it would
// get nothing. Links are followed, as the writer follows them.
QString OtherThanFileText(const QString& path) {
    const QFileInfo at(path);
    if (!at.exists() || at.isFile()) {
        return QString();
    }
    if (at.isDir()) {
        return u"已有同名的文件夹。请换一个文件名。"_s;
    }
    QString what = u"这不是普通文件"_s;
#ifdef Q_OS_UNIX
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) == 0) {
        if (S_ISFIFO(status.st_mode)) {
            what = u"这是管道（FIFO），不是普通文件"_s;
        } else if (S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode)) {
            what = u"这是设备，不是普通文件"_s;
        } else if (S_ISSOCK(status.st_mode)) {
            what = u"这是套接字，不是普通文件"_s;
        }
    }
#endif
    return what + u"，不能写入。请另选文件名。"_s;
}

} // namespace

QString UnwritablePathText(const QString& path) {
    if (path.isEmpty()) {
        return u"没有给出文件名。请给出要保存的文件名。"_s;
    }
    return OtherThanFileText(path);
}

QString WriteProblemText(const QString& path, int systemError) {
    const QFileInfo target(path);
    const QFileInfo folder(target.absolutePath());
    if (DiskFull(systemError)) {
        return u"磁盘空间不足。请删除不需要的文件后重试，或保存到其他磁盘。"_s;
    }
    if (const QString tooLong = TooLongText(path, systemError); !tooLong.isEmpty()) {
        return tooLong;
    }
    // What came to stand at the path while the file was written.
    if (const QString other = OtherThanFileText(path); !other.isEmpty()) {
        return other;
    }
    if (const QString file = PlainFileOnTheWay(path); !file.isEmpty()) {
        return u"路径中的“%1”是文件，不是文件夹。请另选保存位置。"_s.arg(
            QDir::toNativeSeparators(file));
    }
    if (!folder.isDir()) {
        return u"所在的文件夹不存在。请另选保存位置。"_s;
    }
    if (target.exists() && !target.isWritable()) {
        return u"文件是只读的。请另存为其他文件。"_s;
    }
    if (!folder.isWritable() || systemError == EACCES || systemError == EPERM ||
        systemError == EROFS) {
        return u"没有在此文件夹中写入的权限。请另选保存位置。"_s;
    }
    return u"写入失败。请重试，或保存到其他位置。"_s;
}

bool WriteFileWhole(const QString& path, const QByteArray& bytes, QString* error,
                    const SaveTargetMaker& makeTarget) {
    if (const QString problem = UnwritablePathText(path); !problem.isEmpty()) {
        if (error != nullptr) {
            *error = problem;
        }
        return false;
    }
    const std::unique_ptr<SaveTarget> target = makeTarget(path);
    const auto fail = [&] {
        const int systemError = target->SystemError();
        target->Cancel();
        if (error != nullptr) {
            *error = WriteProblemText(path, systemError);
        }
        return false;
    };
    if (!target->Open()) {
        return fail();
    }
    // A full disk may first show as a short write with no error; writing the rest tells why.
    for (qsizetype done = 0; done < bytes.size();) {
        const qint64 written = target->Write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0) {
            return fail();
        }
        done += qsizetype(written);
    }
    if (!target->Sync() || !target->Commit()) {
        return fail();
    }
    return true;
}

} // namespace sorvanta::project
