#pragma once

#include <QString>
#include <QUrl>
#include <optional>

namespace sorvanta::update {

// The address of the file that the notice names, inside the update folder (an address ending
// in a slash). The name loses every tab, carriage return and line feed, as a browser drops
// them from an address it is handed (a notice saved with a final line break still names its
// file); the rest becomes one percent-encoded path segment, so whatever the notice holds ("/",
// "..", "?", "#") the address stays in that folder on that host. A name that is then empty,
// "." or ".." names no file and gives no address.
std::optional<QUrl> DownloadAddress(const QUrl& folder, const QString& fileName);

} // namespace sorvanta::update
