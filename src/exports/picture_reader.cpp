/*
 * Checks picture bytes in order of cost and turns each refusal into a message for the user. Size
 * and emptiness come first, then the signature, then a walk through the format's structure to its
 * end marker, then the dimensions from the header, and only then the full decode. ReadPictureFile
 * reads at most a bounded number of bytes through the project's file reader, then hands them to
 * ReadPicture.
 */
#include "exports/picture_reader.h"

#include "exports/picture_format.h"
#include "project/file_reader.h"

#include <QBuffer>
#include <QImageReader>
#include <cmath>

namespace sorvanta::exports {
namespace {

using namespace Qt::StringLiterals;

constexpr qsizetype kMegabyte = 1024 * 1024;

PictureResult Refused(const QString& message) {
    return {{}, {}, message};
}

// The size rounded up to a tenth, so that a file just over the limit never reads as the limit.
PictureResult TooManyBytes(qint64 size) {
    // A worked case: 2 MB plus one byte is 20.00001 tenths, which rounds up to 21, so the message
    // shows 2.1 MB against a 2 MB limit.
    const double megabytes = std::ceil(double(size) * 10 / kMegabyte) / 10;
    return Refused(u"文件过大：%1 MB，最大%2 MB"_s.arg(megabytes, 0, 'f', 1)
                       .arg(kMostPictureBytes / kMegabyte));
}

QString CannotRead(const QString& format, QImageReader::ImageReaderError error) {
    // Without its plugin (qjpeg), Qt knows no JPEG: a packaging fault, not the picture's.
    if (error == QImageReader::UnsupportedFormatError) {
        return u"无法读取%1图片：缺少Qt的图片格式插件"_s.arg(format);
    }
    return u"图片已损坏，无法解码"_s;
}

} // namespace

PictureResult ReadPicture(const QByteArray& bytes) {
    // The size limit is checked before anything else, so any oversized input is refused without
    // its content being looked at.
    if (bytes.size() > kMostPictureBytes) {
        return TooManyBytes(bytes.size());
    }
    if (bytes.isEmpty()) {
        return Refused(u"文件是空的"_s);
    }
    const PictureFormat format = FormatOf(bytes);
    if (format == PictureFormat::Other) {
        return Refused(u"这不是PNG或JPEG图片"_s);
    }
    const QString name = format == PictureFormat::Png ? u"PNG"_s : u"JPEG"_s;
    // The file is walked to its end marker before it is decoded, because a decoder would still
    // draw a cut picture, with part of it grey or blank.
    if (!ReachesItsEnd(format, bytes)) {
        return Refused(
            u"图片不完整：%1数据在文件结束前没有完结，文件可能没有复制或下载完整"_s.arg(name));
    }
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format == PictureFormat::Png ? "png" : "jpeg");
    // The dimensions come from the header before any pixels are decoded, so the side limit holds
    // before a large image is allocated.
    const QSize size = reader.size();
    if (!size.isValid()) {
        return Refused(CannotRead(name, reader.error()));
    }
    if (size.width() > kMostPictureSide || size.height() > kMostPictureSide) {
        return Refused(u"图片尺寸过大：%1×%2，最大%3×%3"_s.arg(size.width())
                           .arg(size.height())
                           .arg(kMostPictureSide));
    }
    QImage image;
    // A header that parses can still fail to decode; the reader's error then picks the message the
    // same way as above.
    if (!reader.read(&image) || image.isNull()) {
        return Refused(CannotRead(name, reader.error()));
    }
    return {bytes, image, {}};
}

PictureResult ReadPictureFile(const QString& path) {
    const project::FileRead read = project::ReadPlainFile(path, kMostPictureBytes, u"图片文件"_s);
    if (!read.error.isEmpty()) {
        return Refused(read.error);
    }
    // The reader reads past the limit by at most one byte, so a size above it still reports the
    // file as too large, not as cut off.
    if (read.size > kMostPictureBytes) {
        return TooManyBytes(read.size);
    }
    return ReadPicture(read.bytes);
}

} // namespace sorvanta::exports
