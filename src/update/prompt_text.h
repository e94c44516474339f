#pragma once

#include <QString>

namespace sorvanta::update {

// Title of the box that offers a newer version.
QString UpdatePromptTitle();

// Text of that box for the version that the notice names.
QString UpdatePromptText(const QString& remoteVersion);

} // namespace sorvanta::update
