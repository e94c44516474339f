#include "ui/plan_window/price_list_json.h"

#include "ui/plan_window/price_cell.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <optional>

namespace sorvanta::ui {
namespace {

using namespace Qt::StringLiterals;

QJsonValue PriceValue(const std::optional<double>& price) {
    return price ? QJsonValue(*price) : QJsonValue(QJsonValue::Null);
}

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

// A reading that stops at the first value that does not fit.
struct Reader {
    bool ok = true;

    std::string Text(const QJsonObject& object, const QString& key, PriceCellKind kind) {
        const QJsonValue value = object.value(key);
        if (!value.isString() || !PriceTextRefusal(kind, value.toString()).isEmpty()) {
            ok = false;
            return {};
        }
        return value.toString().toStdString();
    }

    double Number(const QJsonObject& object, const QString& key, PriceCellKind kind) {
        const QJsonValue value = object.value(key);
        if (!value.isDouble() || !PriceValueRefusal(kind, value.toDouble()).isEmpty()) {
            ok = false;
            return 0;
        }
        return value.toDouble();
    }

    std::optional<double> Price(const QJsonObject& object) {
        const QJsonValue value = object.value(u"price"_s);
        if (value.isNull() || value.isUndefined()) {
            return std::nullopt;
        }
        return Number(object, u"price"_s, PriceCellKind::Price);
    }

    // The entries of one kind, each an object; no more than a list holds.
    template <typename Entry, typename Read>
    std::vector<Entry> Entries(const QJsonObject& root, const QString& key, Read read) {
        const QJsonValue value = root.value(key);
        if (!value.isArray() || value.toArray().size() > qsizetype(model::kMostPriceEntries)) {
            ok = false;
            return {};
        }
        std::vector<Entry> entries;
        for (const QJsonValue& entry : value.toArray()) {
            if (!entry.isObject()) {
                ok = false;
                return {};
            }
            entries.push_back(read(entry.toObject()));
        }
        return entries;
    }
};

} // namespace

QString PriceListJson(const model::PriceList& prices) {
    QJsonArray recorders;
    for (const model::RecorderPrice& kind : prices.recorders) {
        recorders.append(QJsonObject{{u"model"_s, Text(kind.model)},
                                     {u"channels"_s, kind.channels},
                                     {u"bandwidth"_s, kind.bandwidth},
                                     {u"bays"_s, kind.bays},
                                     {u"price"_s, PriceValue(kind.price)}});
    }
    QJsonArray disks;
    for (const model::DiskPrice& disk : prices.disks) {
        disks.append(QJsonObject{{u"model"_s, Text(disk.model)},
                                 {u"tb"_s, disk.tb},
                                 {u"price"_s, PriceValue(disk.price)}});
    }
    QJsonArray lines;
    for (const model::PriceLine& line : prices.lines) {
        const std::string_view basis = model::BasisKey(line.per);
        lines.append(
            QJsonObject{{u"name"_s, Text(line.name)},
                        {u"unit"_s, Text(line.unit)},
                        {u"per"_s, QString::fromUtf8(basis.data(), qsizetype(basis.size()))},
                        {u"quantity"_s, line.quantity},
                        {u"price"_s, PriceValue(line.price)}});
    }
    const QJsonObject root{{u"recorders"_s, recorders},
                           {u"disks"_s, disks},
                           {u"lines"_s, lines},
                           {u"taxPercent"_s, prices.taxPercent}};
    return QString::fromUtf8(QJsonDocument(root).toJson(QJsonDocument::Compact));
}

model::PriceList PriceListOfJson(const QString& text) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        return {};
    }
    const QJsonObject root = document.object();
    Reader read;
    model::PriceList prices;
    prices.recorders =
        read.Entries<model::RecorderPrice>(root, u"recorders"_s, [&read](const QJsonObject& entry) {
            return model::RecorderPrice{
                .model = read.Text(entry, u"model"_s, PriceCellKind::Model),
                .channels = int(read.Number(entry, u"channels"_s, PriceCellKind::Channels)),
                .bandwidth = read.Number(entry, u"bandwidth"_s, PriceCellKind::Bandwidth),
                .bays = int(read.Number(entry, u"bays"_s, PriceCellKind::Bays)),
                .price = read.Price(entry)};
        });
    prices.disks =
        read.Entries<model::DiskPrice>(root, u"disks"_s, [&read](const QJsonObject& entry) {
            return model::DiskPrice{.model = read.Text(entry, u"model"_s, PriceCellKind::Model),
                                    .tb = read.Number(entry, u"tb"_s, PriceCellKind::DiskTb),
                                    .price = read.Price(entry)};
        });
    prices.lines =
        read.Entries<model::PriceLine>(root, u"lines"_s, [&read](const QJsonObject& entry) {
            const std::optional<model::PriceBasis> basis =
                model::BasisOfKey(entry.value(u"per"_s).toString().toStdString());
            read.ok = read.ok && basis.has_value();
            return model::PriceLine{
                .name = read.Text(entry, u"name"_s, PriceCellKind::Model),
                .unit = read.Text(entry, u"unit"_s, PriceCellKind::Unit),
                .per = basis.value_or(model::PriceBasis::Fixed),
                .quantity = int(read.Number(entry, u"quantity"_s, PriceCellKind::Quantity)),
                .price = read.Price(entry)};
        });
    prices.taxPercent = read.Number(root, u"taxPercent"_s, PriceCellKind::TaxPercent);
    return read.ok ? prices : model::PriceList{};
}

} // namespace sorvanta::ui
