// The logo's reader: what it refuses before opening a file, by the file's size, by its kind,
// by the picture's size in pixels, by data that stops before its end or fails to decode, and
// the pictures it takes.
#include "exports/picture_reader.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <memory>
#include <thread>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

using namespace Qt::StringLiterals;
using sorvanta::exports::kMostPictureBytes;
using sorvanta::exports::kMostPictureSide;
using sorvanta::exports::PictureResult;
using sorvanta::exports::ReadPicture;
using sorvanta::exports::ReadPictureFile;

// A picture with detail in every row, so that its encoded data runs long enough to cut.
QImage Sample(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            image.setPixel(x, y, qRgb(x * 7 % 256, y * 13 % 256, (x ^ y) % 256));
        }
    }
    return image;
}

// One bit a pixel keeps a picture of thousands of pixels a side small to make and to write.
QImage Blank(int width, int height) {
    QImage image(width, height, QImage::Format_Mono);
    image.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    image.fill(0);
    return image;
}

QByteArray Encoded(const QImage& image, const QByteArray& format, bool progressive = false) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setProgressiveScanWrite(progressive);
    if (!writer.write(image)) {
        qFatal("cannot write the sample %s: %s", format.constData(),
               qPrintable(writer.errorString()));
    }
    return bytes;
}

QByteArray Padded(QByteArray bytes, qsizetype size) {
    bytes.resize(size, '\0');
    return bytes;
}

// A JPEG whose first segment carries a whole small JPEG, as a camera's thumbnail does, and
// that stops right after that segment: its last two bytes are the thumbnail's end marker.
QByteArray CutAfterThumbnail() {
    const QByteArray thumbnail = Encoded(Sample(16, 16), "jpeg");
    QByteArray segment = "\xff\xe1"_ba;
    const qsizetype length = 2 + thumbnail.size();
    segment += char(length >> 8);
    segment += char(length & 0xFF);
    return "\xff\xd8"_ba + segment + thumbnail;
}

#ifdef Q_OS_UNIX
// Tells whether anything opened a pipe for reading while it was watched. A thread waits to
// open the pipe's other end, which lets an opening for reading through at once (it then reads
// the end of the data) instead of blocking the test for good.
class PipeWatch {
public:
    explicit PipeWatch(const QString& path) : path_(QFile::encodeName(path)) {}
    ~PipeWatch() { Finish(); }

    bool Finish() {
        if (watcher_.joinable()) {
            finishing_ = true;
            // Releases the watcher when nothing else came to read.
            const int reader = ::open(path_.constData(), O_RDONLY | O_NONBLOCK);
            watcher_.join();
            if (reader >= 0) {
                ::close(reader);
            }
        }
        return readerCame_;
    }

private:
    QByteArray path_;
    std::atomic<bool> finishing_ = false;
    std::atomic<bool> readerCame_ = false;
    std::thread watcher_{[this] {
        const int writer = ::open(path_.constData(), O_WRONLY);
        readerCame_ = !finishing_;
        if (writer >= 0) {
            ::close(writer);
        }
    }};
};
#endif

} // namespace

class PictureReaderTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void readsOnlyWholePngAndJpegPictures_data() {
        QTest::addColumn<QString>("kind"); // file, missing, folder, pipe or device
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("refusal"); // what the message says; empty where taken
        QTest::addColumn<QSize>("size");      // of the picture taken

        const QByteArray png = Encoded(Sample(120, 40), "png");
        const QByteArray jpeg = Encoded(Sample(120, 40), "jpeg");
        const QString notPicture = u"这不是PNG或JPEG图片"_s;
        const QString cut = u"图片不完整"_s;
        const QString damaged = u"图片已损坏，无法解码"_s;

