#include "report/risk_cells.h"

#include "model/number_text.h"
#include "report/model_text.h"

namespace sorvanta::report {

using namespace Qt::StringLiterals;

RiskCells RiskCellsOf(const std::optional<model::ArrayRisk>& risk, std::string_view separator) {
    RiskCells cells{Cell::NoFigure(), Cell::NoFigure(), Cell::NoFigure()};
    if (!risk) {
        return cells;
    }
    if (risk->rebuildHours) {
        cells.rebuildHours = Cell::Figure(*risk->rebuildHours, Decimals::One);
    }
    if (risk->losesFootage) {
        cells.rebuildRisk = Cell::Text(u"坏盘即丢失录像"_s);
    } else if (risk->secondFailureRiskPercent) {
        // The second parity corrects a read error: the rebuild is at risk only once another
        // disk fails, which the figure alone would hide.
        cells.rebuildRisk = Cell::Whole(0);
        cells.rebuildRisk.toolTip = u"再坏一块时：约%1%"_s.arg(
            FromModel(model::PatternTextDouble(*risk->secondFailureRiskPercent, 1, separator)));
    } else if (risk->rebuildRiskPercent) {
        cells.rebuildRisk = Cell::Figure(*risk->rebuildRiskPercent, Decimals::One);
    }
    cells.writePerDisk = Cell::Figure(risk->writeTbPerDiskYear, Decimals::One);
    cells.writePerDisk.isOver = risk->overWorkload;
    return cells;
}

} // namespace sorvanta::report
