/*
 * Checks the program's icon against the PNG and ICO files it comes from. The icon offers 16, 32
 * and 48 pixel squares, and each matches the PNG of that side pixel for pixel. Each PNG has only
 * fully clear or fully opaque pixels and at most 256 opaque colours. The ICO holds the same three
 * images at 8 bits per pixel. The helpers find a file under the icon folder fixed at build time,
 * bring images to one pixel format before comparing, and read little-endian values from the ICO's
 * header.
 */
#include "assets/program_icon.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QSet>
#include <QTest>
#include <algorithm>
#include <cstdint>

using namespace Qt::StringLiterals;

namespace {

QString IconFile(const QString& name) {
    return QStringLiteral(SORVANTA_ICON_DIR "/") + name;
}

// QImage equality also compares formats, so both sides go to 32-bit ARGB first; otherwise a
// paletted PNG and a pixmap's image could differ in format alone.
QImage Normalised(const QImage& image) {
    return image.convertToFormat(QImage::Format_ARGB32);
}

int Byte(const QByteArray& data, qsizetype at) {
    return static_cast<std::uint8_t>(data.at(at));
}

// Little-endian, as the ICO header stores it: the bytes 0x03, 0x00 give 3.
int Word(const QByteArray& data, qsizetype at) {
    return Byte(data, at) | Byte(data, at + 1) << 8;
}

} // namespace

class ProgramIconTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void sizes_data() {
        QTest::addColumn<int>("side");
        QTest::addRow("48") << 48;
        QTest::addRow("32") << 32;
        QTest::addRow("16") << 16;
    }

    void sizes() {
        QFETCH(int, side);
        const QIcon icon = sorvanta::assets::ProgramIcon();
        QVERIFY(icon.availableSizes().contains(QSize(side, side)));
        const QImage image = icon.pixmap(QSize(side, side)).toImage();
        QCOMPARE(image.size(), QSize(side, side));
        // The same pixels that the desktop gets from the PNG of that size.
        const QImage png(IconFile(u"sorvanta-%1.png"_s.arg(side)));
        QCOMPARE(png.size(), QSize(side, side));
        QCOMPARE(Normalised(image), Normalised(png));
    }

    // The same three sides as the sizes test.
    void transparencyIsAMask_data() { sizes_data(); }

    void transparencyIsAMask() {
        QFETCH(int, side);
        const QImage image = Normalised(QImage(IconFile(u"sorvanta-%1.png"_s.arg(side))));
        QVERIFY(image.hasAlphaChannel());
        // Fully shown or fully see-through, at most 256 colours: what an 8-bit icon holds.
        QSet<QRgb> colours;
        int clear = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb pixel = image.pixel(x, y);
                QVERIFY(qAlpha(pixel) == 0 || qAlpha(pixel) == 255);
                if (qAlpha(pixel) == 0) {
                    ++clear;
                } else {
                    colours.insert(pixel);
                }
            }
        }
        // At least one clear pixel, so the mask is really used.
        QVERIFY(clear > 0);
        QVERIFY(colours.size() <= 256);
    }

    void windowsIconHoldsTheSameImages() {
        QImageReader reader(IconFile(u"sorvanta.ico"_s));
        QCOMPARE(reader.format(), QByteArrayLiteral("ico"));
        QCOMPARE(reader.imageCount(), 3);
        QList<int> sides;
        for (int i = 0; i < reader.imageCount(); ++i) {
            QVERIFY(reader.jumpToImage(i));
            const QImage image = reader.read();
            QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
            QCOMPARE(image.width(), image.height());
            sides.append(image.width());
            const QImage png(IconFile(u"sorvanta-%1.png"_s.arg(image.width())));
            QCOMPARE(Normalised(image), Normalised(png));
        }
        // The ICO's order of images is not checked, only that the three sides are 16, 32 and 48.
        std::sort(sides.begin(), sides.end());
        QCOMPARE(sides, QList<int>({16, 32, 48}));
    }

    void windowsIconImagesArePaletted() {
        QFile file(IconFile(u"sorvanta.ico"_s));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray data = file.readAll();
        // A 6-byte header and three 16-byte directory entries must be present before any word is
        // read.
        QVERIFY(data.size() >= 6 + 3 * 16);
        QCOMPARE(Word(data, 0), 0); // reserved
        QCOMPARE(Word(data, 2), 1); // an icon, not a cursor
        // The third header word is the number of images.
        QCOMPARE(Word(data, 4), 3);
        for (int i = 0; i < 3; ++i) {
            const qsizetype entry = 6 + 16 * i;
            // Offset 6 of each 16-byte directory entry holds that image's bits per pixel.
            QCOMPARE(Word(data, entry + 6), 8); // bits per pixel
        }
    }
};

QTEST_MAIN(ProgramIconTest)
#include "program_icon_test.moc"
