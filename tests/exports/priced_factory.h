#pragma once

#include "document/plan_document.h"

#include <QString>
#include <QTest>

namespace plan_test {

// Opens the factory plan quoted (tests/project/factory_quote.sorvanta): one recorder kind
// NVR-32-8 (32 路, 256 Mbit/s, 8 盘位, 6800 元), the disk HDD-8T (8 TB, 1350 元), the
// installation by the camera (80 元) and 13% tax.
inline bool OpenPricedFactory(sorvanta::document::PlanDocument* document) {
    QString error;
    if (!document->Open(QFINDTESTDATA("../project/factory_quote.sorvanta"), &error)) {
        qWarning("%s", qPrintable(error));
        return false;
    }
    return true;
}

} // namespace plan_test
