#pragma once

#include <QByteArrayView>

namespace sorvanta::exports {

enum class PictureFormat { Other, Png, Jpeg };

// The kind of picture the bytes start as, by its signature alone.
PictureFormat FormatOf(QByteArrayView bytes);

// Whether the picture's data, read as its format lays it out, reaches its end within the
// bytes: a PNG's chunks, each skipped by its length, reach the IEND chunk; a JPEG's segments
// and scans, marker by marker, reach the end-of-image marker (a thumbnail inside a segment,
// with an end marker of its own, is skipped with its segment). A file cut short does not.
bool ReachesItsEnd(PictureFormat format, QByteArrayView bytes);

} // namespace sorvanta::exports
