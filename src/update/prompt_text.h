#pragma once

#include <QString>

namespace sorvanta::update {

// Title of the box that offers a newer version.
QString updatePromptTitle();

// Text of that box for the version that the notice names.
QString updatePromptText(const QString& remoteVersion);

} // namespace sorvanta::update
