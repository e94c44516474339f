#include "assets/program_icon.h"

#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QString>

namespace sorvanta::assets {

namespace {

// Read as PNG by the toolkit's own reader: left to find the format, the reader first asks
// every installed image plugin whether it reads PNG, which loads each of them at start-up.
QPixmap Png(const QString& path) {
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

} // namespace

QIcon ProgramIcon() {
    QIcon icon;
    // Each size is drawn for itself, so the toolkit picks one instead of scaling another.
    for (const int size : {16, 32, 48}) {
        icon.addPixmap(Png(QStringLiteral(":/sorvanta/icons/sorvanta-%1.png").arg(size)));
    }
    return icon;
}

} // namespace sorvanta::assets
