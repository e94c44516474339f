#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>

namespace sorvanta::fuzz {

// Properties of what the update check takes from the publisher's server, each aborting on
// the first one broken.

// The bytes of a response turn into text the same way twice, and never into more
// characters than there were bytes. Returns the text.
QString CheckDecoding(const QByteArray& body, const QByteArray& contentType);

// The notice text: read the same way twice, a notice only with the presence marker, the
// version at most nine characters without spaces, the file name at most fifty characters
// of the notice; and the file's address in each folder kept in that folder.
void CheckNotice(const QString& notice, const QList<QUrl>& folders);

// The address of a file in an update folder: same scheme, host and port, the folder's path
// and exactly one segment naming the file, no query, no fragment; none for "", "." and "..".
void CheckDownloadAddress(const QUrl& folder, const QString& fileName);

} // namespace sorvanta::fuzz
