#pragma once

#include "analysis/plan_analysis.h"
#include "model/disk_class.h"
#include "model/layout_advice.h"

#include <QString>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace sorvanta::report {

// A layout as an installer names it: "RAID5", "JBOD", "RAID6（无热备）".
QString ShortLayoutName(const model::LayoutOption& option);

// The rule the comparison recommends by, and where no layout keeps it, each redundant
// layout's reason; empty where nothing can be judged (no disk size).
QString AdviceRule(std::span<const analysis::LayoutFigures> layouts,
                   std::optional<std::size_t> recommended);

// Why the plan's own layout breaks the rule, in an installer's words, with the layout to take
// instead where one keeps it: "RAID5 使用8 TB硬盘，重建约22小时，重建读错风险约97%，建议RAID6".
// Empty where the layout keeps the rule or cannot be judged.
QString AdviceNote(const analysis::LayoutFigures& own, const analysis::LayoutFigures* recommended,
                   double diskTb, const model::DiskClass& disk, std::string_view separator);

// The plan's own layout's figures as a sentence of the assumptions; empty without them.
QString RiskAssumption(const model::LayoutOption& own, const model::DiskClass& disk,
                       std::string_view separator);

} // namespace sorvanta::report
