#pragma once

#include "model/site_plan.h"

#include <QString>
#include <QStringList>

namespace sorvanta::testing {

inline model::CameraGroup Group(const QString& name, const QStringList& choices) {
    model::CameraGroup group = model::DefaultGroup();
    group.name = name.toStdString();
    for (qsizetype i = 0; i < choices.size(); ++i) {
        group.choices[std::size_t(i)] = choices[i].toStdString();
    }
    return group;
}

// The site of mixed cameras: 16 4MP domes kept 30 days, 4 8MP bullets kept 90 days, and 2
// 1080p PTZ cameras recording on events a fifth of the time; RAID 5 of 8 TB disks in
// 32-channel recorders.
inline model::SitePlan ThreeGroupSite() {
    using namespace Qt::StringLiterals;
    model::CameraGroup ptz = Group(u"云台"_s, {u"2"_s, u"30"_s, u"24"_s, u"H.265"_s,
                                               u"1080p (1920x1080)"_s, u"中"_s, u"高"_s, u"25"_s});
    ptz.eventRecording = true;
    ptz.eventShare = 20;
    model::SitePlan plan;
    plan.fields.customer = "华东物流园";
    plan.fields.site = "三号仓库";
    plan.fields.author = "王工";
    plan.groups = {Group(u"半球"_s, {u"16"_s, u"30"_s, u"24"_s, u"H.265"_s, u"4MP (2688x1520)"_s,
                                     u"中"_s, u"中"_s, u"25"_s}),
                   Group(u"枪机"_s, {u"4"_s, u"90"_s, u"24"_s, u"H.265"_s, u"8MP (4K)"_s, u"中"_s,
                                     u"中"_s, u"25"_s}),
                   ptz};
    plan.fields.diskTb = 8;
    plan.fields.layoutIndex = 3;
    plan.fields.recorder.channels = 32;
    plan.fields.recorder.bandwidth = 320;
    plan.fields.recorder.bays = 8;
    plan.fields.recorder.hotSpares = 1;
    return plan;
}

// A plan of many groups: several MiB of file.
inline model::SitePlan ManyGroups(int count) {
    model::SitePlan plan;
    for (int i = 0; i < count; ++i) {
        model::CameraGroup group = model::DefaultGroup();
        group.name = "第" + std::to_string(i + 1) + "组摄像头，半球与枪机混装";
        plan.groups.push_back(group);
    }
    return plan;
}

} // namespace sorvanta::testing