        QTest::addRow("missing file") << u"missing"_s << QByteArray() << u"文件不存在"_s << QSize();
        QTest::addRow("folder") << u"folder"_s << QByteArray() << u"文件夹"_s << QSize();
#ifdef Q_OS_UNIX
        QTest::addRow("named pipe") << u"pipe"_s << QByteArray() << u"不是普通文件"_s << QSize();
        QTest::addRow("device") << u"device"_s << QByteArray() << u"不是普通文件"_s << QSize();
#endif
        QTest::addRow("empty file") << u"file"_s << QByteArray() << u"文件是空的"_s << QSize();
        QTest::addRow("text") << u"file"_s << "not a picture"_ba << notPicture << QSize();
        QTest::addRow("BMP picture")
            << u"file"_s << Encoded(Sample(120, 40), "bmp") << notPicture << QSize();
        QTest::addRow("PNG padded past the limit")
            << u"file"_s << Padded(png, kMostPictureBytes + 1) << u"文件过大：2.1 MB，最大2 MB"_s
            << QSize();
        QTest::addRow("PNG padded to the limit")
            << u"file"_s << Padded(png, kMostPictureBytes) << QString() << QSize(120, 40);
        QTest::addRow("8000 x 8000 PNG")
            << u"file"_s << Encoded(Blank(8000, 8000), "png")
            << u"图片尺寸过大：8000×8000，最大%1×%1"_s.arg(kMostPictureSide) << QSize();
        QTest::addRow("PNG a pixel too wide")
            << u"file"_s << Encoded(Blank(kMostPictureSide + 1, 1), "png")
            << u"图片尺寸过大：%1×1，"_s.arg(kMostPictureSide + 1) << QSize();
        QTest::addRow("PNG of the largest size")
            << u"file"_s << Encoded(Blank(kMostPictureSide, kMostPictureSide), "png") << QString()
            << QSize(kMostPictureSide, kMostPictureSide);
        QTest::addRow("PNG cut in half")
            << u"file"_s << png.first(png.size() / 2) << cut << QSize();
        QTest::addRow("PNG without its IEND chunk")
            << u"file"_s << png.chopped(12) << cut << QSize();
        QByteArray damagedPng = png;
        damagedPng[damagedPng.size() / 2] = char(damagedPng[damagedPng.size() / 2] ^ 0x55);
        QTest::addRow("PNG with damaged data") << u"file"_s << damagedPng << damaged << QSize();
        QTest::addRow("JPEG cut in half")
            << u"file"_s << jpeg.first(jpeg.size() / 2) << cut << QSize();
        QTest::addRow("JPEG without its end marker")
            << u"file"_s << jpeg.chopped(2) << cut << QSize();
        QTest::addRow("JPEG cut after its thumbnail")
            << u"file"_s << CutAfterThumbnail() << cut << QSize();
        QTest::addRow("JPEG of no image")
            << u"file"_s << "\xff\xd8\xff\xd9"_ba << damaged << QSize();
        QTest::addRow("PNG") << u"file"_s << png << QString() << QSize(120, 40);
        QTest::addRow("JPEG") << u"file"_s << jpeg << QString() << QSize(120, 40);
        QTest::addRow("progressive JPEG")
            << u"file"_s << Encoded(Sample(120, 40), "jpeg", true) << QString() << QSize(120, 40);
        QTest::addRow("JPEG padded with zeros")
            << u"file"_s << Padded(jpeg, jpeg.size() + 100) << QString() << QSize(120, 40);
    }

    void readsOnlyWholePngAndJpegPictures() {
        QFETCH(QString, kind);
        QFETCH(QByteArray, content);
        QFETCH(QString, refusal);
        QFETCH(QSize, size);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QString path = QDir(folder.path()).filePath(u"标志.png"_s);
#ifdef Q_OS_UNIX
        std::unique_ptr<PipeWatch> watch;
#endif
        if (kind == u"file") {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(content), content.size());
        } else if (kind == u"folder") {
            QVERIFY(QDir(folder.path()).mkdir(u"标志.png"_s));
        }
#ifdef Q_OS_UNIX
        else if (kind == u"pipe") {
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
            watch = std::make_unique<PipeWatch>(path);
        } else if (kind == u"device") {
            path = u"/dev/null"_s;
        }
#endif

        const PictureResult read = ReadPictureFile(path);
#ifdef Q_OS_UNIX
        if (watch) {
            QVERIFY2(!watch->Finish(), "the pipe was opened");
        }
#endif
        if (refusal.isEmpty()) {
            QVERIFY2(read.error.isEmpty(), qPrintable(read.error));
            QCOMPARE(read.image.size(), size);
            QCOMPARE(read.bytes, content);
        } else {
            QVERIFY2(read.error.contains(refusal), qPrintable(read.error));
            QVERIFY(read.image.isNull());
            QVERIFY(read.bytes.isEmpty());
        }
        // The bytes alone, as the settings hand them back, give the same answer.
        if (kind == u"file") {
            const PictureResult fromBytes = ReadPicture(content);
            QCOMPARE(fromBytes.error, read.error);
            QCOMPARE(fromBytes.image, read.image);
        }
    }
};

QTEST_GUILESS_MAIN(PictureReaderTest)
#include "picture_reader_test.moc"
