/*
 * Converts between model::PriceList and its JSON object in both directions. Writing builds one
 * array of objects each for recorders, disks and other lines, plus the tax percentage. Reading
 * goes through CheckedFields: each list is read entry by entry with its own field reader, and
 * every entry must hold no key but its own. Then the tax is read, the list object is checked for
 * unknown keys, and model::CheckPriceList applies the rules that span entries. Its finding is
 * turned into a message naming the entry by kind and position. Reading stops at the first problem,
 * which is left in `problem`.
 */
#include "project/price_list_object.h"

#include "model/plan_field.h"
#include "project/checked_fields.h"
#include "project/project_format.h"
#include "project/quoted_text.h"

#include <QJsonArray>
#include <QJsonValue>
#include <QStringList>
#include <optional>
#include <string_view>
#include <vector>

namespace sorvanta::project {
namespace {

using namespace Qt::StringLiterals;

// The keys within the price list: its three lists and the tax, and their entries' fields.
namespace price_key {
constexpr QLatin1StringView kRecorders{"recorders"};
constexpr QLatin1StringView kDisks{"disks"};
constexpr QLatin1StringView kLines{"lines"};
constexpr QLatin1StringView kTaxPercent{"taxPercent"};
constexpr QLatin1StringView kModel{"model"};
constexpr QLatin1StringView kChannels{"channels"};
constexpr QLatin1StringView kBandwidth{"bandwidth"};
constexpr QLatin1StringView kBays{"bays"};
constexpr QLatin1StringView kTb{"tb"};
constexpr QLatin1StringView kName{"name"};
constexpr QLatin1StringView kUnit{"unit"};
constexpr QLatin1StringView kPer{"per"};
constexpr QLatin1StringView kQuantity{"quantity"};
// No price is null: a kind quoted without one.
constexpr QLatin1StringView kPrice{"price"};
} // namespace price_key

// Model texts are std::string, and fromStdString reads them as UTF-8.
QJsonValue Text(const std::string& text) {
    return QString::fromStdString(text);
}

// An absent price is written as JSON null rather than left out, so every entry object holds all of
// its keys.
QJsonValue PriceValue(const std::optional<double>& price) {
    return price ? QJsonValue(*price) : QJsonValue(QJsonValue::Null);
}

// The basis is stored by its model key, the same text model::BasisOfKey maps back when reading.
QJsonValue BasisText(model::PriceBasis basis) {
    const std::string_view key = model::BasisKey(basis);
    return QString::fromLatin1(key.data(), qsizetype(key.size()));
}

// How the price list's messages name an entry's fields: as the plan's own fields of the same
// figure are named in the window, and the entries' kinds as the quote calls them.
namespace price_name {
const QString kList = u"价格表"_s;
const QString kRecorders = u"录像机"_s;
const QString kDisks = u"硬盘"_s;
const QString kLines = u"其他项目"_s;
const QString kModel = u"型号"_s;
const QString kTb = u"容量"_s;
const QString kName = u"名称"_s;
const QString kUnit = u"单位"_s;
const QString kPer = u"计量"_s;
const QString kQuantity = u"数量"_s;
const QString kPrice = u"单价"_s;
const QString kTax = u"税率"_s;
} // namespace price_name

QString FieldNameOf(model::PlanFieldId id) {
    const std::string_view name = model::GetPlanField(id).name;
    return QString::fromUtf8(name.data(), qsizetype(name.size()));
}

// A whole number of the range the plan's own field of that figure allows.
bool PlanFieldWhole(CheckedFields& fields, QLatin1StringView key, model::PlanFieldId id, int* out) {
    const model::PlanField& field = model::GetPlanField(id);
    // The range passed is the plan field's own least and most, cast to int, so an entry cannot
    // hold a figure the plan itself would refuse.
    return fields.Whole(key, FieldNameOf(id), int(field.least), int(field.most), out);
}

// A figure above 0 within the range the plan's own field of it allows.
bool PlanFieldAmount(CheckedFields& fields, QLatin1StringView key, model::PlanFieldId id,
                     const QString& name, double* out) {
    const model::PlanField& field = model::GetPlanField(id);
    // The caller chooses the name: bandwidth is named as the plan's field, and the disk size by
    // the price list's own word.
    return fields.RequiredAmount(key, name, field.least, field.most, out);
}

bool LineText(CheckedFields& fields, QLatin1StringView key, const QString& name, std::string* out) {
    // Models, names and units share one length limit, model::kPriceModelMostCharacters.
    return fields.LineText(key, name, std::size_t(model::kPriceModelMostCharacters), out);
}

bool ReadRecorderPrice(CheckedFields& fields, model::RecorderPrice* kind) {
    namespace pk = price_key;
    using model::PlanFieldId;
    // The && chain stops at the first failure, so the message names the first bad field in this
    // order: model, channels, bandwidth, bays, price.
    return LineText(fields, pk::kModel, price_name::kModel, &kind->model) &&
           PlanFieldWhole(fields, pk::kChannels, PlanFieldId::Channels, &kind->channels) &&
           PlanFieldAmount(fields, pk::kBandwidth, PlanFieldId::Bandwidth,
                           FieldNameOf(PlanFieldId::Bandwidth), &kind->bandwidth) &&
           PlanFieldWhole(fields, pk::kBays, PlanFieldId::Bays, &kind->bays) &&
           fields.Price(pk::kPrice, price_name::kPrice, model::kPriceMost, true, &kind->price);
}

bool ReadDiskPrice(CheckedFields& fields, model::DiskPrice* disk) {
    namespace pk = price_key;
    return LineText(fields, pk::kModel, price_name::kModel, &disk->model) &&
           PlanFieldAmount(fields, pk::kTb, model::PlanFieldId::DiskTb, price_name::kTb,
                           &disk->tb) &&
           fields.Price(pk::kPrice, price_name::kPrice, model::kPriceMost, true, &disk->price);
}

bool ReadPriceLine(CheckedFields& fields, model::PriceLine* line) {
    namespace pk = price_key;
    // The basis is read as plain text first and matched afterwards, so an unknown value can be
    // quoted back beside the accepted keys.
    std::string per;
    if (!LineText(fields, pk::kName, price_name::kName, &line->name) ||
        !LineText(fields, pk::kUnit, price_name::kUnit, &line->unit) ||
        !fields.Text(pk::kPer, price_name::kPer, &per)) {
        return false;
    }
    const std::optional<model::PriceBasis> basis = model::BasisOfKey(per);
    if (!basis) {
        // Collects the accepted keys in the order model::PriceBases gives them. All but the last
        // are joined with '、' and the last is added after '或', so keys a, b and c read "a、b或c".
        QStringList keys;
        for (const model::PriceBasis each : model::PriceBases()) {
            const std::string_view key = model::BasisKey(each);
            keys << QString::fromLatin1(key.data(), qsizetype(key.size()));
        }
        const QString last = keys.takeLast();
        return fields.Fail(fields.Subject(price_name::kPer) + Quoted(QString::fromStdString(per)) +
                           u"应为"_s + keys.join(u'、') + u"或"_s + last);
    }
    line->per = *basis;
    // The quantity, 1 up to model::kLineQuantityMost, is read for every line whatever its basis,
    // matching the writer.
    return fields.Whole(pk::kQuantity, price_name::kQuantity, 1, model::kLineQuantityMost,
                        &line->quantity) &&
           fields.Price(pk::kPrice, price_name::kPrice, model::kPriceMost, true, &line->price);
}

// One of the price list's three lists: at most kMostPriceEntries entries, each an object of
// its fields and no other, named in messages by its kind and place ("价格表第2个录像机").
template <typename Entry, typename Read>
bool ReadPriceEntries(CheckedFields& list, QLatin1StringView key, const QString& kind,
                      std::vector<Entry>* out, const Read& read, QString* problem) {
    QJsonArray entries;
    if (!list.Array(key, kind, &entries)) {
        return false;
    }
    // The count is checked before the resize, so the vector never grows beyond kMostPriceEntries.
    if (std::size_t(entries.size()) > model::kMostPriceEntries) {
        return list.Fail(list.Subject(kind) + u"超过%1个"_s.arg(model::kMostPriceEntries));
    }
    // Entries are default-constructed first and then read in place. On a failure part way through,
    // the entries before it are filled and those after keep their defaults.
    out->resize(std::size_t(entries.size()));
    for (qsizetype i = 0; i < entries.size(); ++i) {
        // Positions in messages count from 1, so index 1 is named as the second of its kind.
        const QString owner = price_name::kList + u"第%1个"_s.arg(i + 1) + kind;
        if (!entries.at(i).isObject()) {
            return list.Fail(owner + u"应为JSON对象"_s);
        }
        const QJsonObject object = entries.at(i).toObject();
        // Each entry gets its own CheckedFields over its object, sharing the caller's `problem`.
        // NoOtherFields then looks only at that entry's keys.
        CheckedFields fields(object, owner, problem);
        if (!read(fields, &(*out)[std::size_t(i)]) || !fields.NoOtherFields(owner)) {
            return false;
        }
    }
    return true;
}

// Why the list as a whole cannot stand, naming the entry: "价格表第2个录像机与第1个录像机的
// 型号同为“NVR-32-8”".
QString PriceListProblemText(const model::PriceList& prices,
                             const model::PriceListProblem& problem) {
    // Other lines are the default kind; only recorder and disk findings switch the name.
    QString kind = price_name::kLines;
    if (problem.kind == model::PriceEntryKind::Recorder) {
        kind = price_name::kRecorders;
    } else if (problem.kind == model::PriceEntryKind::Disk) {
        kind = price_name::kDisks;
    }
    const auto entry = [&kind](std::size_t at) -> QString {
        return price_name::kList + u"第%1个"_s.arg(at + 1) + kind;
    };
    switch (problem.fault) {
    case model::PriceListFault::BlankName:
        // A blank name is reported against the line's name for other lines, and against the model
        // for recorders and disks.
        return entry(problem.entry) + u"的"_s +
               (problem.kind == model::PriceEntryKind::Line ? price_name::kName
                                                            : price_name::kModel) +
               u"不能为空"_s;
    case model::PriceListFault::RepeatedModel:
        return entry(problem.entry) + u"与第%1个"_s.arg(problem.earlier + 1) + kind + u"的"_s +
               price_name::kModel + u"同为"_s +
               Quoted(QString::fromStdString(prices.recorders[problem.entry].model)) +
               u"，选用时无法区分"_s;
    case model::PriceListFault::RepeatedDiskSize:
        return entry(problem.entry) + u"与第%1个"_s.arg(problem.earlier + 1) + kind + u"的"_s +
               price_name::kTb +
               u"同为%1 TB，同一容量只能有一个单价"_s.arg(
                   NumberText(prices.disks[problem.entry].tb));
    }
    // A fault value the switch does not handle yields an empty message.
    return {};
}

} // namespace

// A fixed line's quantity is written for every line, so that a line switched to a basis and
// back keeps it.
QJsonObject PriceListObject(const model::PriceList& prices) {
    namespace pk = price_key;
    // Keys come from price_key, the same constants the reader looks up.
    QJsonArray recorders;
    for (const model::RecorderPrice& kind : prices.recorders) {
        recorders.append(QJsonObject{{pk::kModel, Text(kind.model)},
                                     {pk::kChannels, kind.channels},
                                     {pk::kBandwidth, kind.bandwidth},
                                     {pk::kBays, kind.bays},
                                     {pk::kPrice, PriceValue(kind.price)}});
    }
    QJsonArray disks;
    for (const model::DiskPrice& disk : prices.disks) {
        disks.append(QJsonObject{{pk::kModel, Text(disk.model)},
                                 {pk::kTb, disk.tb},
                                 {pk::kPrice, PriceValue(disk.price)}});
    }
    QJsonArray lines;
    for (const model::PriceLine& line : prices.lines) {
        lines.append(QJsonObject{{pk::kName, Text(line.name)},
                                 {pk::kUnit, Text(line.unit)},
                                 {pk::kPer, BasisText(line.per)},
                                 {pk::kQuantity, line.quantity},
                                 {pk::kPrice, PriceValue(line.price)}});
    }
    // All three arrays are always written, empty when a list is, together with the tax as a
    // number.
    return {{pk::kRecorders, recorders},
            {pk::kDisks, disks},
            {pk::kLines, lines},
            {pk::kTaxPercent, prices.taxPercent}};
}

bool ReadPriceListObject(const QJsonObject& object, model::PriceList* prices, QString* problem) {
    namespace pk = price_key;
    // All reads of the list object go through `list`, and NoOtherFields is asked only after them,
    // so every key already read counts as known.
    CheckedFields list(object, price_name::kList, problem);
    std::optional<double> tax;
    if (!ReadPriceEntries(list, pk::kRecorders, price_name::kRecorders, &prices->recorders,
                          ReadRecorderPrice, problem) ||
        !ReadPriceEntries(list, pk::kDisks, price_name::kDisks, &prices->disks, ReadDiskPrice,
                          problem) ||
        !ReadPriceEntries(list, pk::kLines, price_name::kLines, &prices->lines, ReadPriceLine,
                          problem) ||
        !list.Price(pk::kTaxPercent, price_name::kTax, model::kTaxPercentMost, false, &tax)) {
        return false;
    }
    prices->taxPercent = *tax;
    if (!list.NoOtherFields(price_name::kList)) {
        return false;
    }
    // The rules of the list as a whole, the dialog's own.
    if (const std::optional<model::PriceListProblem> found = model::CheckPriceList(*prices)) {
        return list.Fail(PriceListProblemText(*prices, *found));
    }
    return true;
}

// The file's "prices" value must be an object. Its contents are then read with a CheckedFields of
// their own, inside ReadPriceListObject.
bool ReadPriceListOf(CheckedFields& file, model::PriceList* prices, QString* problem) {
    QJsonObject object;
    return file.Object(key::kPrices, price_name::kList, &object) &&
           ReadPriceListObject(object, prices, problem);
}

} // namespace sorvanta::project
