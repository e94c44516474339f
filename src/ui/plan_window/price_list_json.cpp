#include "ui/plan_window/price_list_json.h"

#include "project/project_reader.h"
#include "project/project_writer.h"
#include "ui/plan_window/price_cell.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <string>
#include <vector>

namespace sorvanta::ui {

QString PriceListJson(const model::PriceList& prices) {
    return QString::fromUtf8(
        QJsonDocument(project::PriceListObject(prices)).toJson(QJsonDocument::Compact));
}

model::PriceList PriceListOfJson(const QString& text) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        return {};
    }
    model::PriceList prices;
    QString problem;
    if (!project::ReadPriceListObject(document.object(), &prices, &problem)) {
        return {};
    }
    // A file may hold a kind without a name; the dialog never leaves one blank.
    std::vector<std::string> names;
    for (const model::RecorderPrice& kind : prices.recorders) {
        names.push_back(kind.model);
    }
    for (const model::DiskPrice& disk : prices.disks) {
        names.push_back(disk.model);
    }
    for (const model::PriceLine& line : prices.lines) {
        names.push_back(line.name);
    }
    for (const std::string& name : names) {
        if (!PriceTextRefusal(PriceCellKind::Model, QString::fromStdString(name)).isEmpty()) {
            return {};
        }
    }
    return prices;
}

} // namespace sorvanta::ui
