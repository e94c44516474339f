#include "project/project_writer.h"

#include "project/project_format.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

namespace sorvanta::project {
namespace {

QJsonValue Text(const std::string& text) {
    return QString::fromStdString(text);
}

template <typename Number> QJsonValue NumberOrNull(const std::optional<Number>& value) {
    return value ? QJsonValue(*value) : QJsonValue(QJsonValue::Null);
}

QLatin1StringView KeyOf(model::ListId list) {
    const std::string_view key = model::GetOptionList(list).key;
    return QLatin1StringView(key.data(), qsizetype(key.size()));
}

QJsonObject GroupObject(const model::CameraGroup& group) {
    QJsonObject object;
    object.insert(key::kName, Text(group.name));
    for (const model::ListId list : model::ParameterLists()) {
        object.insert(KeyOf(list), Text(model::ChoiceOf(group, list)));
    }
    object.insert(key::kEventRecording, group.eventRecording);
    object.insert(key::kEventShare, group.eventShare);
    object.insert(key::kMeasuredBitrate, NumberOrNull(group.measuredBitrate));
    return object;
}

QJsonValue LayoutText(int index) {
    const auto& texts = model::GetOptionList(model::ListId::Array).texts;
    if (index < 0 || std::size_t(index) >= texts.size()) {
        return QString();
    }
    return Text(texts[std::size_t(index)]);
}

} // namespace

QByteArray WriteProject(const model::SitePlan& plan) {
    QJsonArray groups;
    for (const model::CameraGroup& group : plan.groups) {
        groups.append(GroupObject(group));
    }
    QJsonObject recorder;
    recorder.insert(key::kChannels, NumberOrNull(plan.recorder.channels));
    recorder.insert(key::kBandwidth, NumberOrNull(plan.recorder.bandwidth));
    recorder.insert(key::kBays, NumberOrNull(plan.recorder.bays));
    recorder.insert(key::kHotSpares, plan.recorder.hotSpares);
    recorder.insert(key::kReservePercent, plan.reservePercent);
    recorder.insert(key::kDisksPerRecorder, NumberOrNull(plan.disksPerRecorder));
    recorder.insert(key::kRecorderCount, NumberOrNull(plan.recorderCount));

    QJsonObject root;
    root.insert(key::kFormat, kFormatName);
    root.insert(key::kVersion, kFormatVersion);
    root.insert(key::kCustomer, Text(plan.customer));
    root.insert(key::kSite, Text(plan.site));
    root.insert(key::kAuthor, Text(plan.author));
    if (!plan.company.empty()) {
        root.insert(key::kCompany, Text(plan.company));
    }
    if (!plan.planNumber.empty()) {
        root.insert(key::kPlanNumber, Text(plan.planNumber));
    }
    root.insert(key::kDiskTb, plan.diskTb);
    root.insert(key::kLayout, LayoutText(plan.layoutIndex));
    root.insert(key::kRecorder, recorder);
    root.insert(key::kGroups, groups);
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

} // namespace sorvanta::project
