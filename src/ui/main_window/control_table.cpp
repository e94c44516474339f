#include "ui/main_window/control_table.h"

#include "ui/main_window/window_texts.h"

#include <algorithm>
#include <array>

namespace sorvanta::ui {
namespace {

using K = ControlKind;
using C = TextColour;

constexpr FontSpec kYaHei10_5{FontFace::YaHei, 10.5};
constexpr FontSpec kYaHei12{FontFace::YaHei, 12};
constexpr FontSpec kYaHei18{FontFace::YaHei, 18};
constexpr FontSpec kYaHei21_75{FontFace::YaHei, 21.75};
constexpr FontSpec kYaHei36{FontFace::YaHei, 36};
constexpr FontSpec kSong10_5{FontFace::Song, 10.5};
constexpr FontSpec kSong15_75{FontFace::Song, 15.75};

constexpr unsigned kRightSized = kRightAligned | kSizedToText;
constexpr unsigned kOutput = kCentred | kReadOnly | kButtonFace;

// clang-format off
constexpr std::array kControls = {
    //           name                        parent     kind          left   top  width height text                       font         look            colour       tool tip
    ControlSpec{u"Frame1",                   u"",       K::Frame,      120,  120, 3615, 4215, u"参数选择",                kWindowFont, kPlain,         C::Default,  u""},
    ControlSpec{u"Frame2",                   u"",       K::Frame,     3840,  120, 3615, 4215, u"计算结果",                kWindowFont, kPlain,         C::Default,  u""},
    ControlSpec{u"Frame3",                   u"",       K::Frame,     7560,  120, 3615, 1575, u"已知储存设备容量计算储存时间", kWindowFont, kPlain,      C::Default,  u""},
    ControlSpec{u"Frame4",                   u"",       K::Frame,     7560, 1800, 3615, 2535, u"阵列布局",                kWindowFont, kPlain,         C::Default,  u""},

    ControlSpec{u"Label_CameraNum",          u"Frame1", K::Label,      360,  360, 1260,  300, u"摄像头数量：",            kYaHei10_5,  kRightSized,        C::Default,  u""},
    ControlSpec{u"Combo_CameraNum",          u"Frame1", K::List,      1680,  360, 1455,  300, u"",                        kWindowFont, kPlain,         C::Default,  u""},
    ControlSpec{u"Label9",                   u"Frame1", K::Label,     3240,  360,  210,  300, u"个",                      kYaHei10_5,  kSizedToText,   C::Default,  u""},
    ControlSpec{u"Label_DaysNum",            u"Frame1", K::Label,      570,  840, 1050,  300, u"存储天数：",              kYaHei10_5,  kRightSized,        C::Default,  u""},
    ControlSpec{u"Combo_DaysNum",            u"Frame1", K::List,      1680,  840, 1455,  300, u"",                        kWindowFont, kPlain,         C::Default,  u""},
    ControlSpec{u"Label10",                  u"Frame1", K::Label,     3240,  840,  210,  300, u"天",                      kYaHei10_5,  kSizedToText,   C::Default,  u""},
    ControlSpec{u"Label_TimesNum",           u"Frame1", K::Label,      150, 1320, 1470,  300, u"每天录像时间：",          kYaHei10_5,  kRightSized,        C::Default,  u""},
    ControlSpec{u"Combo_TimesNum",           u"Frame1", K::List,      1680, 1320, 1215,  300, u"",                        kWindowFont, kPlain,         C::Default,  u""},
    ControlSpec{u"Label11",                  u"Frame1", K::Label,     3000, 1320,  420,  300, u"小时",                    kYaHei10_5,  kSizedToText,   C::Default,  u""},
    ControlSpec{u"Label_FormatNum",          u"Frame1", K::Label,      150, 1800, 1470,  300, u"视频压缩格式：",          kYaHei10_5,  kRightSized,        C::Default,  texts::kFormatTip},
    ControlSpec{u"Combo_FormatNum",          u"Frame1", K::List,      1680, 1800, 1695,  300, u"",                        kWindowFont, kPlain,         C::Default,  texts::kFormatTip},
    ControlSpec{u"Label_ResolvingPowerNum",  u"Frame1", K::Label,      780, 2280,  840,  300, u"分辨率：",                kYaHei10_5,  kRightSized,        C::Default,  u""},
    ControlSpec{u"Combo_ResolvingPowerNum",  u"Frame1", K::List,      1680, 2280, 1695,  300, u"",                        kWindowFont, kPlain,         C::Default,  u""},
    ControlSpec{u"Label_QualityNum",         u"Frame1", K::Label,      570, 2760, 1050,  300, u"视频质量：",              kYaHei10_5,  kRightSized,        C::Default,  texts::kQualityTip},
    ControlSpec{u"Combo_QualityNum",         u"Frame1", K::List,      1680, 2760, 1695,  300, u"",                        kWindowFont, kPlain,         C::Default,  texts::kQualityTip},
    ControlSpec{u"Label_ActFreNum",          u"Frame1", K::Label,      150, 3240, 1470,  300, u"场景活动频率：",          kYaHei10_5,  kRightSized,        C::Default,  texts::kActivityTip},
    ControlSpec{u"Combo_ActFreNum",          u"Frame1", K::List,      1680, 3240, 1695,  300, u"",                        kWindowFont, kPlain,         C::Default,  texts::kActivityTip},
    ControlSpec{u"Label_FrameNum",           u"Frame1", K::Label,      570, 3720, 1050,  300, u"每秒帧数：",              kYaHei10_5,  kRightSized,        C::Default,  u""},
    ControlSpec{u"Combo_FrameNum",           u"Frame1", K::List,      1680, 3720, 1215,  300, u"",                        kWindowFont, kPlain,         C::Default,  u""},
    ControlSpec{u"Label12",                  u"Frame1", K::Label,     3000, 3720,  360,  300, u"FPS",                     kYaHei10_5,  kSizedToText,   C::Default,  u""},

    ControlSpec{u"Label_Result",             u"Frame2", K::Label,      120,  300, 2160,  315, u"储存设备预计容量：",      kYaHei12,    kSizedToText,   C::Default,  u""},
    ControlSpec{u"Label_More",               u"Frame2", K::ClickLabel,3120,  240,  330,  315, texts::kMoreNarrow,         kSong15_75,  kSizedToText,   C::Default,  texts::kMoreNarrowTip},
    ControlSpec{u"Text_Result",              u"Frame2", K::TextBox,    120,  720, 2775,  975, u"999.999",                 kYaHei36,    kOutput,        C::Blue,     u""},
    ControlSpec{u"Label_ResultTB",           u"Frame2", K::Label,     2940, 1200,  525,  570, u"TB",                      kYaHei21_75, kSizedToText,   C::Default,  u""},
    ControlSpec{u"Label_About",              u"Frame2", K::Label,      120, 1800, 3375,  975, texts::kUnitsNote,          kWindowFont, kPlain,         C::Default,  u""},
    ControlSpec{u"Label_About2",             u"Frame2", K::Label,      120, 2760, 3375, 1335, texts::kDisclaimer,         kWindowFont, kPlain,         C::Default,  u""},

    ControlSpec{u"Label_CapacityNum",        u"Frame3", K::Label,      240,  360, 1470,  300, u"储存设备容量：",          kYaHei10_5,  kRightSized,        C::Default,  u""},
    ControlSpec{u"Text_CapacityNum",         u"Frame3", K::TextBox,   1800,  345, 1335,  315, u"99999.99999",             kSong10_5,   kCentred,       C::Default,  u""},
    ControlSpec{u"Label3",                   u"Frame3", K::Label,     3240,  360,  255,  300, u"TB",                      kYaHei10_5,  kRightSized,        C::Default,  u""},
    ControlSpec{u"LabelLabel_Days",          u"Frame3", K::Label,      120,  960, 1680,  315, u"预计存储天数：",          kYaHei12,    kSizedToText,   C::Default,  u""},
    ControlSpec{u"Text_Days",                u"Frame3", K::TextBox,   1800,  840, 1335,  525, u"99.99",                   kYaHei18,    kOutput,        C::Default,  u""},
    ControlSpec{u"Label4",                   u"Frame3", K::Label,     3240,  960,  240,  315, u"天",                      kYaHei12,    kSizedToText,   C::Default,  u""},

    ControlSpec{u"Label5",                   u"Frame4", K::Label,      120,  375, 1890,  300, u"单个储存设备容量：",      kYaHei10_5,  kRightSized,        C::Default,  u""},
    ControlSpec{u"Text_CapacityNums",        u"Frame4", K::TextBox,   2040,  360, 1095,  315, u"9999.9999",               kSong10_5,   kCentred,       C::Default,  u""},
    ControlSpec{u"Label2",                   u"Frame4", K::Label,     3240,  375,  255,  300, u"TB",                      kYaHei10_5,  kRightSized,        C::Default,  u""},
    ControlSpec{u"Label6",                   u"Frame4", K::Label,      120,  840, 1050,  300, u"阵列布局：",              kYaHei10_5,  kRightSized,        C::Default,  u""},
    ControlSpec{u"Combo_Array",              u"Frame4", K::List,      1260,  840, 2175,  300, u"",                        kWindowFont, kPlain,         C::Default,  u""},
    ControlSpec{u"Label8",                   u"Frame4", K::Label,      120, 1320, 3120,  315, u"根据预计容量计算设备个数：", kYaHei12,   kSizedToText,   C::Default,  u""},
    ControlSpec{u"Text_Number",              u"Frame4", K::TextBox,   1800, 1800, 1335,  525, u"99.99",                   kYaHei18,    kOutput,        C::Default,  u"仅供参考"},
    ControlSpec{u"Label7",                   u"Frame4", K::Label,     3240, 2040,  240,  315, u"个",                      kYaHei12,    kSizedToText,   C::Default,  u""},

    ControlSpec{u"Line1",                    u"",       K::Line,         0, 4440, 11400,  15, u"",                        kWindowFont, kPlain,         C::Default,  u""},
    ControlSpec{u"Label_AllByWexmor",        u"",       K::Label,      120, 4560, 1170,  180, u"All By Wexmor",           kWindowFont, kSizedToText,   C::DarkGrey, u"软件作者"},
    ControlSpec{u"Lab_ZanZhu",               u"",       K::ClickLabel,1425, 4560,  540,  180, u"[赞助]",                  kWindowFont, kSizedToText,   C::Blue,     u"点击此处赞助本软件"},
    ControlSpec{u"Label_Time",               u"",       K::Label,     6600, 4560,  810,  180, u"加载中...",               kWindowFont, kRightSized,        C::DarkGrey, u"当前时间"},
};
// clang-format on

constexpr bool AllWholePixels() {
    return std::ranges::all_of(kControls, [](const ControlSpec& c) {
        return c.left % kTwipsPerPixel == 0 && c.top % kTwipsPerPixel == 0 &&
               c.width % kTwipsPerPixel == 0 && c.height % kTwipsPerPixel == 0;
    });
}
static_assert(AllWholePixels(), "every position lies on a whole logical pixel");

constexpr std::array<QStringView, 14> kFocusOrder = {
    u"Combo_CameraNum",
    u"Combo_DaysNum",
    u"Combo_TimesNum",
    u"Combo_FormatNum",
    u"Combo_ResolvingPowerNum",
    u"Combo_QualityNum",
    u"Combo_ActFreNum",
    u"Combo_FrameNum",
    u"Text_Result",
    u"Text_CapacityNum",
    u"Text_Days",
    u"Text_CapacityNums",
    u"Combo_Array",
    u"Text_Number",
};

} // namespace

std::span<const ControlSpec> ControlTable() {
    return kControls;
}

std::span<const QStringView> FocusOrder() {
    return kFocusOrder;
}

} // namespace sorvanta::ui
