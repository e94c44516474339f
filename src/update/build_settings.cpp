#include "update/build_settings.h"

#include <QString>

namespace sorvanta::update {

VersionNumbers programVersion() {
    return {SORVANTA_VERSION_MAJOR, SORVANTA_VERSION_MINOR, SORVANTA_VERSION_PATCH};
}

QUrl configuredNoticeFolder() {
    return QUrl(QString::fromUtf8(SORVANTA_UPDATE_URL), QUrl::StrictMode);
}

} // namespace sorvanta::update
