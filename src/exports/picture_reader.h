#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QtGlobal>

namespace sorvanta::exports {

// The company's logo is kept whole in the settings and drawn in the head of every page of the
// PDF, two lines tall: a file far larger than any logo is refused before it is read.
inline constexpr qsizetype kMostPictureBytes = 2 * 1024 * 1024;
// A logo is drawn some two centimetres tall, and a picture of this size takes 64 MB once
// decoded; a larger one (a photograph, a picture with a sheet of blank around it) is refused
// before it is decoded.
inline constexpr int kMostPictureSide = 4000;

// Either a PNG or JPEG picture, its bytes as read and the image they decode to, or, when it is
// refused, why (and no bytes, no image).
struct PictureResult {
    QByteArray bytes;
    QImage image;
    QString error;
};

// Reads a PNG or JPEG picture of at most kMostPictureBytes and kMostPictureSide pixels a side.
// A picture whose data stops before its end (a PNG without its IEND chunk, a JPEG without its
// end-of-image marker), which the decoders would draw with a grey or blank part, is refused,
// and so is one the decoder fails on. Bytes after the end are allowed, as the decoders do.
PictureResult ReadPicture(const QByteArray& bytes);

// The same for a file. Anything but a regular file (a folder, a pipe, a device) is refused
// before it is opened, since opening a pipe waits for a writer; no more than
// kMostPictureBytes + 1 bytes are read, even from a file that grew since it was looked at.
PictureResult ReadPictureFile(const QString& path);

} // namespace sorvanta::exports
