/*
 * Returns the version numbers and the update folder address fixed by the build's own headers,
 * parsing the address strictly.
 */
#include "update/build_settings.h"

#include "sorvanta/build_info.h"
#include "sorvanta/update_address.h"

#include <QString>

namespace sorvanta::update {

VersionNumbers ProgramVersion() {
    return {build::kVersionMajor, build::kVersionMinor, build::kVersionPatch};
}

QUrl ConfiguredNoticeFolder() {
    return QUrl(QString::fromUtf8(build::kUpdateUrl), QUrl::StrictMode);
}

} // namespace sorvanta::update
