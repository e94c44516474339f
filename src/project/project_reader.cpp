#include "project/project_reader.h"

#include "model/field_text.h"
#include "model/group_field.h"
#include "model/number_text.h"
#include "model/plan_field.h"
#include "model/price_list.h"
#include "model/recorder_ranges.h"
#include "model/recording_rule.h"
#include "model/sub_stream_field.h"
#include "project/field_problem_text.h"
#include "project/project_format.h"
#include "project/quoted_text.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <QLocale>
#include <QSet>
#include <QStringDecoder>
#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

namespace sorvanta::project {
namespace {

using namespace Qt::StringLiterals;

QString NumberText(double value) {
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

QString Range(int least, int most) {
    return u"不在%1到%2之间"_s.arg(least).arg(most);
}

QLatin1StringView KeyOf(model::ListId list) {
    const std::string_view key = model::GetOptionList(list).key;
    return QLatin1StringView(key.data(), qsizetype(key.size()));
}

QString PromptOf(model::ListId list) {
    const std::string_view prompt = model::GetOptionList(list).prompt;
    return QString::fromUtf8(prompt.data(), qsizetype(prompt.size()));
}

// The fields of one JSON object: the file's own, or one group's. Each reading either gives
// the field's value or leaves the first problem in the message and gives false.
class Fields {
public:
    // owner: empty for the file itself, else how the messages name the object ("第3个分组").
    Fields(const QJsonObject& object, QString owner, QString* problem)
        : object_(object), owner_(std::move(owner)), problem_(problem) {}

    bool Text(QLatin1StringView key, const QString& name, std::string* out) {
        QJsonValue value;
        if (!Present(key, name, &value)) {
            return false;
        }
        if (!value.isString()) {
            return Fail(Subject(name) + u"应为文字"_s);
        }
        *out = value.toString().toStdString();
        return true;
    }

    // A one-line text of at most `most` characters, as its box takes it.
    bool LineText(QLatin1StringView key, const QString& name, std::size_t most, std::string* out) {
        if (!Text(key, name, out)) {
            return false;
        }
        const model::FieldProblem problem = model::CheckFieldText(*out, most);
        return problem == model::FieldProblem::None ||
               Fail(Subject(name) + FieldProblemText(problem, most));
    }

    bool Choice(model::ListId list, model::CameraGroup* group) {
        std::string text;
        if (!ChoiceText(KeyOf(list), PromptOf(list), list, &text)) {
            return false;
        }
        model::SetChoice(*group, list, text);
        return true;
    }

    // A text of the list's, or a count within its least to most, as a group's choice of it.
    bool ChoiceText(QLatin1StringView key, const QString& name, model::ListId list,
                    std::string* out) {
        std::string text;
        if (!Text(key, name, &text)) {
            return false;
        }
        const QString shown = Subject(name) + Quoted(QString::fromStdString(text));
        switch (model::CheckChoice(list, text)) {
        case model::ChoiceProblem::None:
            *out = std::move(text);
            return true;
        case model::ChoiceProblem::NotInList:
            return Fail(shown + u"不在列表中"_s);
        case model::ChoiceProblem::NotWhole:
            return Fail(shown + u"不是整数"_s);
        case model::ChoiceProblem::LeadingZero:
            return Fail(shown + u"不应以0开头"_s);
        case model::ChoiceProblem::OutOfRange:
            const model::OptionList& options = model::GetOptionList(list);
            return Fail(shown + Range(options.least, options.most));
        }
        return Fail(shown + u"不在列表中"_s);
    }

    bool Flag(QLatin1StringView key, const QString& name, bool* out) {
        QJsonValue value;
        if (!Present(key, name, &value)) {
            return false;
        }
        if (!value.isBool()) {
            return Fail(Subject(name) + u"应为true或false"_s);
        }
        *out = value.toBool();
        return true;
    }

    bool Whole(QLatin1StringView key, const QString& name, int least, int most, int* out) {
        QJsonValue value;
        if (!Present(key, name, &value)) {
            return false;
        }
        if (!value.isDouble()) {
            return Fail(Subject(name) + u"应为数字"_s);
        }
        return WholeValue(value.toDouble(), name, least, most, out);
    }

    // A whole number from least to most, or null for none.
    bool OptionalWhole(QLatin1StringView key, const QString& name, int least, int most,
                       std::optional<int>* out) {
        return Optional(key, name, out, [&](double value, int* whole) {
            return WholeValue(value, name, least, most, whole);
        });
    }

    // 0 for none, or a number from least to most.
    bool Amount(QLatin1StringView key, const QString& name, double least, double most,
                double* out) {
        double value = 0;
        if (!Number(key, name, &value)) {
            return false;
        }
        if (value == 0) {
            *out = 0;
            return true;
        }
        return AmountValue(value, name, true, least, most, out);
    }

    // A number above 0 from least to most.
    bool RequiredAmount(QLatin1StringView key, const QString& name, double least, double most,
                        double* out) {
        double value = 0;
        return Number(key, name, &value) && AmountValue(value, name, false, least, most, out);
    }

    // Any number, as the file writes it.
    bool Number(QLatin1StringView key, const QString& name, double* out) {
        QJsonValue value;
        if (!Present(key, name, &value)) {
            return false;
        }
        if (!value.isDouble()) {
            return Fail(Subject(name) + u"应为数字"_s);
        }
        *out = value.toDouble();
        return true;
    }

    // A number from least to most, or null for none.
    bool OptionalAmount(QLatin1StringView key, const QString& name, double least, double most,
                        std::optional<double>* out) {
        return Optional(key, name, out, [&](double value, double* amount) {
            return AmountValue(value, name, false, least, most, amount);
        });
    }

    // A price in yuan and fen from 0 to most, or null for none where `nullable`.
    bool Price(QLatin1StringView key, const QString& name, double most, bool nullable,
               std::optional<double>* out) {
        QJsonValue value;
        if (!Present(key, name, &value)) {
            return false;
        }
        if (nullable && value.isNull()) {
            out->reset();
            return true;
        }
        if (!value.isDouble()) {
            return Fail(Subject(name) + (nullable ? u"应为数字或null"_s : u"应为数字"_s));
        }
        const QString shown = Subject(name) + Quoted(NumberText(value.toDouble()));
        switch (model::CheckPrice(value.toDouble(), most)) {
        case model::PriceProblem::None:
            *out = value.toDouble();
            return true;
        case model::PriceProblem::NotANumber:
            return Fail(shown + u"不是有效的数字"_s);
        case model::PriceProblem::OutOfRange:
            return Fail(shown + u"不在0到%1之间"_s.arg(
                                    QString::fromStdString(model::PlainTextDouble(most))));
        case model::PriceProblem::TooPrecise:
            return Fail(shown + u"超过两位小数"_s);
        }
        return Fail(shown + u"不是有效的数字"_s);
    }

    bool Object(QLatin1StringView key, const QString& name, QJsonObject* out) {
        QJsonValue value;
        if (!Present(key, name, &value)) {
            return false;
        }
        if (!value.isObject()) {
            return Fail(Subject(name) + u"应为JSON对象"_s);
        }
        *out = value.toObject();
        return true;
    }

    bool Array(QLatin1StringView key, const QString& name, QJsonArray* out) {
        QJsonValue value;
        if (!Present(key, name, &value)) {
            return false;
        }
        if (!value.isArray()) {
            return Fail(Subject(name) + u"应为JSON数组"_s);
        }
        *out = value.toArray();
        return true;
    }

    // Whether the object holds the field at all: a field added to the format after some of
    // its files were written is read only where it is present.
    bool Has(QLatin1StringView key) {
        known_.insert(key);
        return object_.contains(key);
    }

    // A field read elsewhere (the file's format and version).
    void Known(QLatin1StringView key) { known_.insert(key); }

    // After every field was read: a field this program does not know would be lost by the
    // next save, so a file holding one (from a later program, or edited by hand) is refused,
    // naming it. `where` names the object for the message ("文件", "录像机限制", "第3个分组").
    bool NoOtherFields(const QString& where) {
        const QStringList keys = object_.keys();
        for (const QString& key : keys) {
            if (!known_.contains(key)) {
                return Fail(where + u"含有此版本不认识的字段"_s + Quoted(key) +
                            u"，可能由更新版本的Sorvanta保存；打开后保存会丢失它"_s);
            }
        }
        return true;
    }

    bool Fail(const QString& message) {
        *problem_ = message;
        return false;
    }

    // The fields of an object within this one, named in messages as this one's.
    Fields Within(const QJsonObject& object) const { return Fields(object, owner_, problem_); }

    QString Subject(const QString& name) const {
        return owner_.isEmpty() ? name : owner_ + u"的"_s + name;
    }

private:
    // A number that `check` takes (or refuses, saying why), or null for none.
    template <typename T, typename Check>
    bool Optional(QLatin1StringView key, const QString& name, std::optional<T>* out,
                  const Check& check) {
        QJsonValue value;
        if (!Present(key, name, &value)) {
            return false;
        }
        if (value.isNull()) {
            out->reset();
            return true;
        }
        if (!value.isDouble()) {
            return Fail(Subject(name) + u"应为数字或null"_s);
        }
        T checked{};
        if (!check(value.toDouble(), &checked)) {
            return false;
        }
        *out = checked;
        return true;
    }

    bool Present(QLatin1StringView key, const QString& name, QJsonValue* out) {
        known_.insert(key);
        *out = object_.value(key);
        if (out->isUndefined()) {
            return Fail((owner_.isEmpty() ? u"文件"_s : owner_) + u"缺少"_s + name);
        }
        return true;
    }

    bool WholeValue(double value, const QString& name, int least, int most, int* out) {
        const QString shown = Subject(name) + Quoted(NumberText(value));
        if (!std::isfinite(value) || std::floor(value) != value) {
            return Fail(shown + u"不是整数"_s);
        }
        if (value < least || value > most) {
            return Fail(shown + Range(least, most));
        }
        *out = int(value);
        return true;
    }

    bool AmountValue(double value, const QString& name, bool zeroAllowed, double least, double most,
                     double* out) {
        const QString shown = Subject(name) + Quoted(NumberText(value));
        if (!std::isfinite(value)) {
            return Fail(shown + u"不是有效的数字"_s);
        }
        if (zeroAllowed ? value < 0 : value <= 0) {
            return Fail(shown + (zeroAllowed ? u"不能小于0"_s : u"应大于0"_s));
        }
        if (value < least || value > most) {
            return Fail(shown + u"不在%1到%2之间"_s.arg(
                                    QString::fromStdString(model::PlainTextDouble(least)),
                                    QString::fromStdString(model::PlainTextDouble(most))));
        }
        *out = value;
        return true;
    }

    const QJsonObject& object_;
    QString owner_;
    QString* problem_;
    QSet<QString> known_;
};

// A group's sub-stream: each of its fields, and no other.
bool ReadSubStream(Fields fields, model::SubStream* stream) {
    for (const model::SubStreamField& field : model::SubStreamFields()) {
        const QLatin1StringView key(field.key.data(), qsizetype(field.key.size()));
        const QString name = QString::fromUtf8(field.name.data(), qsizetype(field.name.size()));
        switch (field.kind) {
        case model::SubStreamFieldKind::Choice: {
            std::string text;
            if (!fields.ChoiceText(key, name, field.list, &text)) {
                return false;
            }
            field.putText(*stream, text);
            break;
        }
        case model::SubStreamFieldKind::Amount: {
            std::optional<double> amount;
            if (!fields.OptionalAmount(key, name, field.least, field.most, &amount)) {
                return false;
            }
            field.putNumber(*stream, amount);
            break;
        }
        }
    }
    return fields.NoOtherFields(fields.Subject(u"子码流"_s));
}

// A field of a group as its description says: its key, its name in the messages, its range.
bool ReadGroupField(Fields& fields, const model::GroupField& field, model::CameraGroup* group) {
    const QLatin1StringView key(field.key.data(), qsizetype(field.key.size()));
    const QString name = QString::fromUtf8(field.name.data(), qsizetype(field.name.size()));
    if (field.whenGiven && !fields.Has(key)) {
        return true;
    }
    switch (field.kind) {
    case model::GroupFieldKind::Line: {
        std::string text;
        if (!fields.LineText(key, name, field.mostCharacters, &text)) {
            return false;
        }
        field.putText(*group, std::move(text));
        return true;
    }
    case model::GroupFieldKind::Choice:
        return fields.Choice(field.list, group);
    case model::GroupFieldKind::Flag: {
        bool flag = false;
        if (!fields.Flag(key, name, &flag)) {
            return false;
        }
        field.putFlag(*group, flag);
        return true;
    }
    case model::GroupFieldKind::Whole: {
        int whole = 0;
        if (!fields.Whole(key, name, int(field.least), int(field.most), &whole)) {
            return false;
        }
        field.putNumber(*group, whole);
        return true;
    }
    case model::GroupFieldKind::Amount: {
        std::optional<double> amount;
        if (!fields.OptionalAmount(key, name, field.least, field.most, &amount)) {
            return false;
        }
        field.putNumber(*group, amount);
        return true;
    }
    case model::GroupFieldKind::SubStream: {
        QJsonObject object;
        model::SubStream stream;
        if (!fields.Object(key, name, &object) || !ReadSubStream(fields.Within(object), &stream)) {
            return false;
        }
        field.putStream(*group, stream);
        return true;
    }
    }
    return false;
}

// A group of a file of this version: the fields the version holds, and no other.
bool ReadGroup(const QJsonValue& value, qsizetype index, int version, model::CameraGroup* group,
               QString* problem) {
    const QString owner = u"第%1个分组"_s.arg(index + 1);
    if (!value.isObject()) {
        *problem = owner + u"应为JSON对象"_s;
        return false;
    }
    const QJsonObject object = value.toObject();
    Fields fields(object, owner, problem);
    for (const model::GroupField& field : model::GroupFields()) {
        if (field.since <= version && !ReadGroupField(fields, field, group)) {
            return false;
        }
    }
    if (!fields.NoOtherFields(owner)) {
        return false;
    }
    // 录像方式 decides, as for a sheet: clips the program kept on a continuous group are read
    // and count for nothing.
    if (model::CheckRecording(*group, model::RecordingSource::ProjectFile) !=
        model::RecordingConflict::None) {
        *problem = owner + u"的录像方式与每天事件次数、每次录像秒数不符"_s;
        return false;
    }
    return true;
}

// One of the texts of an option list, held as its index.
bool ReadChoiceIndex(Fields& fields, QLatin1StringView key, const QString& name, model::ListId list,
                     int* index) {
    std::string text;
    if (!fields.Text(key, name, &text)) {
        return false;
    }
    const auto& texts = model::GetOptionList(list).texts;
    const auto at = std::find(texts.begin(), texts.end(), text);
    if (at == texts.end()) {
        return fields.Fail(fields.Subject(name) + Quoted(QString::fromStdString(text)) +
                           u"不在列表中"_s);
    }
    *index = int(at - texts.begin());
    return true;
}

// A field of the plan as its description says: its key, its name in the messages, its range.
bool ReadField(Fields& fields, const model::PlanField& field, model::PlanFields* out) {
    const QLatin1StringView key = FieldKey(field.id);
    const QString name = QString::fromUtf8(field.fileName.data(), qsizetype(field.fileName.size()));
    if (field.presence != model::FieldPresence::Always && !fields.Has(key)) {
        return true;
    }
    const auto least = int(field.least);
    const auto most = int(field.most);
    switch (field.kind) {
    case model::PlanFieldKind::Line: {
        std::string text;
        if (!fields.LineText(key, name, field.mostCharacters, &text)) {
            return false;
        }
        field.putText(*out, std::move(text));
        return true;
    }
    case model::PlanFieldKind::Whole:
        if (field.optional) {
            std::optional<int> value;
            if (!fields.OptionalWhole(key, name, least, most, &value)) {
                return false;
            }
            field.putNumber(*out, value ? std::optional<double>(*value) : std::nullopt);
            return true;
        } else {
            int value = 0;
            if (!fields.Whole(key, name, least, most, &value)) {
                return false;
            }
            field.putNumber(*out, value);
            return true;
        }
    case model::PlanFieldKind::Amount:
        if (!field.optional) {
            double value = 0;
            if (!fields.RequiredAmount(key, name, field.least, field.most, &value)) {
                return false;
            }
            field.putNumber(*out, value);
            return true;
        }
        if (field.noneIsZero) {
            double value = 0;
            if (!fields.Amount(key, name, field.least, field.most, &value)) {
                return false;
            }
            field.putNumber(*out, value);
            return true;
        } else {
            std::optional<double> value;
            if (!fields.OptionalAmount(key, name, field.least, field.most, &value)) {
                return false;
            }
            field.putNumber(*out, value);
            return true;
        }
    case model::PlanFieldKind::List: {
        int index = 0;
        if (!ReadChoiceIndex(fields, key, name, field.list, &index)) {
            return false;
        }
        field.putNumber(*out, index);
        return true;
    }
    case model::PlanFieldKind::Flag: {
        bool flag = false;
        if (!fields.Flag(key, name, &flag)) {
            return false;
        }
        field.putFlag(*out, flag);
        return true;
    }
    }
    return false;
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
bool PlanFieldWhole(Fields& fields, QLatin1StringView key, model::PlanFieldId id, int* out) {
    const model::PlanField& field = model::GetPlanField(id);
    return fields.Whole(key, FieldNameOf(id), int(field.least), int(field.most), out);
}

// A figure above 0 within the range the plan's own field of it allows.
bool PlanFieldAmount(Fields& fields, QLatin1StringView key, model::PlanFieldId id,
                     const QString& name, double* out) {
    const model::PlanField& field = model::GetPlanField(id);
    return fields.RequiredAmount(key, name, field.least, field.most, out);
}

bool LineText(Fields& fields, QLatin1StringView key, const QString& name, std::string* out) {
    return fields.LineText(key, name, std::size_t(model::kPriceModelMostCharacters), out);
}

bool ReadRecorderPrice(Fields& fields, model::RecorderPrice* kind) {
    namespace pk = price_key;
    using model::PlanFieldId;
    return LineText(fields, pk::kModel, price_name::kModel, &kind->model) &&
           PlanFieldWhole(fields, pk::kChannels, PlanFieldId::Channels, &kind->channels) &&
           PlanFieldAmount(fields, pk::kBandwidth, PlanFieldId::Bandwidth,
                           FieldNameOf(PlanFieldId::Bandwidth), &kind->bandwidth) &&
           PlanFieldWhole(fields, pk::kBays, PlanFieldId::Bays, &kind->bays) &&
           fields.Price(pk::kPrice, price_name::kPrice, model::kPriceMost, true, &kind->price);
}

bool ReadDiskPrice(Fields& fields, model::DiskPrice* disk) {
    namespace pk = price_key;
    return LineText(fields, pk::kModel, price_name::kModel, &disk->model) &&
           PlanFieldAmount(fields, pk::kTb, model::PlanFieldId::DiskTb, price_name::kTb,
                           &disk->tb) &&
           fields.Price(pk::kPrice, price_name::kPrice, model::kPriceMost, true, &disk->price);
}

bool ReadPriceLine(Fields& fields, model::PriceLine* line) {
    namespace pk = price_key;
    std::string per;
    if (!LineText(fields, pk::kName, price_name::kName, &line->name) ||
        !LineText(fields, pk::kUnit, price_name::kUnit, &line->unit) ||
        !fields.Text(pk::kPer, price_name::kPer, &per)) {
        return false;
    }
    const std::optional<model::PriceBasis> basis = model::BasisOfKey(per);
    if (!basis) {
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
    return fields.Whole(pk::kQuantity, price_name::kQuantity, 1, model::kLineQuantityMost,
                        &line->quantity) &&
           fields.Price(pk::kPrice, price_name::kPrice, model::kPriceMost, true, &line->price);
}

// One of the price list's three lists: at most kMostPriceEntries entries, each an object of
// its fields and no other, named in messages by its kind and place ("价格表第2个录像机").
template <typename Entry, typename Read>
bool ReadPriceEntries(Fields& list, QLatin1StringView key, const QString& kind,
                      std::vector<Entry>* out, const Read& read, QString* problem) {
    QJsonArray entries;
    if (!list.Array(key, kind, &entries)) {
        return false;
    }
    if (std::size_t(entries.size()) > model::kMostPriceEntries) {
        return list.Fail(list.Subject(kind) + u"超过%1个"_s.arg(model::kMostPriceEntries));
    }
    out->resize(std::size_t(entries.size()));
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const QString owner = price_name::kList + u"第%1个"_s.arg(i + 1) + kind;
        if (!entries.at(i).isObject()) {
            return list.Fail(owner + u"应为JSON对象"_s);
        }
        const QJsonObject object = entries.at(i).toObject();
        Fields fields(object, owner, problem);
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
    return {};
}

// The price list of a file that holds one: its recorders, disks and other lines, and the tax.
bool ReadPriceList(Fields& file, model::PriceList* prices, QString* problem) {
    QJsonObject object;
    return file.Object(key::kPrices, price_name::kList, &object) &&
           ReadPriceListObject(object, prices, problem);
}

// The plan's fields, in their order: those of the file itself, then in the recorders' object
// the recorders' limits and what the plan fixes of the recorders (the share of each array
// kept free, the disks in each and how many there are, whether days are kept apart). A field
// of a later version than the file's is left unread, so that the file is refused by its name.
bool ReadPlanFields(Fields& file, int version, model::PlanFields* out, QString* problem) {
    QJsonObject recorderObject;
    std::optional<Fields> recorder;
    // The disks' object, where the file's version holds one and the file gives it.
    QJsonObject diskObject;
    std::optional<Fields> disk;
    bool diskLookedFor = false;
    for (const model::PlanField& field : model::PlanFieldList()) {
        const bool inRecorder = field.place == model::FieldPlace::Recorder;
        if (inRecorder && !recorder) {
            if (!file.Object(key::kRecorder, u"录像机限制"_s, &recorderObject)) {
                return false;
            }
            recorder.emplace(recorderObject, QString(), problem);
        }
        if (field.place == model::FieldPlace::Disk) {
            if (field.since > version) {
                continue;
            }
            if (!diskLookedFor) {
                diskLookedFor = true;
                if (file.Has(key::kDisk)) {
                    if (!file.Object(key::kDisk, u"硬盘类型"_s, &diskObject)) {
                        return false;
                    }
                    disk.emplace(diskObject, QString(), problem);
                }
            }
            if (disk && !ReadField(*disk, field, out)) {
                return false;
            }
            continue;
        }
        if (field.since <= version && !ReadField(inRecorder ? *recorder : file, field, out)) {
            return false;
        }
    }
    return (!recorder || recorder->NoOtherFields(u"录像机限制"_s)) &&
           (!disk || disk->NoOtherFields(u"硬盘类型"_s));
}

bool ReadVersion(const QJsonObject& root, int* read, QString* problem) {
    const QJsonValue value = root.value(key::kVersion);
    if (value.isUndefined()) {
        *problem = u"文件缺少格式版本"_s;
        return false;
    }
    if (!value.isDouble()) {
        *problem = u"格式版本应为数字"_s;
        return false;
    }
    const double version = value.toDouble();
    if (!std::isfinite(version) || std::floor(version) != version || version < 1) {
        *problem = u"格式版本"_s + Quoted(NumberText(version)) + u"无效"_s;
        return false;
    }
    if (version > kFormatVersion) {
        *problem =
            u"此文件的格式版本为%1，需要更新版本的Sorvanta才能打开"_s.arg(NumberText(version));
        return false;
    }
    *read = int(version);
    return true;
}

bool ReadPlan(const QJsonObject& root, model::SitePlan* plan, QString* problem) {
    if (root.value(key::kFormat) != QJsonValue(kFormatName)) {
        *problem = u"这不是Sorvanta方案文件"_s;
        return false;
    }
    int version = 0;
    if (!ReadVersion(root, &version, problem)) {
        return false;
    }
    Fields file(root, QString(), problem);
    QJsonArray groups;
    if (!ReadPlanFields(file, version, &plan->fields, problem) ||
        !file.Array(key::kGroups, u"分组"_s, &groups)) {
        return false;
    }
    // A file of an earlier version holding a price list is refused by its name below.
    if (version >= kPricesSince && file.Has(key::kPrices) &&
        !ReadPriceList(file, &plan->fields.prices, problem)) {
        return false;
    }
    file.Known(key::kFormat);
    file.Known(key::kVersion);
    if (!file.NoOtherFields(u"文件"_s)) {
        return false;
    }
    if (groups.size() > kMostGroups) {
        return file.Fail(u"分组超过%1个"_s.arg(kMostGroups));
    }
    plan->groups.resize(std::size_t(groups.size()));
    for (qsizetype i = 0; i < groups.size(); ++i) {
        if (!ReadGroup(groups.at(i), i, version, &plan->groups[std::size_t(i)], problem)) {
            return false;
        }
    }
    return true;
}

// UTF-8 throughout, with no NUL byte: a file saved as UTF-16 by an editor holds NULs in
// every other byte, or starts with its byte order mark.
bool IsUtf8(const QByteArray& bytes) {
    if (bytes.contains('\0')) {
        return false;
    }
    QStringDecoder decoder(QStringDecoder::Utf8);
    [[maybe_unused]] const QString text = decoder.decode(bytes);
    return !decoder.hasError();
}

QString ParseProblem(QJsonParseError::ParseError error) {
    switch (error) {
    case QJsonParseError::UnterminatedObject:
        return u"对象没有结束"_s;
    case QJsonParseError::MissingNameSeparator:
        return u"字段名后缺少冒号"_s;
    case QJsonParseError::UnterminatedArray:
        return u"数组没有结束"_s;
    case QJsonParseError::MissingValueSeparator:
        return u"缺少逗号"_s;
    case QJsonParseError::IllegalValue:
        return u"非法的值"_s;
    case QJsonParseError::TerminationByNumber:
        return u"文件在数字处中断"_s;
    case QJsonParseError::IllegalNumber:
        return u"非法的数字"_s;
    case QJsonParseError::IllegalEscapeSequence:
        return u"非法的转义序列"_s;
    case QJsonParseError::IllegalUTF8String:
        return u"非法的UTF-8文字"_s;
    case QJsonParseError::UnterminatedString:
        return u"文字没有结束"_s;
    case QJsonParseError::MissingObject:
        return u"缺少对象"_s;
    case QJsonParseError::DeepNesting:
        return u"嵌套过深"_s;
    case QJsonParseError::DocumentTooLarge:
        return u"文件过大"_s;
    case QJsonParseError::GarbageAtEnd:
        return u"结尾有多余的内容"_s;
    case QJsonParseError::NoError:
        break;
    }
    return u"格式错误"_s;
}

// The line and column of a byte offset, counted in characters, as an editor shows them.
QString Place(const QByteArray& bytes, qsizetype offset) {
    const QByteArrayView before(bytes.constData(), std::clamp<qsizetype>(offset, 0, bytes.size()));
    const qsizetype lineStart = before.lastIndexOf('\n') + 1;
    const qsizetype line = before.count('\n') + 1;
    const qsizetype column = QString::fromUtf8(before.sliced(lineStart)).size() + 1;
    return u"第%1行第%2列"_s.arg(line).arg(column);
}

// Zero bytes after a whole text, as a tool that pads a file leaves them: said apart from a file
// in another encoding, whose zero bytes stand between its characters. Empty for any other.
QString TrailingBytesText(const QByteArray& bytes) {
    qsizetype end = bytes.size();
    while (end > 0 && bytes[end - 1] == '\0') {
        --end;
    }
    if (end == bytes.size() || end == 0 || !IsUtf8(bytes.first(end))) {
        return QString();
    }
    return u"文件末尾有多余的字节（%1起，%2个空字节）"_s.arg(Place(bytes, end))
        .arg(bytes.size() - end);
}

// The first key that one object of a well-formed JSON text holds twice, if any.
std::optional<QString> RepeatedKey(const QByteArray& bytes) {
    // One set of keys per open object; arrays hold none. Ordered sets: the keys are the file's
    // own text, and a hash of them could be steered into one long chain.
    std::vector<std::optional<std::set<QString>>> open;
    const qsizetype size = bytes.size();
    for (qsizetype at = 0; at < size; ++at) {
        const char c = bytes[at];
        if (c == '{') {
            open.emplace_back(std::set<QString>());
        } else if (c == '[') {
            open.emplace_back(std::nullopt);
        } else if (c == '}' || c == ']') {
            if (!open.empty()) {
                open.pop_back();
            }
        } else if (c == '"') {
            const qsizetype start = at;
            bool escaped = false;
            for (++at; at < size && bytes[at] != '"'; ++at) {
                if (bytes[at] == '\\') {
                    escaped = true;
                    ++at;
                }
            }
            qsizetype next = at + 1;
            while (next < size && QByteArrayView(" \t\r\n").contains(bytes[next])) {
                ++next;
            }
            if (next >= size || bytes[next] != ':' || open.empty() || !open.back()) {
                continue;
            }
            const QByteArray literal = bytes.mid(start, at + 1 - start);
            // A key with escapes is compared as the text it stands for ("\u0064iskTb").
            const QString key =
                escaped ? QJsonDocument::fromJson("[" + literal + "]").array().at(0).toString()
                        : QString::fromUtf8(literal.mid(1, literal.size() - 2));
            if (open.back()->contains(key)) {
                return key;
            }
            open.back()->insert(key);
        }
    }
    return std::nullopt;
}

} // namespace

bool ReadPriceListObject(const QJsonObject& object, model::PriceList* prices, QString* problem) {
    namespace pk = price_key;
    Fields list(object, price_name::kList, problem);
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

QString FileTooLargeMessage() {
    return u"文件大于%1 MiB，不是Sorvanta方案文件"_s.arg(kMostFileBytes / (1024 * 1024));
}

ProjectReadResult ReadProject(const QByteArray& bytes) {
    if (bytes.size() > kMostFileBytes) {
        return {std::nullopt, FileTooLargeMessage()};
    }
    if (bytes.isEmpty()) {
        return {std::nullopt, u"文件是空的"_s};
    }
    if (const QString trailing = TrailingBytesText(bytes); !trailing.isEmpty()) {
        return {std::nullopt, trailing};
    }
    if (!IsUtf8(bytes)) {
        return {std::nullopt, u"文件不是UTF-8编码的方案文件"_s};
    }
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError) {
        return {std::nullopt, u"文件不是有效的JSON：%1（%2）"_s.arg(ParseProblem(error.error),
                                                                    Place(bytes, error.offset))};
    }
    if (!document.isObject()) {
        return {std::nullopt, u"这不是Sorvanta方案文件"_s};
    }
    // The parser keeps the last of two equal keys; which one the user meant is not known.
    if (const std::optional<QString> key = RepeatedKey(bytes)) {
        return {std::nullopt, u"字段"_s + Quoted(*key) + u"出现了两次"_s};
    }
    model::SitePlan plan;
    QString problem;
    if (!ReadPlan(document.object(), &plan, &problem)) {
        return {std::nullopt, problem};
    }
    return {std::move(plan), QString()};
}

} // namespace sorvanta::project
