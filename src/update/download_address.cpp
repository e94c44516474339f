/*
 * Builds the download address by appending the notice's file name, stripped of tabs and line
 * breaks and percent-encoded as one segment, to the update folder's path. It then checks that QUrl
 * kept scheme, host, port and path exactly as built.
 */
#include "update/download_address.h"

namespace sorvanta::update {

using namespace Qt::StringLiterals;

std::optional<QUrl> DownloadAddress(const QUrl& folder, const QString& noticeName) {
    QString fileName = noticeName;
    fileName.removeIf([](QChar c) { return c == u'\t' || c == u'\r' || c == u'\n'; });
    if (fileName.isEmpty() || fileName == u"."_s || fileName == u".."_s) {
        return std::nullopt;
    }
    const QString folderPath = folder.path(QUrl::FullyEncoded);
    // Without a final slash the name would be glued onto the folder's last part: "/upd" and
    // "a.zip" would give "/upda.zip".
    if (!folder.isValid() || !folderPath.endsWith(u'/')) {
        return std::nullopt;
    }
    // toPercentEncoding escapes "/", "?" and "#" as well, so "a/b?c" becomes "a%2Fb%3Fc", still a
    // single segment.
    const QString segment = QString::fromLatin1(QUrl::toPercentEncoding(fileName));

    QUrl address = folder;
    // The folder's own query and fragment are dropped, so that the result carries nothing but the
    // path.
    address.setQuery(QString());
    address.setFragment(QString());
    address.setPath(folderPath + segment, QUrl::StrictMode);

    // The folder-and-one-segment shape must survive QUrl's own normalisation, or no address.
    const bool staysInFolder = address.isValid() && address.scheme() == folder.scheme() &&
                               address.host() == folder.host() && address.port() == folder.port() &&
                               address.path(QUrl::FullyEncoded) == folderPath + segment &&
                               !address.hasQuery() && !address.hasFragment();
    if (!staysInFolder) {
        return std::nullopt;
    }
    return address;
}

} // namespace sorvanta::update
