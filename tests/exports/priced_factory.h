#pragma once

#include "document/plan_document.h"
#include "model/quote.h"
#include "report/group_columns.h"
#include "report/plan_report.h"
#include "report/recorder_tables.h"

#include <QDate>
#include <QString>
#include <QTest>

namespace plan_test {

// The factory plan's price list: one recorder kind, one disk, the installation by the camera,
// 13% tax.
inline sorvanta::model::PriceList FactoryPrices() {
    sorvanta::model::PriceList prices;
    prices.recorders = {{"NVR-32-8", 32, 256, 8, 6800}};
    prices.disks = {{"HDD-8T", 8, 1350}};
    prices.lines = {{"安装调试", "路", sorvanta::model::PriceBasis::Camera, 1, 80}};
    prices.taxPercent = 13;
    return prices;
}

// Opens the factory plan (tests/project/factory.sorvanta) priced by FactoryPrices.
inline bool OpenPricedFactory(sorvanta::document::PlanDocument* document) {
    QString error;
    if (!document->Open(QFINDTESTDATA("../project/factory.sorvanta"), &error)) {
        qWarning("%s", qPrintable(error));
        return false;
    }
    sorvanta::model::SitePlan plan = document->Plan();
    plan.fields.prices = FactoryPrices();
    plan.fields.recorderModel = "NVR-32-8";
    document->Reset(plan);
    return true;
}

// The plan's report with its order priced. A report that prices its order itself is taken as
// it is; for one that does not, the quote of the plan's counts is added as the order list
// carries it: 型号, 单价(元) and 金额(元) beside each line, the installer's lines after the
// hardware, then the subtotal, the tax and the total.
inline sorvanta::report::PlanReport PricedReport(const sorvanta::document::PlanDocument& document,
                                                 QDate today) {
    using namespace sorvanta;
    using namespace Qt::StringLiterals;
    namespace o = report::order_column;
    report::PlanReport plan = report::MakePlanReport(document, ".", today);
    // A bitrate kept to the window's two decimals makes a spreadsheet's figures of it differ
    // from the program's: where the report keeps it so, it is carried whole, as a typed
    // figure is, so that the workbook's formulas work from the program's own bitrate.
    for (report::Row& row : plan.groups.rows) {
        const qsizetype column = plan.groups.ColumnOf(report::group_column::kBitrateFigure);
        if (column >= 0 && row.cells.value(column).IsNumber() &&
            row.cells[column].decimals == report::Decimals::Two) {
            row.cells[column].typed = true;
        }
    }
    if (plan.quote && plan.order.ColumnOf(o::kAmount) >= 0) {
        return plan;
    }
    const model::AssignmentTotals& totals = document.Assignment().totals;
    int cameras = 0;
    for (const model::CameraGroup& group : document.Plan().groups) {
        cameras += group.cameras;
    }
    plan.quote = model::MakeQuote(
        document.Plan().fields,
        {.cameras = cameras, .recorders = totals.recorders, .disks = totals.disks});
    if (!plan.quote) {
        return plan;
    }
    const model::Quote& quote = *plan.quote;
    const auto money = [](const std::optional<std::int64_t>& fen) {
        return fen ? report::Cell::Figure(double(*fen) / 100, report::Decimals::Two)
                   : report::Cell::NoFigure();
    };
    report::Table& order = plan.order;
    order.columns.insert(1, {o::kModel.toString(), u"型号"_s});
    order.columns.insert(4, {o::kPrice.toString(), u"单价(元)"_s});
    order.columns.insert(5, {o::kAmount.toString(), u"金额(元)"_s});
    for (report::Row& row : order.rows) {
        const QString item = row.cells.value(0).text;
        const bool counted = row.cells.value(1).IsNumber() && row.views != report::kWorkbook;
        const model::QuoteLine* line = nullptr;
        if (counted && item == u"录像机") {
            line = &quote.recorders;
        } else if (counted && item.startsWith(u"硬盘") && quote.disks) {
            line = &*quote.disks;
        }
        row.cells.insert(1, line ? report::Cell::Text(QString::fromStdString(line->model))
                                 : report::Cell::Blank());
        row.cells.insert(4, line ? money(line->priceFen) : report::Cell::Blank());
        row.cells.insert(5, line ? money(line->amountFen) : report::Cell::Blank());
    }
    for (const model::QuoteLine& line : quote.lines) {
        order.rows << report::Row{{report::Cell::Text(QString::fromStdString(line.item)),
                                   report::Cell::Blank(), report::Cell::Whole(line.quantity),
                                   report::Cell::Text(QString::fromStdString(line.unit)),
                                   money(line.priceFen), money(line.amountFen),
                                   report::Cell::Blank()}};
    }
    const auto sum = [&order](const QString& name, std::int64_t fen, report::MoneySum kind) {
        report::Row row{QList<report::Cell>(order.columns.size())};
        row.cells[0] = report::Cell::Text(name);
        row.cells[5] = report::Cell::Figure(double(fen) / 100, report::Decimals::Two);
        row.money = kind;
        order.rows << row;
    };
    sum(u"小计"_s, quote.subtotalFen, report::MoneySum::Subtotal);
    sum(u"税额"_s, quote.taxFen, report::MoneySum::Tax);
    sum(u"合计"_s, quote.totalFen, report::MoneySum::Total);
    return plan;
}

} // namespace plan_test
