/*
 * Lists every plan field box of the plan window by section, in the order each section lays them
 * out, pairing each model field with its box's object name, placeholder and tool tip. Each list is
 * a fixed array in this file; the functions hand out spans over those arrays, so the spans stay
 * valid for the program's life. FieldText turns the model's UTF-8 texts into the window's QString.
 */
#include "ui/plan_window/field_boxes.h"

#include <array>

namespace sorvanta::ui {
namespace {

using namespace Qt::StringLiterals;
using Id = model::PlanFieldId;

// The object names are the controls' own and never change.
const std::array<FieldBoxEntry, 11> kHardware = {{
    {Id::DiskTb, u"Text_DiskSize"_s, u"未填"_s, {}},
    {Id::Layout, u"Combo_Layout"_s, {}, {}},
    {Id::Channels, u"Text_RecorderChannels"_s, u"不限"_s, {}},
    {Id::Bandwidth, u"Text_RecorderBandwidth"_s, u"不限"_s, {}},
    {Id::Bays, u"Text_RecorderBays"_s, u"不限"_s, {}},
    {Id::HotSpares, u"Text_HotSpares"_s, {}, {}},
    {Id::SeparateDays,
     u"Check_SeparateDays"_s,
     {},
     u"不同存储天数的分组不放在同一台录像机上（否则需按通道设置录像配额）"_s},
    {Id::StreamQuotas,
     u"Check_StreamQuotas"_s,
     {},
     u"在录像机上为主码流和子码流分别设置配额，各自按其存储天数保存；不勾选时两种码流同盘循环覆盖，按较长的存储天数计算"_s},
    {Id::ReservePercent, u"Text_Reserve"_s, {}, {}},
    {Id::DisksPerRecorder, u"Text_DisksPerRecorder"_s, u"按需"_s,
     u"已有硬件时填写：每台录像机的硬盘数（含热备盘），方案按此计算可存天数"_s},
    {Id::RecorderCount, u"Text_RecorderCount"_s, u"最少"_s,
     u"已有录像机时填写：方案按此台数分配摄像头"_s},
}};

// Under the order list: what is bought, and what the customer's documents carry.
const std::array<FieldBoxEntry, 3> kOrder = {{
    // Chosen from the price list rather than typed.
    {Id::RecorderModel, u"Combo_RecorderModel"_s, {}, {}},
    {Id::ComparisonAppendix,
     u"Check_ComparisonAppendix"_s,
     {},
     u"导出的PDF末尾附上各种阵列方式的比较"_s},
    {Id::SettingsAppendix,
     u"Check_SettingsAppendix"_s,
     {},
     u"导出的PDF末尾附上每台录像机的通道、配额与阵列，供安装调试使用"_s},
}};

// The three figures the disk class box fills in from a preset, or the user types for 自定义; the tips
// give the two classes' usual values.
const std::array<FieldBoxEntry, 3> kDisk = {{
    {Id::DiskWorkload,
     u"Text_DiskWorkload"_s,
     {},
     u"硬盘规格书上的年写入负载（监控级约180 TB/年，企业级约550 TB/年）"_s},
    {Id::DiskUre,
     u"Text_DiskUre"_s,
     {},
     u"硬盘规格书上的不可恢复读错误率：每读取10的N次方位出现1次，填N（监控级14，企业级15）"_s},
    {Id::DiskRebuild,
     u"Text_DiskRebuild"_s,
     {},
     u"录像机继续录像时重建一块硬盘的速度（监控级约100 MB/s，企业级约150 MB/s）"_s},
}};

// No placeholders or tips: these boxes hold the plan's plain texts.
const std::array<FieldBoxEntry, 5> kHandOver = {{
    {Id::Customer, u"Text_Customer"_s, {}, {}},
    {Id::Site, u"Text_Site"_s, {}, {}},
    {Id::Author, u"Text_Author"_s, {}, {}},
    {Id::PlanNumber, u"Text_PlanNumber"_s, {}, {}},
    {Id::Company, u"Text_Company"_s, {}, {}},
}};

} // namespace

std::span<const FieldBoxEntry> HardwareBoxes() {
    return kHardware;
}

std::span<const FieldBoxEntry> DiskBoxes() {
    return kDisk;
}

std::span<const FieldBoxEntry> OrderBoxes() {
    return kOrder;
}

std::span<const FieldBoxEntry> HandOverBoxes() {
    return kHandOver;
}

QString FieldText(std::string_view text) {
    // The size is passed explicitly, so the view needs no terminating null and may hold embedded
    // ones.
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace sorvanta::ui
