#include "update/update_log.h"

namespace sorvanta::update {

// Off by default at every level that the check writes.
Q_LOGGING_CATEGORY(UpdateLog, "sorvanta.update", QtCriticalMsg)

} // namespace sorvanta::update
