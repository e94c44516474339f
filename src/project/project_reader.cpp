/*
 * Turns a project file's bytes into a SitePlan, or into a message giving the first thing wrong.
 * ReadProject checks the raw text: size, emptiness, trailing zeros, encoding, parse and repeated
 * keys. ReadPlan then checks the format name and version, reads the plan's fields from the root
 * and from the recorder and disk objects, reads the optional price list and the groups array, and
 * refuses any key it did not read. Each plan field and group field carries the version it arrived
 * in. A field newer than the file is left unread, so its key is refused as unknown.
 */
#include "project/project_reader.h"

#include "model/group_field.h"
#include "model/plan_field.h"
#include "model/recording_rule.h"
#include "model/sub_stream_field.h"
#include "project/checked_fields.h"
#include "project/json_text_checks.h"
#include "project/price_list_object.h"
#include "project/project_format.h"
#include "project/quoted_text.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <algorithm>
#include <cmath>
#include <optional>

namespace sorvanta::project {
namespace {

using namespace Qt::StringLiterals;

// A group's sub-stream: each of its fields, and no other.
bool ReadSubStream(CheckedFields fields, model::SubStream* stream) {
    // Every sub-stream field is read whatever the file's version. Choices are stored as their
    // text, amounts as an optional number.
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
bool ReadGroupField(CheckedFields& fields, const model::GroupField& field,
                    model::CameraGroup* group) {
    const QLatin1StringView key(field.key.data(), qsizetype(field.key.size()));
    const QString name = QString::fromUtf8(field.name.data(), qsizetype(field.name.size()));
    // A field marked whenGiven may be left out, and the group then keeps its default value.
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
        // A choice passes only its option list; the key and name built above are not used for it.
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
        // The sub-stream is a nested object, read with a CheckedFields over that object. Its
        // unknown keys are therefore refused there, within ReadSubStream.
        if (!fields.Object(key, name, &object) || !ReadSubStream(fields.Within(object), &stream)) {
            return false;
        }
        field.putStream(*group, stream);
        return true;
    }
    }
    // Reached only for a kind value outside the enumerators, and it refuses the file.
    return false;
}

// A group of a file of this version: the fields the version holds, and no other.
bool ReadGroup(const QJsonValue& value, qsizetype index, int version, model::CameraGroup* group,
               QString* problem) {
    // Groups are numbered from 1 in messages, so index 0 is named 第1个分组.
    const QString owner = u"第%1个分组"_s.arg(index + 1);
    if (!value.isObject()) {
        *problem = owner + u"应为JSON对象"_s;
        return false;
    }
    const QJsonObject object = value.toObject();
    CheckedFields fields(object, owner, problem);
    for (const model::GroupField& field : model::GroupFields()) {
        // Group fields newer than the file's version are skipped, so a key for one is left for
        // NoOtherFields to refuse.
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
bool ReadChoiceIndex(CheckedFields& fields, QLatin1StringView key, const QString& name,
                     model::ListId list, int* index) {
    std::string text;
    if (!fields.Text(key, name, &text)) {
        return false;
    }
    // The text must match a list entry exactly. What is stored is its position, so with texts {A,
    // B, C} the text "B" is stored as 1.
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
bool ReadField(CheckedFields& fields, const model::PlanField& field, model::PlanFields* out) {
    const QLatin1StringView key = FieldKey(field.id);
    const QString name = QString::fromUtf8(field.fileName.data(), qsizetype(field.fileName.size()));
    // A field whose presence is not Always may be left out, and the plan field then keeps its
    // default.
    if (field.presence != model::FieldPresence::Always && !fields.Has(key)) {
        return true;
    }
    // Whole numbers take the range as int; amounts take field.least and field.most as doubles.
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
        // An optional whole number is handed on as an optional double, empty when none was read.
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
        // An optional amount is read one of two ways. With noneIsZero it goes through Amount into
        // a plain double; otherwise an absent value stays an empty optional.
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

// The plan's fields, in their order: those of the file itself, then in the recorders' object
// the recorders' limits and what the plan fixes of the recorders (the share of each array
// kept free, the disks in each and how many there are, whether days are kept apart). A field
// of a later version than the file's is left unread, so that the file is refused by its name.
bool ReadPlanFields(CheckedFields& file, int version, model::PlanFields* out, QString* problem) {
    // The recorders' object is opened at the first recorder field met, and it is required. The
    // disks' object is looked for once, at the first disk field the file's version holds. It may
    // be missing, and the disk fields then keep their defaults.
    QJsonObject recorderObject;
    std::optional<CheckedFields> recorder;
    // The disks' object, where the file's version holds one and the file gives it.
    QJsonObject diskObject;
    std::optional<CheckedFields> disk;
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
            // Disk fields newer than the file are skipped before the object is looked for. A file
            // of a version with no disk field therefore never has its "disk" key read, and the
            // file-level check refuses it.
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
        // The recorders' object is opened even for a field newer than the file. That field is
        // still skipped, so its key inside the object is refused as unknown.
        if (field.since <= version && !ReadField(inRecorder ? *recorder : file, field, out)) {
            return false;
        }
    }
    // Unknown keys in each nested object are checked only after the whole field list, so every key
    // read by any field counts as known.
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
    // The version must be a finite whole number of at least 1, so 2.5, 0 and -1 are invalid. A
    // version of 9 is refused further on as needing a newer program.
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
    // The format name is checked before the version, so a JSON object from another program is
    // refused as not a project file rather than for its version.
    if (root.value(key::kFormat) != QJsonValue(kFormatName)) {
        *problem = u"这不是Sorvanta方案文件"_s;
        return false;
    }
    int version = 0;
    if (!ReadVersion(root, &version, problem)) {
        return false;
    }
    CheckedFields file(root, QString(), problem);
    QJsonArray groups;
    if (!ReadPlanFields(file, version, &plan->fields, problem) ||
        !file.Array(key::kGroups, u"分组"_s, &groups)) {
        return false;
    }
    // A file of an earlier version holding a price list is refused by its name below.
    if (version >= kPricesSince && file.Has(key::kPrices) &&
        !ReadPriceListOf(file, &plan->fields.prices, problem)) {
        return false;
    }
    // Format and version were read from the root directly, not through `file`, so they are marked
    // known here before the unknown-key check.
    file.Known(key::kFormat);
    file.Known(key::kVersion);
    if (!file.NoOtherFields(u"文件"_s)) {
        return false;
    }
    // The group count is checked before the resize, so the vector never grows beyond kMostGroups.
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

} // namespace

QString FileTooLargeMessage() {
    return u"文件大于%1 MiB，不是Sorvanta方案文件"_s.arg(kMostFileBytes / (1024 * 1024));
}

ProjectReadResult ReadProject(const QByteArray& bytes) {
    // The size comes first, so an oversized input is never scanned or parsed.
    if (bytes.size() > kMostFileBytes) {
        return {std::nullopt, FileTooLargeMessage()};
    }
    if (bytes.isEmpty()) {
        return {std::nullopt, u"文件是空的"_s};
    }
    // Trailing zeros are looked for before the UTF-8 check, which refuses any NUL and so would
    // give a padded file the more general encoding message.
    if (const QString trailing = TrailingBytesText(bytes); !trailing.isEmpty()) {
        return {std::nullopt, trailing};
    }
    if (!IsUtf8(bytes)) {
        return {std::nullopt, u"文件不是UTF-8编码的方案文件"_s};
    }
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError) {
        return {std::nullopt, JsonParseProblemText(bytes, error)};
    }
    // A top-level array parses without error, but it is not a project.
    if (!document.isObject()) {
        return {std::nullopt, u"这不是Sorvanta方案文件"_s};
    }
    // The parser keeps the last of two equal keys; which one the user meant is not known.
    if (const std::optional<QString> key = RepeatedKey(bytes)) {
        return {std::nullopt, u"字段"_s + Quoted(*key) + u"出现了两次"_s};
    }
    // The plan is built locally and returned only on success, so a failed read hands back no
    // partly filled plan.
    model::SitePlan plan;
    QString problem;
    if (!ReadPlan(document.object(), &plan, &problem)) {
        return {std::nullopt, problem};
    }
    return {std::move(plan), QString()};
}

} // namespace sorvanta::project
