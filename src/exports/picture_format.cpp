#include "exports/picture_format.h"

#include <QtEndian>
#include <cstdint>

namespace sorvanta::exports {
namespace {

constexpr QByteArrayView kPngSignature("\x89PNG\r\n\x1a\n", 8);
constexpr QByteArrayView kJpegStart("\xff\xd8\xff", 3);

std::uint8_t At(QByteArrayView bytes, qsizetype at) {
    return static_cast<std::uint8_t>(bytes[at]);
}

bool PngReachesItsEnd(QByteArrayView bytes) {
    // A chunk is its length, its type, its data and a checksum; the lengths are read in 64
    // bits, so that a wild one runs past the end rather than round.
    constexpr qint64 kFrame = 12;
    qint64 at = kPngSignature.size();
    while (bytes.size() - at >= kFrame) {
        const qint64 length = qFromBigEndian<quint32>(bytes.data() + at);
        if (length > bytes.size() - at - kFrame) {
            return false;
        }
        if (bytes.sliced(at + 4, 4) == QByteArrayView("IEND")) {
            return true;
        }
        at += kFrame + length;
    }
    return false;
}

bool IsReset(std::uint8_t marker) {
    return marker >= 0xD0 && marker <= 0xD7;
}

// The JPEG's markers in turn: the standalone ones, the segments skipped by their length, and
// after a start of scan its entropy-coded data, up to the next marker that is neither a
// stuffed zero nor a reset. Stray bytes where a marker is due are passed over, as libjpeg
// does; only running out of bytes before the end marker fails.
bool JpegReachesItsEnd(QByteArrayView bytes) {
    const qsizetype size = bytes.size();
    qsizetype at = 2; // past the start-of-image marker
    while (true) {
        while (at < size && At(bytes, at) != 0xFF) {
            ++at;
        }
        while (at < size && At(bytes, at) == 0xFF) {
            ++at; // fill bytes
        }
        if (at >= size) {
            return false;
        }
        const std::uint8_t marker = At(bytes, at++);
        if (marker == 0xD9) {
            return true;
        }
        if (marker == 0x00 || marker == 0x01 || marker == 0xD8 || IsReset(marker)) {
            continue; // no length follows
        }
        if (size - at < 2) {
            return false;
        }
        const qsizetype length = (qsizetype(At(bytes, at)) << 8) | At(bytes, at + 1);
        if (length < 2 || length > size - at) {
            return false;
        }
        at += length;
        if (marker != 0xDA) {
            continue;
        }
        // The scan's data: a 0xFF in it is followed by a zero, or is a reset marker.
        while (true) {
            while (at < size && At(bytes, at) != 0xFF) {
                ++at;
            }
            qsizetype next = at + 1;
            while (next < size && At(bytes, next) == 0xFF) {
                ++next;
            }
            if (next >= size) {
                return false;
            }
            if (At(bytes, next) == 0x00 || IsReset(At(bytes, next))) {
                at = next + 1;
                continue;
            }
            at = next - 1; // the 0xFF before the marker that ends the scan
            break;
        }
    }
}

} // namespace

PictureFormat FormatOf(QByteArrayView bytes) {
    if (bytes.startsWith(kPngSignature)) {
        return PictureFormat::Png;
    }
    if (bytes.startsWith(kJpegStart)) {
        return PictureFormat::Jpeg;
    }
    return PictureFormat::Other;
}

bool ReachesItsEnd(PictureFormat format, QByteArrayView bytes) {
    switch (format) {
    case PictureFormat::Png:
        return PngReachesItsEnd(bytes);
    case PictureFormat::Jpeg:
        return JpegReachesItsEnd(bytes);
    case PictureFormat::Other:
        break;
    }
    return false;
}

} // namespace sorvanta::exports
