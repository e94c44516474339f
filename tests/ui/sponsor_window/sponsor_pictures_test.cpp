/*
 * Checks the three embedded sponsor pictures. Each decodes as a 160 by 160 colour JPEG, and its
 * resource bytes equal the file in the picture folder fixed at build time, stored without
 * compression. Each frame header must say baseline, 8-bit, 160 square, with three components
 * sampled without chroma subsampling and a JFIF segment present. ReadFrame walks the JPEG's marker
 * segments by their big-endian lengths up to the first frame header, and gives nothing if the data
 * ends or leaves the marker pattern. AddPictureRows gives every data function the same three rows
 * of resource path and file name.
 */
#include "assets/resource_paths.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QResource>
#include <QTest>
#include <cstdint>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// What the frame header of a JPEG says about how it is coded.
struct JpegFrame {
    // The frame marker found, between 0xC0 and 0xCF; 0 while none is read.
    int marker = 0;
    int precision = 0;
    int width = 0;
    int height = 0;
    QList<int> sampling; // one byte per component: horizontal << 4 | vertical
    // Set by an APP0 segment whose body starts with "JFIF\0", wherever it comes before the frame
    // header.
    bool jfif = false;
};

int Byte(const QByteArray& data, qsizetype at) {
    return static_cast<std::uint8_t>(data.at(at));
}

// Big-endian, as JPEG stores its lengths and sizes: the bytes 0x00, 0xA0 give 160.
int Word(const QByteArray& data, qsizetype at) {
    return Byte(data, at) << 8 | Byte(data, at + 1);
}

// Walks the marker segments up to the first frame header.
std::optional<JpegFrame> ReadFrame(const QByteArray& data) {
    // A JPEG starts with the start-of-image marker FF D8, which has no length, so the walk begins
    // at offset 2.
    if (data.size() < 4 || Byte(data, 0) != 0xFF || Byte(data, 1) != 0xD8) {
        return std::nullopt;
    }
    JpegFrame frame;
    qsizetype at = 2;
    // Each segment needs its two marker bytes and two length bytes before anything is read from
    // it.
    while (at + 4 <= data.size()) {
        if (Byte(data, at) != 0xFF) {
            return std::nullopt;
        }
        const int marker = Byte(data, at + 1);
        // The length counts its own two bytes and the body but not the marker, so the next segment
        // starts at at + 2 + length; a length under 2 cannot even cover itself.
        const int length = Word(data, at + 2);
        const qsizetype body = at + 4;
        if (length < 2 || at + 2 + length > data.size()) {
            return std::nullopt;
        }
        if (marker == 0xE0 && data.mid(body, 5) == QByteArrayLiteral("JFIF\0")) {
            frame.jfif = true;
        }
        // Frame headers use markers C0 to CF, except C4, C8 and CC, which the JPEG standard gives
        // to other segments.
        const bool is_frame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (is_frame) {
            frame.marker = marker;
            // The body holds the precision byte, the height and width words, the number of
            // components, and then three bytes for each component.
            frame.precision = Byte(data, body);
            frame.height = Word(data, body + 1);
            frame.width = Word(data, body + 3);
            const int components = Byte(data, body + 5);
            for (int i = 0; i < components; ++i) {
                // Of each component's three bytes, the second is its sampling byte.
                frame.sampling.append(Byte(data, body + 6 + 3 * i + 1));
            }
            return frame;
        }
        at += 2 + length;
    }
    // The data ended without a frame header.
    return std::nullopt;
}

// An empty array when the file cannot be opened, which heldWhole's isEmpty check turns into a
// failure.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return file.readAll();
}

} // namespace

class SponsorPicturesTest : public QObject {
    Q_OBJECT

private:
    static void AddPictureRows() {
        QTest::addColumn<QString>("resource");
        QTest::addColumn<QString>("file");
        QTest::addRow("weixin") << sorvanta::assets::kWeixinPicture.toString() << u"weixin.jpg"_s;
        QTest::addRow("zhifubao") << sorvanta::assets::kZhifubaoPicture.toString()
                                  << u"zhifubao.jpg"_s;
        QTest::addRow("zhifubaohongbao")
            << sorvanta::assets::kZhifubaoHongbaoPicture.toString() << u"zhifubaohongbao.jpg"_s;
    }

private Q_SLOTS:
    void decodesAt160By160_data() { AddPictureRows(); }

    void decodesAt160By160() {
        QFETCH(QString, resource);
        QImageReader reader(resource);
        QCOMPARE(reader.format(), QByteArrayLiteral("jpeg"));
        // The reader takes the size from the header, before anything is decoded.
        QCOMPARE(reader.size(), QSize(160, 160));
        const QImage image = reader.read();
        QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
        QCOMPARE(image.size(), QSize(160, 160));
        QVERIFY(!image.isGrayscale());
    }

    void heldWhole_data() { AddPictureRows(); }

    void heldWhole() {
        QFETCH(QString, resource);
        QFETCH(QString, file);
        const QByteArray embedded = ReadAll(resource);
        QVERIFY(!embedded.isEmpty());
        QCOMPARE(embedded, ReadAll(QStringLiteral(SORVANTA_PICTURE_DIR "/") + file));
        // The resource must hold the JPEG bytes as they are, not compressed by the resource
        // compiler.
        QCOMPARE(QResource(resource).compressionAlgorithm(), QResource::NoCompression);
    }

    void baselineFullChroma_data() { AddPictureRows(); }

    void baselineFullChroma() {
        QFETCH(QString, resource);
        const std::optional<JpegFrame> frame = ReadFrame(ReadAll(resource));
        QVERIFY(frame.has_value());
        QCOMPARE(frame->marker, 0xC0); // baseline sequential, not progressive
        QCOMPARE(frame->precision, 8);
        QCOMPARE(frame->width, 160);
        QCOMPARE(frame->height, 160);
        // Three components, each sampled 1 x 1: no chroma subsampling.
        QCOMPARE(frame->sampling, QList<int>({0x11, 0x11, 0x11}));
        // JFIF says the three components are Y, Cb and Cr.
        QVERIFY(frame->jfif);
    }
};

QTEST_GUILESS_MAIN(SponsorPicturesTest)
#include "sponsor_pictures_test.moc"
