// The workbook's module: the workbook writer and the library it is written with, loaded by the
// program when a workbook is first asked for (workbook_loader.cpp).
#include "exports/workbook_module.h"

#include "exports/plan_xlsx.h"

#include <QtGlobal>
#include <new>

extern "C" Q_DECL_EXPORT unsigned long long sorvanta_workbook_interface() {
    return sorvanta::exports::kWorkbookInterface;
}

// Nothing thrown crosses back into the program: a failure is a refusal with its reason.
extern "C" Q_DECL_EXPORT bool sorvanta_workbook_write(const sorvanta::report::PlanReport* plan,
                                                      QByteArray* bytes, QString* error) {
    try {
        *bytes = sorvanta::exports::PlanXlsx(*plan, error);
        return !bytes->isEmpty();
    } catch (const std::bad_alloc&) {
        *error = QStringLiteral("内存不足，无法生成Excel工作簿");
    } catch (...) {
        *error = QStringLiteral("生成Excel工作簿时出错");
    }
    bytes->clear();
    return false;
}
