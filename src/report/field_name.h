#pragma once

#include "model/plan_field.h"

#include <QString>

namespace sorvanta::report {

// A plan's field as the window labels it and the report names it: "路数", "客户".
inline QString FieldName(model::PlanFieldId id) {
    const std::string_view name = model::GetPlanField(id).name;
    return QString::fromUtf8(name.data(), qsizetype(name.size()));
}

} // namespace sorvanta::report
