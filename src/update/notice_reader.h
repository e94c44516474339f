#pragma once

#include "update/version_numbers.h"

#include <QString>
#include <optional>

namespace sorvanta::update {

// What the publisher's notice says: the version on offer and the file to fetch for it, each
// the fixed-length field behind its marker. The version loses every space, tab, carriage
// return and line feed; the file name is taken as it stands.
struct NoticeReading {
    QString remoteVersion;
    QString fileName;
};

// Reads a notice text. A text without the presence marker "版本号" is no notice.
std::optional<NoticeReading> ReadNotice(const QString& notice);

// The version text that the notice is compared with: each number with at least two digits,
// joined by points (1.2.3 gives "01.02.03").
QString LocalVersionText(VersionNumbers version);

} // namespace sorvanta::update
