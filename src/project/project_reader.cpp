#include "project/project_reader.h"

#include "model/recorder_ranges.h"
#include "project/project_format.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <QLocale>
#include <algorithm>
#include <cmath>

namespace sorvanta::project {
namespace {

using namespace Qt::StringLiterals;

// A text quoted in a message is cut short: a message box is no place for a whole file.
constexpr qsizetype kMostQuotedCharacters = 40;

QString Quoted(QString text) {
    if (text.size() > kMostQuotedCharacters) {
        qsizetype cut = kMostQuotedCharacters;
        if (text.at(cut - 1).isHighSurrogate()) {
            --cut;
        }
        text = text.left(cut) + u'…';
    }
    return u'“' + text + u'”';
}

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

    bool Choice(model::ListId list, std::string* out) {
        const QString name = PromptOf(list);
        if (!Text(KeyOf(list), name, out)) {
            return false;
        }
        const QString shown = Subject(name) + Quoted(QString::fromStdString(*out));
        switch (model::CheckChoice(list, *out)) {
        case model::ChoiceProblem::None:
            return true;
        case model::ChoiceProblem::NotInList:
            return Fail(shown + u"不在列表中"_s);
        case model::ChoiceProblem::NotWhole:
            return Fail(shown + u"不是整数"_s);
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

    bool OptionalWhole(QLatin1StringView key, const QString& name, int least, int most,
                       std::optional<int>* out) {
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
        int whole = 0;
        if (!WholeValue(value.toDouble(), name, least, most, &whole)) {
            return false;
        }
        *out = whole;
        return true;
    }

    // A finite number of at least 0, or above 0 when zero is refused.
    bool Amount(QLatin1StringView key, const QString& name, bool zeroAllowed, double* out) {
        QJsonValue value;
        if (!Present(key, name, &value)) {
            return false;
        }
        if (!value.isDouble()) {
            return Fail(Subject(name) + u"应为数字"_s);
        }
        return AmountValue(value.toDouble(), name, zeroAllowed, out);
    }

    // A finite number above 0, or null for none.
    bool OptionalAmount(QLatin1StringView key, const QString& name, std::optional<double>* out) {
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
        double amount = 0;
        if (!AmountValue(value.toDouble(), name, false, &amount)) {
            return false;
        }
        *out = amount;
        return true;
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

    bool Fail(const QString& message) {
        *problem_ = message;
        return false;
    }

    QString Subject(const QString& name) const {
        return owner_.isEmpty() ? name : owner_ + u"的"_s + name;
    }

private:
    bool Present(QLatin1StringView key, const QString& name, QJsonValue* out) {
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

    bool AmountValue(double value, const QString& name, bool zeroAllowed, double* out) {
        const QString shown = Subject(name) + Quoted(NumberText(value));
        if (!std::isfinite(value)) {
            return Fail(shown + u"不是有效的数字"_s);
        }
        if (zeroAllowed ? value < 0 : value <= 0) {
            return Fail(shown + (zeroAllowed ? u"不能小于0"_s : u"应大于0"_s));
        }
        *out = value;
        return true;
    }

    const QJsonObject& object_;
    QString owner_;
    QString* problem_;
};

bool ReadGroup(const QJsonValue& value, qsizetype index, model::CameraGroup* group,
               QString* problem) {
    const QString owner = u"第%1个分组"_s.arg(index + 1);
    if (!value.isObject()) {
        *problem = owner + u"应为JSON对象"_s;
        return false;
    }
    const QJsonObject object = value.toObject();
    Fields fields(object, owner, problem);
    if (!fields.Text(key::kName, u"名称"_s, &group->name)) {
        return false;
    }
    if (model::CharacterCount(group->name).value_or(0) > model::kGroupNameMostCharacters) {
        return fields.Fail(fields.Subject(u"名称"_s) +
                           u"超过%1个字符"_s.arg(qulonglong(model::kGroupNameMostCharacters)));
    }
    for (const model::ListId list : model::ParameterLists()) {
        if (!fields.Choice(list, &group->choices[model::ParameterIndex(list)])) {
            return false;
        }
    }
    return fields.Flag(key::kEventRecording, u"录像方式"_s, &group->eventRecording) &&
           fields.Whole(key::kEventShare, u"事件录像比例"_s, model::kEventShareLeast,
                        model::kEventShareMost, &group->eventShare) &&
           fields.OptionalAmount(key::kMeasuredBitrate, u"实测码流"_s, &group->measuredBitrate);
}

bool ReadLayout(Fields& fields, int* index) {
    std::string text;
    if (!fields.Text(key::kLayout, u"阵列布局"_s, &text)) {
        return false;
    }
    const auto& texts = model::GetOptionList(model::ListId::Array).texts;
    const auto at = std::find(texts.begin(), texts.end(), text);
    if (at == texts.end()) {
        return fields.Fail(u"阵列布局"_s + Quoted(QString::fromStdString(text)) + u"不在列表中"_s);
    }
    *index = int(at - texts.begin());
    return true;
}

bool ReadRecorder(Fields& file, model::RecorderLimits* limits, QString* problem) {
    QJsonObject object;
    if (!file.Object(key::kRecorder, u"录像机限制"_s, &object)) {
        return false;
    }
    Fields fields(object, QString(), problem);
    return fields.OptionalWhole(key::kChannels, u"录像机路数"_s, model::kChannelsLeast,
                                model::kChannelsMost, &limits->channels) &&
           fields.OptionalAmount(key::kBandwidth, u"录像机接入带宽"_s, &limits->bandwidth) &&
           fields.OptionalWhole(key::kBays, u"录像机盘位"_s, model::kBaysLeast, model::kBaysMost,
                                &limits->bays) &&
           fields.Whole(key::kHotSpares, u"热备盘数"_s, model::kHotSparesLeast,
                        model::kHotSparesMost, &limits->hotSpares);
}

bool ReadVersion(const QJsonObject& root, QString* problem) {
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
    return true;
}

bool ReadPlan(const QJsonObject& root, model::SitePlan* plan, QString* problem) {
    if (root.value(key::kFormat) != QJsonValue(kFormatName)) {
        *problem = u"这不是Sorvanta方案文件"_s;
        return false;
    }
    if (!ReadVersion(root, problem)) {
        return false;
    }
    Fields file(root, QString(), problem);
    QJsonArray groups;
    if (!file.Text(key::kCustomer, u"客户名称"_s, &plan->customer) ||
        !file.Text(key::kSite, u"现场名称"_s, &plan->site) ||
        !file.Text(key::kAuthor, u"编制人"_s, &plan->author) ||
        !file.Amount(key::kDiskTb, u"单个储存设备容量"_s, true, &plan->diskTb) ||
        !ReadLayout(file, &plan->layoutIndex) || !ReadRecorder(file, &plan->recorder, problem) ||
        !file.Array(key::kGroups, u"分组"_s, &groups)) {
        return false;
    }
    if (groups.size() > kMostGroups) {
        return file.Fail(u"分组超过%1个"_s.arg(kMostGroups));
    }
    plan->groups.resize(std::size_t(groups.size()));
    for (qsizetype i = 0; i < groups.size(); ++i) {
        if (!ReadGroup(groups.at(i), i, &plan->groups[std::size_t(i)], problem)) {
            return false;
        }
    }
    return true;
}

} // namespace

QString FileTooLargeMessage() {
    return u"文件大于%1 MiB，不是Sorvanta方案文件"_s.arg(kMostFileBytes / (1024 * 1024));
}

ProjectReadResult ReadProject(const QByteArray& bytes) {
    if (bytes.size() > kMostFileBytes) {
        return {std::nullopt, FileTooLargeMessage()};
    }
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError) {
        return {std::nullopt,
                u"文件不是有效的JSON：%1（位置%2）"_s.arg(error.errorString()).arg(error.offset)};
    }
    if (!document.isObject()) {
        return {std::nullopt, u"这不是Sorvanta方案文件"_s};
    }
    model::SitePlan plan;
    QString problem;
    if (!ReadPlan(document.object(), &plan, &problem)) {
        return {std::nullopt, problem};
    }
    return {std::move(plan), QString()};
}

} // namespace sorvanta::project
