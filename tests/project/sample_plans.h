#pragma once

#include "model/site_plan.h"

#include <QString>
#include <QStringList>
#include <QTest>
#include <algorithm>

namespace sorvanta::testing {

inline model::CameraGroup Group(const QString& name, const QStringList& choices) {
    model::CameraGroup group = model::DefaultGroup();
    group.name = name.toStdString();
    for (qsizetype i = 0; i < choices.size(); ++i) {
        if (model::SetChoice(group, model::ParameterLists()[std::size_t(i)],
                             choices[i].toStdString()) != model::ChoiceProblem::None) {
            QTest::qFail(qPrintable(QStringLiteral("not a choice: ") + choices[i]), __FILE__,
                         __LINE__);
        }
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

// The three-group site cabled to two rooms: the domes and bullets to building A's, the PTZ
// cameras to the gate house; groups of different days kept on recorders of their own.
inline model::SitePlan PlacedSite() {
    model::SitePlan plan = ThreeGroupSite();
    plan.groups[0].location = "A栋机房";
    plan.groups[1].location = "A栋机房";
    plan.groups[2].location = "门卫室";
    plan.fields.separateDays = true;
    return plan;
}

// The three-group site recorded as recorders record: the domes send a measured 1 Mbit/s
// sub-stream kept 90 days; the bullets record their main stream on 48 clips of 30 s a day and
// an estimated D1 sub-stream at 6 frames kept 60 days.
inline model::SitePlan TwoStreamSite() {
    model::SitePlan plan = ThreeGroupSite();
    model::SubStream domes;
    domes.measuredBitrate = 1;
    domes.days = 90;
    plan.groups[0].subStream = domes;
    model::CameraGroup& bullets = plan.groups[1];
    bullets.eventRecording = true;
    bullets.eventsPerDay = 48;
    bullets.secondsPerEvent = 30;
    model::SubStream sub;
    sub.days = 60;
    bullets.subStream = sub;
    return plan;
}

// The factory of three buildings (`factory.sorvanta`), each building's cameras cabled to its
// own recorder room: 48 4MP domes in building A, 24 8MP bullets on events 30% of the time and
// 8 4MP domes in building B, 6 1080p cameras kept 90 days at the gate; RAID 5 of 8 TB disks
// in 32-channel recorders of 256 Mbit/s and 8 bays, one hot spare each, 10% kept free.
inline model::SitePlan FactorySite() {
    using namespace Qt::StringLiterals;
    const auto placed = [](model::CameraGroup group, const char* location) {
        group.location = location;
        return group;
    };
    model::CameraGroup bullets = Group(u"B栋枪机"_s, {u"24"_s, u"30"_s, u"24"_s, u"H.265"_s,
                                                      u"8MP (4K)"_s, u"中"_s, u"中"_s, u"25"_s});
    bullets.eventRecording = true;
    bullets.eventShare = 30;
    model::SitePlan plan;
    plan.fields.customer = "华东机械厂";
    plan.fields.site = "三栋厂区";
    plan.fields.author = "张工";
    plan.groups = {placed(Group(u"A栋半球"_s, {u"48"_s, u"30"_s, u"24"_s, u"H.265"_s,
                                               u"4MP (2688x1520)"_s, u"中"_s, u"中"_s, u"25"_s}),
                          "A栋"),
                   placed(bullets, "B栋"),
                   placed(Group(u"B栋半球"_s, {u"8"_s, u"30"_s, u"24"_s, u"H.265"_s,
                                               u"4MP (2688x1520)"_s, u"中"_s, u"中"_s, u"25"_s}),
                          "B栋"),
                   placed(Group(u"门卫室"_s, {u"6"_s, u"90"_s, u"24"_s, u"H.265"_s,
                                              u"1080p (1920x1080)"_s, u"中"_s, u"中"_s, u"25"_s}),
                          "门卫室")};
    plan.fields.diskTb = 8;
    plan.fields.layoutIndex = 3;
    plan.fields.recorder.channels = 32;
    plan.fields.recorder.bandwidth = 256;
    plan.fields.recorder.bays = 8;
    plan.fields.recorder.hotSpares = 1;
    plan.fields.reservePercent = 10;
    return plan;
}

// The factory quoted (`factory_quote.sorvanta`): its recorders the kind NVR-32-8 (32 路,
// 256 Mbit/s, 8 盘位) at 6800 元, disks HDD-8T of 8 TB at 1350 元, 安装调试 at 80 元 a camera,
// and 13% tax; the layouts' comparison stays out of the customer's PDF.
inline model::SitePlan FactoryQuote() {
    model::SitePlan plan = FactorySite();
    plan.fields.recorderModel = "NVR-32-8";
    plan.fields.prices.recorders = {
        {.model = "NVR-32-8", .channels = 32, .bandwidth = 256, .bays = 8, .price = 6800}};
    plan.fields.prices.disks = {{.model = "HDD-8T", .tb = 8, .price = 1350}};
    plan.fields.prices.lines = {{.name = "安装调试",
                                 .unit = "路",
                                 .per = model::PriceBasis::Camera,
                                 .quantity = 1,
                                 .price = 80}};
    plan.fields.prices.taxPercent = 13;
    plan.fields.comparisonAppendix = false;
    return plan;
}

// The factory quoted with figures each box accepts and no site has: one group of 9,999
// cameras of a measured 100,000 Mbit/s kept 3,650 days, on disks of 0.001 TB, the recorders'
// limits open; its recorders, disks and cameras priced at 99,999,999.99 each, 100% tax.
inline model::SitePlan AbsurdQuote() {
    model::SitePlan plan = FactoryQuote();
    model::CameraGroup group = plan.groups[0];
    model::SetChoice(group, model::ListId::CameraNum, "9999");
    model::SetChoice(group, model::ListId::DaysNum, "3650");
    group.measuredBitrate = model::kBitrateMost;
    plan.groups = {group};
    plan.fields.diskTb = model::kDiskTbLeast;
    plan.fields.recorder = {};
    plan.fields.recorderModel.clear();
    plan.fields.prices.recorders[0].price = model::kPriceMost;
    plan.fields.prices.disks = {
        {.model = "SD-1G", .tb = model::kDiskTbLeast, .price = model::kPriceMost}};
    plan.fields.prices.lines[0].price = model::kPriceMost;
    plan.fields.prices.taxPercent = model::kTaxPercentMost;
    return plan;
}

// Groups that together hold every text of every list, and counts that are not their lists'
// own texts (37 cameras, 400 days, 9999 cameras): each kind of choice as a file holds it.
inline model::SitePlan EveryChoiceSite() {
    using namespace Qt::StringLiterals;
    const QStringList cameras = {u"37"_s, u"1"_s, u"9999"_s, u"64"_s, u"13"_s, u"8"_s};
    const QStringList days = {u"400"_s, u"1"_s, u"3650"_s, u"365"_s, u"15"_s};
    const QStringList hours = {u"7"_s, u"1"_s, u"24"_s, u"12"_s};
    const auto texts = [](model::ListId list) { return model::GetOptionList(list).texts; };
    const model::ListId entries[] = {model::ListId::FormatNum, model::ListId::ResolvingPowerNum,
                                     model::ListId::QualityNum, model::ListId::ActFreNum,
                                     model::ListId::FrameNum};
    std::size_t most = 0;
    for (const model::ListId list : entries) {
        most = std::max(most, texts(list).size());
    }
    model::SitePlan plan = ThreeGroupSite();
    plan.groups.clear();
    for (std::size_t i = 0; i < most; ++i) {
        QStringList choices = {cameras[qsizetype(i) % cameras.size()],
                               days[qsizetype(i) % days.size()],
                               hours[qsizetype(i) % hours.size()]};
        for (const model::ListId list : entries) {
            choices << QString::fromStdString(texts(list)[i % texts(list).size()]);
        }
        model::CameraGroup group = Group(u"分组%1"_s.arg(i + 1), choices);
        group.eventRecording = i % 3 == 2;
        group.eventShare = int(1 + i * 7 % 100);
        if (i % 4 == 1) {
            group.measuredBitrate = 0.25 * double(i + 1);
        }
        plan.groups.push_back(group);
    }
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
