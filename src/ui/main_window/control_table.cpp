/*
 * Holds the main window's layout as one constexpr table of control rows in twips, plus the Tab
 * order by control name, and hands both to the builder as spans. Compile-time checks run over the
 * same table. They require every coordinate to fall on a whole pixel, names to be unique, and
 * every parent to be a group box listed earlier. They also require each slot to match the type the
 * builder makes for its row's kind, each option list and each handler control to appear exactly
 * once, and every focus-order name to exist. A row that breaks any of these stops the build
 * instead of failing at start-up.
 */
#include "ui/main_window/control_table.h"

#include "ui/main_window/window_texts.h"

#include <algorithm>
#include <array>

namespace sorvanta::ui {
namespace {

using K = ControlKind;
using C = TextColour;
using L = model::ListId;
using W = MainWindowControls;

// Sized to its caption and keeping its right edge, so a caption such as the camera label still
// ends at 1620 twips, 60 twips (4 pixels) before its list at 1680.
constexpr unsigned kRightSized = kRightAligned | kSizedToText;
// Result boxes: centred, read-only (so the builder makes them FigureBoxes) and painted in the
// button colour.
constexpr unsigned kOutput = kCentred | kReadOnly | kButtonFace;

// clang-format off
constexpr std::array kControls = {
    //           name                        parent     kind          left   top  width height text                       font         look            colour       tool tip  slot
    ControlSpec{u"Frame1",                   u"",       K::Frame,      120,  120, 3615, 4215, u"参数选择",                kWindowFont, kPlain,         C::Default,  u"", {}},
    ControlSpec{u"Frame2",                   u"",       K::Frame,     3840,  120, 3615, 4215, u"计算结果",                kWindowFont, kPlain,         C::Default,  u"", {}},
    ControlSpec{u"Frame3",                   u"",       K::Frame,     7560,  120, 3615, 1575, u"已知储存设备容量计算储存时间", kWindowFont, kPlain,      C::Default,  u"", {}},
    ControlSpec{u"Frame4",                   u"",       K::Frame,     7560, 1800, 3615, 2535, u"阵列布局",                kWindowFont, kPlain,         C::Default,  u"", {}},

    ControlSpec{u"Label_CameraNum",          u"Frame1", K::Label,      360,  360, 1260,  300, u"摄像头数量：",            kYaHei10_5,  kRightSized,        C::Default,  u"", {}},
    ControlSpec{u"Combo_CameraNum",          u"Frame1", K::List,      1680,  360, 1455,  300, u"",                        kWindowFont, kPlain,         C::Default,  u"", L::CameraNum},
    ControlSpec{u"Label9",                   u"Frame1", K::Label,     3240,  360,  210,  300, u"个",                      kYaHei10_5,  kSizedToText,   C::Default,  u"", {}},
    ControlSpec{u"Label_DaysNum",            u"Frame1", K::Label,      570,  840, 1050,  300, u"存储天数：",              kYaHei10_5,  kRightSized,        C::Default,  u"", {}},
    ControlSpec{u"Combo_DaysNum",            u"Frame1", K::List,      1680,  840, 1455,  300, u"",                        kWindowFont, kPlain,         C::Default,  u"", L::DaysNum},
    ControlSpec{u"Label10",                  u"Frame1", K::Label,     3240,  840,  210,  300, u"天",                      kYaHei10_5,  kSizedToText,   C::Default,  u"", {}},
    ControlSpec{u"Label_TimesNum",           u"Frame1", K::Label,      150, 1320, 1470,  300, u"每天录像时间：",          kYaHei10_5,  kRightSized,        C::Default,  u"", {}},
    ControlSpec{u"Combo_TimesNum",           u"Frame1", K::List,      1680, 1320, 1215,  300, u"",                        kWindowFont, kPlain,         C::Default,  u"", L::TimesNum},
    ControlSpec{u"Label11",                  u"Frame1", K::Label,     3000, 1320,  420,  300, u"小时",                    kYaHei10_5,  kSizedToText,   C::Default,  u"", {}},
    ControlSpec{u"Label_FormatNum",          u"Frame1", K::Label,      150, 1800, 1470,  300, u"视频压缩格式：",          kYaHei10_5,  kRightSized,        C::Default,  texts::kFormatTip, {}},
    ControlSpec{u"Combo_FormatNum",          u"Frame1", K::List,      1680, 1800, 1695,  300, u"",                        kWindowFont, kPlain,         C::Default,  texts::kFormatTip, L::FormatNum},
    ControlSpec{u"Label_ResolvingPowerNum",  u"Frame1", K::Label,      780, 2280,  840,  300, u"分辨率：",                kYaHei10_5,  kRightSized,        C::Default,  u"", {}},
    ControlSpec{u"Combo_ResolvingPowerNum",  u"Frame1", K::List,      1680, 2280, 1695,  300, u"",                        kWindowFont, kPlain,         C::Default,  u"", L::ResolvingPowerNum},
    ControlSpec{u"Label_QualityNum",         u"Frame1", K::Label,      570, 2760, 1050,  300, u"视频质量：",              kYaHei10_5,  kRightSized,        C::Default,  texts::kQualityTip, {}},
    ControlSpec{u"Combo_QualityNum",         u"Frame1", K::List,      1680, 2760, 1695,  300, u"",                        kWindowFont, kPlain,         C::Default,  texts::kQualityTip, L::QualityNum},
    ControlSpec{u"Label_ActFreNum",          u"Frame1", K::Label,      150, 3240, 1470,  300, u"场景活动频率：",          kYaHei10_5,  kRightSized,        C::Default,  texts::kActivityTip, {}},
    ControlSpec{u"Combo_ActFreNum",          u"Frame1", K::List,      1680, 3240, 1695,  300, u"",                        kWindowFont, kPlain,         C::Default,  texts::kActivityTip, L::ActFreNum},
    ControlSpec{u"Label_FrameNum",           u"Frame1", K::Label,      570, 3720, 1050,  300, u"每秒帧数：",              kYaHei10_5,  kRightSized,        C::Default,  u"", {}},
    ControlSpec{u"Combo_FrameNum",           u"Frame1", K::List,      1680, 3720, 1215,  300, u"",                        kWindowFont, kPlain,         C::Default,  u"", L::FrameNum},
    ControlSpec{u"Label12",                  u"Frame1", K::Label,     3000, 3720,  360,  300, u"FPS",                     kYaHei10_5,  kSizedToText,   C::Default,  u"", {}},

    ControlSpec{u"Label_Result",             u"Frame2", K::Label,      120,  300, 2160,  315, u"储存设备预计容量：",      kYaHei12,    kSizedToText,   C::Default,  u"", {}},
    ControlSpec{u"Label_More",               u"Frame2", K::ClickLabel,3120,  240,  330,  315, texts::kMoreNarrow,         kSong15_75,  kSizedToText,   C::Default,  texts::kMoreNarrowTip, &W::labelMore},
    ControlSpec{u"Text_Result",              u"Frame2", K::TextBox,    120,  720, 2775,  975, u"999.999",                 kYaHei36,    kOutput,        C::Blue,     u"", &W::textResult},
    ControlSpec{u"Label_ResultTB",           u"Frame2", K::Label,     2940, 1200,  525,  570, u"TB",                      kYaHei21_75, kSizedToText,   C::Default,  u"", {}},
    ControlSpec{u"Label_About",              u"Frame2", K::Label,      120, 1800, 3375,  975, texts::kUnitsNote,          kWindowFont, kPlain,         C::Default,  u"", {}},
    ControlSpec{u"Label_About2",             u"Frame2", K::Label,      120, 2760, 3375, 1335, texts::kDisclaimer,         kWindowFont, kPlain,         C::Default,  u"", {}},

    ControlSpec{u"Label_CapacityNum",        u"Frame3", K::Label,      240,  360, 1470,  300, u"储存设备容量：",          kYaHei10_5,  kRightSized,        C::Default,  u"", {}},
    ControlSpec{u"Text_CapacityNum",         u"Frame3", K::TextBox,   1800,  345, 1335,  315, u"99999.99999",             kSong10_5,   kCentred,       C::Default,  u"", &W::textCapacityNum},
    ControlSpec{u"Label3",                   u"Frame3", K::Label,     3240,  360,  255,  300, u"TB",                      kYaHei10_5,  kRightSized,        C::Default,  u"", {}},
    ControlSpec{u"LabelLabel_Days",          u"Frame3", K::Label,      120,  960, 1680,  315, u"预计存储天数：",          kYaHei12,    kSizedToText,   C::Default,  u"", {}},
    ControlSpec{u"Text_Days",                u"Frame3", K::TextBox,   1800,  840, 1335,  525, u"99.99",                   kYaHei18,    kOutput,        C::Default,  u"", &W::textDays},
    ControlSpec{u"Label4",                   u"Frame3", K::Label,     3240,  960,  240,  315, u"天",                      kYaHei12,    kSizedToText,   C::Default,  u"", {}},

    ControlSpec{u"Label5",                   u"Frame4", K::Label,      120,  375, 1890,  300, u"单个储存设备容量：",      kYaHei10_5,  kRightSized,        C::Default,  u"", {}},
    ControlSpec{u"Text_CapacityNums",        u"Frame4", K::TextBox,   2040,  360, 1095,  315, u"9999.9999",               kSong10_5,   kCentred,       C::Default,  u"", &W::textCapacityNums},
    ControlSpec{u"Label2",                   u"Frame4", K::Label,     3240,  375,  255,  300, u"TB",                      kYaHei10_5,  kRightSized,        C::Default,  u"", {}},
    ControlSpec{u"Label6",                   u"Frame4", K::Label,      120,  840, 1050,  300, u"阵列布局：",              kYaHei10_5,  kRightSized,        C::Default,  u"", {}},
    ControlSpec{u"Combo_Array",              u"Frame4", K::List,      1260,  840, 2175,  300, u"",                        kWindowFont, kPlain,         C::Default,  u"", L::Array},
    ControlSpec{u"Label8",                   u"Frame4", K::Label,      120, 1320, 3120,  315, u"根据预计容量计算设备个数：", kYaHei12,   kSizedToText,   C::Default,  u"", {}},
    ControlSpec{u"Text_Number",              u"Frame4", K::TextBox,   1800, 1800, 1335,  525, u"99.99",                   kYaHei18,    kOutput,        C::Default,  u"仅供参考", &W::textNumber},
    ControlSpec{u"Label7",                   u"Frame4", K::Label,     3240, 2040,  240,  315, u"个",                      kYaHei12,    kSizedToText,   C::Default,  u"", {}},

    ControlSpec{u"Line1",                    u"",       K::Line,         0, 4440, 11400,  15, u"",                        kWindowFont, kPlain,         C::Default,  u"", {}},
    ControlSpec{u"Label_AllByWexmor",        u"",       K::Label,      120, 4560, 1170,  180, u"All By Wexmor",           kWindowFont, kSizedToText,   C::DarkGrey, u"软件作者", {}},
    ControlSpec{u"Lab_ZanZhu",               u"",       K::ClickLabel,1425, 4560,  540,  180, u"[赞助]",                  kWindowFont, kSizedToText,   C::Blue,     u"点击此处赞助本软件", &W::labZanZhu},
    ControlSpec{u"Lab_FangAn",               u"",       K::ClickLabel,2085, 4560,  540,  180, u"[方案]",                  kWindowFont, kSizedToText,   C::Blue,     u"码流、带宽与阵列方案", &W::labFangAn},
    ControlSpec{u"Label_Time",               u"",       K::Label,     6600, 4560,  810,  180, u"加载中...",               kWindowFont, kRightSized,        C::DarkGrey, u"当前时间", &W::labelTime},
};
// clang-format on

constexpr bool AllWholePixels() {
    // Px truncates, so a value that is not a multiple of 15 would lose part of a pixel; each of
    // the four values must divide exactly, as 3615 = 241 × 15 does.
    return std::ranges::all_of(kControls, [](const ControlSpec& c) {
        return c.left % kTwipsPerPixel == 0 && c.top % kTwipsPerPixel == 0 &&
               c.width % kTwipsPerPixel == 0 && c.height % kTwipsPerPixel == 0;
    });
}
// Checked while compiling, so a row off the pixel grid fails the build.
static_assert(AllWholePixels(), "every position lies on a whole logical pixel");

// The builder meets each name in the table once, a group box before what it holds, and the
// window's handlers find each of their controls filled in; these hold before it ever runs.
constexpr bool Same(QStringView a, QStringView b) {
    // Compares character by character so that it can run in constant expressions; strings of
    // different lengths differ at once.
    if (a.size() != b.size()) {
        return false;
    }
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (a[i] != b[i]) {
            return false;
        }
    }
    return true;
}

// A linear search that returns the first row with the name, or −1 when none has it.
constexpr int Position(QStringView name) {
    for (std::size_t i = 0; i < kControls.size(); ++i) {
        if (Same(kControls[i].name, name)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

constexpr bool NamesAndParentsHold() {
    for (std::size_t i = 0; i < kControls.size(); ++i) {
        const ControlSpec& row = kControls[i];
        // Because Position returns the first match, a repeated name is caught: rows 3 and 9 both
        // named X give 3 for row 9.
        if (Position(row.name) != static_cast<int>(i)) {
            return false; // a name used twice
        }
        if (!row.parent.isEmpty()) {
            const int parent = Position(row.parent);
            // The parent must exist, stand earlier than the row, and be a Frame, which is what the
            // builder's name lookup and QGroupBox parenting need.
            if (parent < 0 || parent >= static_cast<int>(i) ||
                kControls[static_cast<std::size_t>(parent)].kind != ControlKind::Frame) {
                return false;
            }
        }
    }
    return true;
}
static_assert(NamesAndParentsHold(), "unique names; each group box before what it holds");

// A slot's type is the type the builder makes for the row's kind.
constexpr bool SlotFitsKind(const ControlSpec& row) {
    // The kind decides which slot types are allowed. These are the same types the builder passes
    // to Keep, or a ListId for lists.
    switch (row.kind) {
    case ControlKind::List:
        // A list must carry the id of the option list it shows.
        return std::holds_alternative<model::ListId>(row.slot);
    case ControlKind::TextBox:
        // A text box is either stored as a QLineEdit member or left unstored.
        return std::holds_alternative<QLineEdit * W::*>(row.slot) ||
               std::holds_alternative<std::monostate>(row.slot);
    case ControlKind::ClickLabel:
        // A clickable label must be stored, and only in a ClickableLabel member.
        return std::holds_alternative<ClickableLabel * W::*>(row.slot);
    case ControlKind::Label:
        // A plain label may be stored in a QLabel member or left unstored.
        return std::holds_alternative<QLabel * W::*>(row.slot) ||
               std::holds_alternative<std::monostate>(row.slot);
    case ControlKind::Frame:
    case ControlKind::Line:
        break;
    }
    // Frames, lines and any unlisted kind take no slot.
    return std::holds_alternative<std::monostate>(row.slot);
}
static_assert(std::ranges::all_of(kControls, SlotFitsKind), "each slot fits its control's kind");

// Counts rows whose slot holds exactly this alternative with this exact value; two member pointers
// of one type compare equal only when they name the same member.
template <typename Slot> constexpr int Uses(Slot slot) {
    return static_cast<int>(std::ranges::count_if(kControls, [slot](const ControlSpec& row) {
        return std::holds_alternative<Slot>(row.slot) && std::get<Slot>(row.slot) == slot;
    }));
}

constexpr bool EveryListOnce() {
    // Ids are taken as 0 to kListCount − 1 in turn, and each must be shown by exactly one row.
    for (std::size_t id = 0; id < model::kListCount; ++id) {
        // Zero uses would leave that entry of the builder's list array unfilled; two would have
        // the later list overwrite the earlier one.
        if (Uses(static_cast<model::ListId>(id)) != 1) {
            return false;
        }
    }
    return true;
}
static_assert(EveryListOnce(), "each option list is shown by exactly one control");
// All nine members the handlers use must each be named by exactly one row, so the builder fills
// every one and none is replaced.
static_assert(Uses(&W::textResult) == 1 && Uses(&W::textCapacityNum) == 1 &&
                  Uses(&W::textDays) == 1 && Uses(&W::textCapacityNums) == 1 &&
                  Uses(&W::textNumber) == 1 && Uses(&W::labelMore) == 1 &&
                  Uses(&W::labZanZhu) == 1 && Uses(&W::labFangAn) == 1 && Uses(&W::labelTime) == 1,
              "every control the handlers use is filled in exactly once");

// The designed order, with the three link labels where they stand on screen: ">>" after the
// result it widens the window beside, the bottom row's links last.
constexpr std::array<QStringView, 17> kFocusOrder = {
    u"Combo_CameraNum",
    u"Combo_DaysNum",
    u"Combo_TimesNum",
    u"Combo_FormatNum",
    u"Combo_ResolvingPowerNum",
    u"Combo_QualityNum",
    u"Combo_ActFreNum",
    u"Combo_FrameNum",
    u"Text_Result",
    u"Label_More",
    u"Text_CapacityNum",
    u"Text_Days",
    u"Text_CapacityNums",
    u"Combo_Array",
    u"Text_Number",
    u"Lab_ZanZhu",
    u"Lab_FangAn",
};

constexpr bool FocusOrderNamesControls() {
    // Only existence is checked: each name must match a row, so the builder's lookup by name finds
    // a widget.
    return std::ranges::all_of(kFocusOrder, [](QStringView name) { return Position(name) >= 0; });
}
static_assert(FocusOrderNamesControls(), "the focus order names controls of the table");

} // namespace

// The spans view constexpr arrays with static storage, so they stay valid for the whole program.
std::span<const ControlSpec> ControlTable() {
    return kControls;
}

// Seventeen names: the eight parameter lists, the result box and the ">>" label, the four boxes
// and the layout list of the right-hand frames, and the two bottom links.
std::span<const QStringView> FocusOrder() {
    return kFocusOrder;
}

} // namespace sorvanta::ui
