#pragma once

#include "model/array_risk.h"
#include "report/cell.h"

#include <optional>
#include <string_view>

namespace sorvanta::report {

// What a failed disk costs an array, as the layouts' comparison and the recorders' table show
// it, each figure in a cell of its own.
struct RiskCells {
    Cell rebuildHours; // one decimal; a dash where nothing is rebuilt
    // One decimal; "坏盘即丢失录像" where a failed disk loses its footage; RAID 6's "0" with
    // the risk once a second disk fails in its tool tip.
    Cell rebuildRisk;
    Cell writePerDisk; // TB a year, one decimal, marked " 超出负载" beyond the rating
};

// Dashes throughout for an array without figures.
RiskCells RiskCellsOf(const std::optional<model::ArrayRisk>& risk, std::string_view separator);

} // namespace sorvanta::report
