#include "assets/program_icon.h"

#include <QString>

namespace sorvanta::assets {

QIcon ProgramIcon() {
    QIcon icon;
    // Each size is drawn for itself, so the toolkit picks one instead of scaling another.
    icon.addFile(QStringLiteral(":/sorvanta/icons/sorvanta-16.png"), QSize(16, 16));
    icon.addFile(QStringLiteral(":/sorvanta/icons/sorvanta-32.png"), QSize(32, 32));
    icon.addFile(QStringLiteral(":/sorvanta/icons/sorvanta-48.png"), QSize(48, 48));
    return icon;
}

} // namespace sorvanta::assets
