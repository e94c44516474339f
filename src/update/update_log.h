#pragma once

#include <QLoggingCategory>

namespace sorvanta::update {

// The update check's trace, "sorvanta.update": one line for each way in which a check ends
// early or fails, so that a failure in the field can be followed. The user never sees it: it
// is off unless QT_LOGGING_RULES turns it on ("sorvanta.update=true").
Q_DECLARE_LOGGING_CATEGORY(UpdateLog)

} // namespace sorvanta::update
