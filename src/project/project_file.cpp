#include "project/project_file.h"

#include "project/project_format.h"
#include "project/project_writer.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace sorvanta::project {
namespace {

using namespace Qt::StringLiterals;

bool Failed(QString* error, const QString& message) {
    if (error) {
        *error = message;
    }
    return false;
}

ProjectReadResult Refused(const QString& message) {
    return {std::nullopt, message};
}

} // namespace

bool SaveProjectFile(const QString& path, const model::SitePlan& plan, QString* error) {
    const QByteArray bytes = WriteProject(plan);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return Failed(error, u"无法写入文件："_s + file.errorString());
    }
    // A full disk first shows as a short write with no error; only writing the rest tells
    // why. An uncommitted QSaveFile removes its temporary file and leaves the old one alone.
    for (qsizetype done = 0; done < bytes.size();) {
        const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0) {
            return Failed(error, u"无法写入文件："_s + file.errorString());
        }
        done += qsizetype(written);
    }
    if (!file.commit()) {
        return Failed(error, u"无法写入文件："_s + file.errorString());
    }
    return true;
}

ProjectReadResult OpenProjectFile(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists()) {
        return Refused(u"文件不存在"_s);
    }
    if (info.isDir()) {
        return Refused(u"这是文件夹，不是方案文件"_s);
    }
    // A pipe or a device would be read without end, or block the opening.
    if (!info.isFile()) {
        return Refused(u"这不是普通文件，不是方案文件"_s);
    }
    if (info.size() > kMostFileBytes) {
        return Refused(FileTooLargeMessage());
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return Refused(u"无法读取文件："_s + file.errorString());
    }
    // A file that grew since its size was taken is still read no further than the limit.
    const QByteArray bytes = file.read(kMostFileBytes + 1);
    if (file.error() != QFileDevice::NoError) {
        return Refused(u"无法读取文件："_s + file.errorString());
    }
    return ReadProject(bytes);
}

} // namespace sorvanta::project
