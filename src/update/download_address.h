#pragma once

#include <QString>
#include <QUrl>
#include <optional>

namespace sorvanta::update {

// The address of the file that the notice names, inside the update folder (an address ending
// in a slash). The name becomes one percent-encoded path segment, so whatever the notice holds
// ("/", "..", "?", "#") the address stays in that folder on that host. An empty, "." or ".."
// name names no file and gives no address.
std::optional<QUrl> downloadAddress(const QUrl& folder, const QString& fileName);

} // namespace sorvanta::update
