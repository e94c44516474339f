/*
 * Writes the installer's price list as compact JSON of the project file's price list object, and
 * reads such text back through that object's reader.
 */
#include "ui/plan_window/price_list_json.h"

#include "project/price_list_object.h"

#include <QJsonDocument>
#include <QJsonObject>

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
    // A refused object gives an empty list, and the reader's problem text is dropped.
    if (!project::ReadPriceListObject(document.object(), &prices, &problem)) {
        return {};
    }
    return prices;
}

} // namespace sorvanta::ui
