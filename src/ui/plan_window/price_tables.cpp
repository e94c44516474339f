/*
 * Describes the price list dialog's three tables (recorders, disks and other lines) as constant
 * data. Each table holds its headings, its cell kinds, the texts of an added row and its unique
 * column. It also holds a pair of functions: one turns the list into rows of cell texts, the other
 * writes rows back into the list. Each put clears its part of the list first, so the rows handed
 * to it replace that part whole.
 */
#include "ui/plan_window/price_tables.h"

#include <array>

namespace sorvanta::ui {
namespace {

using namespace Qt::StringLiterals;

// An absent price is an empty cell.
QString PriceText(const std::optional<double>& price) {
    return price ? PriceCellText(*price) : QString();
}

QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// A cell that PriceCellNumber cannot read counts as 0, so "abc" under 路数 puts 0 channels.
double Number(const QString& text) {
    return PriceCellNumber(text).value_or(0);
}

// Maps a 计量 cell back to the basis whose BasisName it equals among PriceBases(); a name matching
// none falls back to Fixed.
model::PriceBasis BasisOfName(const QString& name) {
    for (const model::PriceBasis basis : model::PriceBases()) {
        if (Text(model::BasisName(basis)) == name) {
            return basis;
        }
    }
    return model::PriceBasis::Fixed;
}

QList<QStringList> RecorderRows(const model::PriceList& prices) {
    QList<QStringList> rows;
    for (const model::RecorderPrice& kind : prices.recorders) {
        rows << QStringList{QString::fromStdString(kind.model), PriceCellText(kind.channels),
                            PriceCellText(kind.bandwidth), PriceCellText(kind.bays),
                            PriceText(kind.price)};
    }
    return rows;
}

// Rows are read by position, so each row needs as many texts as RecorderRows writes: model,
// channels, bandwidth, bays, price. Channels and bays pass through double and are truncated to
// int, so "8.9" gives 8.
void PutRecorders(model::PriceList& prices, const QList<QStringList>& rows) {
    prices.recorders.clear();
    for (const QStringList& row : rows) {
        prices.recorders.push_back({.model = row[0].toStdString(),
                                    .channels = int(Number(row[1])),
                                    .bandwidth = Number(row[2]),
                                    .bays = int(Number(row[3])),
                                    .price = PriceCellNumber(row[4])});
    }
}

QList<QStringList> DiskRows(const model::PriceList& prices) {
    QList<QStringList> rows;
    for (const model::DiskPrice& disk : prices.disks) {
        rows << QStringList{QString::fromStdString(disk.model), PriceCellText(disk.tb),
                            PriceText(disk.price)};
    }
    return rows;
}

void PutDisks(model::PriceList& prices, const QList<QStringList>& rows) {
    prices.disks.clear();
    for (const QStringList& row : rows) {
        prices.disks.push_back({.model = row[0].toStdString(),
                                .tb = Number(row[1]),
                                .price = PriceCellNumber(row[2])});
    }
}

QList<QStringList> LineRows(const model::PriceList& prices) {
    QList<QStringList> rows;
    for (const model::PriceLine& line : prices.lines) {
        rows << QStringList{QString::fromStdString(line.name), QString::fromStdString(line.unit),
                            Text(model::BasisName(line.per)), PriceCellText(line.quantity),
                            PriceText(line.price)};
    }
    return rows;
}

// Same column order as LineRows writes: name, unit, basis name, quantity, price.
void PutLines(model::PriceList& prices, const QList<QStringList>& rows) {
    prices.lines.clear();
    for (const QStringList& row : rows) {
        prices.lines.push_back({.name = row[0].toStdString(),
                                .unit = row[1].toStdString(),
                                .per = BasisOfName(row[2]),
                                .quantity = int(Number(row[3])),
                                .price = PriceCellNumber(row[4])});
    }
}

using Kind = PriceCellKind;

// Each entry's headings, added-row texts and rowsOf/put pair must agree on the number and order of
// columns, since cells are read by position. An added line row starts at the Fixed basis with
// quantity 1. Recorders are unique by column 0 (型号), disks by column 1 (容量), and other lines by
// none.
const std::array<PriceTable, 3> kTables = {{
    {u"录像机"_s,
     u"Recorder"_s,
     {{u"型号"_s, Kind::Model},
      {u"路数"_s, Kind::Channels},
      {u"接入带宽(Mbit/s)"_s, Kind::Bandwidth},
      {u"盘位"_s, Kind::Bays},
      {u"单价(元)"_s, Kind::Price}},
     {QString(), QString(), QString(), QString(), QString()},
     model::PriceEntryKind::Recorder,
     0,
     RecorderRows,
     PutRecorders},
    {u"硬盘"_s,
     u"Disk"_s,
     {{u"型号"_s, Kind::Model}, {u"容量(TB)"_s, Kind::DiskTb}, {u"单价(元)"_s, Kind::Price}},
     {QString(), QString(), QString()},
     model::PriceEntryKind::Disk,
     1,
     DiskRows,
     PutDisks},
    {u"其他项目"_s,
     u"Line"_s,
     {{u"名称"_s, Kind::Model},
      {u"单位"_s, Kind::Unit},
      {u"计量"_s, Kind::Basis},
      {u"数量"_s, Kind::Quantity},
      {u"单价(元)"_s, Kind::Price}},
     {QString(), QString(), Text(model::BasisName(model::PriceBasis::Fixed)), u"1"_s, QString()},
     model::PriceEntryKind::Line,
     -1,
     LineRows,
     PutLines},
}};

} // namespace

std::span<const PriceTable> PriceTables() {
    return kTables;
}

} // namespace sorvanta::ui
