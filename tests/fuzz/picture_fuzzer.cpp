// libFuzzer target: the bytes are a logo as the settings hand it back. Whatever the reader
// takes is a PNG or JPEG of at most the limits, decoded, its bytes kept as given; whatever it
// refuses has a message and neither bytes nor image. A small picture it takes, written again
// by Qt as PNG and as JPEG, is taken again at the same size.
#include "exports/picture_reader.h"
#include "fuzz_check.h"

#include <QBuffer>
#include <QByteArray>
#include <QCoreApplication>
#include <QImageWriter>
#include <QLoggingCategory>
#include <cstddef>
#include <cstdint>

using namespace sorvanta;
using namespace Qt::StringLiterals;

namespace {

QByteArray Written(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    fuzz::Check(writer.write(image), "Qt writes the picture taken");
    return bytes;
}

} // namespace

// Qt finds the JPEG decoder, a plugin, on its library paths. Without an application object
// these are Qt's own plugin folder alone (enough for Debian's Qt); the object adds the
// program's folder, as the program has it. Without the plugin every JPEG would be refused for
// it and the run would fuzz nothing of the JPEG reading, so it stops at once instead.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static QCoreApplication application(*argc, *argv);
    // The decoders' complaint about every broken input would fill the log by the megabyte.
    QLoggingCategory::setFilterRules(u"qt.gui.imageio*=false"_s);
    QImage dot(1, 1, QImage::Format_RGB32);
    dot.fill(Qt::white);
    fuzz::Check(exports::ReadPicture(Written(dot, "jpeg")).error.isEmpty(),
                "the JPEG plugin is found");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const exports::PictureResult read = exports::ReadPicture(bytes);
    fuzz::Check(read.image.isNull() != read.error.isEmpty(),
                "a picture gives either an image or a message");
    if (read.image.isNull()) {
        fuzz::Check(read.bytes.isEmpty(), "a refused picture keeps no bytes");
        return 0;
    }
    fuzz::Check(read.bytes == bytes, "a picture taken keeps its bytes as given");
    fuzz::Check(bytes.size() <= exports::kMostPictureBytes, "a picture taken is within 2 MB");
    fuzz::Check(bytes.startsWith("\x89PNG\r\n\x1a\n") || bytes.startsWith("\xff\xd8\xff"),
                "a picture taken is a PNG or a JPEG");
    fuzz::Check(read.image.width() <= exports::kMostPictureSide &&
                    read.image.height() <= exports::kMostPictureSide,
                "a picture taken is within the largest size");
    // Writing a large picture again takes long under the sanitizers and tells nothing more.
    if (read.image.width() * read.image.height() <= 256 * 256) {
        for (const char* format : {"png", "jpeg"}) {
            const exports::PictureResult again = exports::ReadPicture(Written(read.image, format));
            fuzz::Check(again.error.isEmpty(), "a picture taken, written again by Qt, is taken");
            fuzz::Check(again.image.size() == read.image.size(),
                        "a picture taken, written again by Qt, keeps its size");
        }
    }
    return 0;
}
