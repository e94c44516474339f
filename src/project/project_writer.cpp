/*
 * Turns a SitePlan into the bytes of its project file. WriteProject builds one JSON object per
 * camera group with GroupObject, which walks the group field descriptions and hands a sub-stream
 * to SubStreamObject. It then walks the plan field list and files each value from FieldValue into
 * the root, recorder or disk object, as the field's place says. Last it adds the format name and
 * version, the recorder object, the disk object and price list only where they differ from their
 * defaults, and the groups.
 */
#include "project/project_writer.h"

#include "model/group_field.h"
#include "model/sub_stream_field.h"
#include "project/price_list_object.h"
#include "project/project_format.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

namespace sorvanta::project {
namespace {

// QString::fromStdString reads the bytes as UTF-8.
QJsonValue Text(const std::string& text) {
    return QString::fromStdString(text);
}

// An absent value is written as JSON null rather than left out, so the key is present either way.
template <typename Number> QJsonValue NumberOrNull(const std::optional<Number>& value) {
    return value ? QJsonValue(*value) : QJsonValue(QJsonValue::Null);
}

// Choice fields are written as their text and Amount fields as a number or null, so every
// described sub-stream field gets a key.
QJsonObject SubStreamObject(const model::SubStream& stream) {
    QJsonObject object;
    for (const model::SubStreamField& field : model::SubStreamFields()) {
        // The view only borrows the description's characters, and insert copies the key into the
        // object.
        const QLatin1StringView key(field.key.data(), qsizetype(field.key.size()));
        switch (field.kind) {
        case model::SubStreamFieldKind::Choice:
            object.insert(key, Text(field.text(stream)));
            break;
        case model::SubStreamFieldKind::Amount:
            object.insert(key, NumberOrNull(field.number(stream)));
            break;
        }
    }
    return object;
}

// A group's fields as their descriptions say, in their order; one written only when given,
// only when it holds something.
QJsonObject GroupObject(const model::CameraGroup& group) {
    QJsonObject object;
    for (const model::GroupField& field : model::GroupFields()) {
        const QLatin1StringView key(field.key.data(), qsizetype(field.key.size()));
        switch (field.kind) {
        case model::GroupFieldKind::Line:
            // A Line field marked whenGiven is left out when its text is empty; every other Line
            // field is written, even empty.
            if (!field.whenGiven || !field.text(group).empty()) {
                object.insert(key, Text(field.text(group)));
            }
            break;
        case model::GroupFieldKind::Choice:
            object.insert(key, Text(model::ChoiceOf(group, field.list)));
            break;
        case model::GroupFieldKind::Flag:
            object.insert(key, field.flag(group));
            break;
        case model::GroupFieldKind::Whole:
            // A Whole field marked whenGiven is written only when it has a number; otherwise an
            // absent number is written as 0, converted to int.
            if (!field.whenGiven || field.number(group)) {
                object.insert(key, int(field.number(group).value_or(0)));
            }
            break;
        case model::GroupFieldKind::Amount:
            object.insert(key, NumberOrNull(field.number(group)));
            break;
        case model::GroupFieldKind::SubStream:
            // The key is left out, not written as null, when the group has no sub-stream.
            if (const std::optional<model::SubStream> stream = field.stream(group)) {
                object.insert(key, SubStreamObject(*stream));
            }
            break;
        }
    }
    return object;
}

// An index outside the list, including the -1 FieldValue gives an absent number, yields an empty
// text; with three texts, index 3 gives "".
QJsonValue ChoiceText(model::ListId list, int index) {
    const auto& texts = model::GetOptionList(list).texts;
    if (index < 0 || std::size_t(index) >= texts.size()) {
        return QString();
    }
    return Text(texts[std::size_t(index)]);
}

// A field as its description says; none for a field written only when given.
std::optional<QJsonValue> FieldValue(const model::PlanField& field,
                                     const model::PlanFields& fields) {
    if (field.kind == model::PlanFieldKind::Line) {
        const std::string& text = field.text(fields);
        if (field.presence == model::FieldPresence::WhenGiven && text.empty()) {
            return std::nullopt;
        }
        return Text(text);
    }
    if (field.kind == model::PlanFieldKind::Flag) {
        return QJsonValue(field.flag(fields));
    }
    // List, Whole and Amount fields all read through number(); a List field's number is the index
    // into its option list.
    const std::optional<double> number = field.number(fields);
    if (field.kind == model::PlanFieldKind::List) {
        return ChoiceText(field.list, int(number.value_or(-1)));
    }
    // An absent number becomes 0 where the description sets noneIsZero, else null.
    if (!number) {
        return field.noneIsZero ? QJsonValue(0) : QJsonValue(QJsonValue::Null);
    }
    // A Whole field is written as an int, its fraction cut off: 2.7 is written as 2.
    return field.kind == model::PlanFieldKind::Whole ? QJsonValue(int(*number))
                                                     : QJsonValue(*number);
}

} // namespace

QByteArray WriteProject(const model::SitePlan& plan) {
    QJsonArray groups;
    for (const model::CameraGroup& group : plan.groups) {
        groups.append(GroupObject(group));
    }
    QJsonObject root;
    QJsonObject recorder;
    QJsonObject disk;
    // A field whose FieldValue is none gets no key in any object.
    for (const model::PlanField& field : model::PlanFieldList()) {
        if (const std::optional<QJsonValue> value = FieldValue(field, plan.fields)) {
            (field.place == model::FieldPlace::Recorder ? recorder
             : field.place == model::FieldPlace::Disk   ? disk
                                                        : root)
                .insert(FieldKey(field.id), *value);
        }
    }
    root.insert(key::kFormat, kFormatName);
    root.insert(key::kVersion, kFormatVersion);
    // The recorder object is always written, even when no field went into it.
    root.insert(key::kRecorder, recorder);
    // Disks of the start-up class leave the object out, as files before it had none.
    if (plan.fields.disk != model::DiskClass{}) {
        root.insert(key::kDisk, disk);
    }
    // A plan without a quote leaves the list out, and keeps the bytes it had before there were
    // prices.
    if (plan.fields.prices != model::PriceList{}) {
        root.insert(key::kPrices, PriceListObject(plan.fields.prices));
    }
    root.insert(key::kGroups, groups);
    // toJson gives UTF-8 with indentation.
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

} // namespace sorvanta::project
