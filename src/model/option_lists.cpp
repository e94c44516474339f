/*
 * Defines the option lists of the estimation form, one per ListId, in a table built once on first
 * use and looked up by the enum's value. Each list holds its texts, the rule ApplyListChoice
 * follows for a choice, and the EstimationState member that choice writes. Factor lists also hold
 * the rows that map a text to a factor, while the numeric lists' texts come from Range and Concat.
 * ParameterLists and ParameterIndex cover the eight lists other than the layout list.
 */
#include "model/option_lists.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace sorvanta::model {
namespace {

std::vector<std::string> Range(int first, int last, int step) {
    std::vector<std::string> texts;
    // A negative step counts down, as the hours list does from 24 to 1.
    for (int n = first; step > 0 ? n <= last : n >= last; n += step) {
        texts.push_back(std::to_string(n));
    }
    return texts;
}

std::vector<std::string> Concat(std::vector<std::string> head, std::vector<std::string> tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

// Factor tables are written in lookup order; three of them are shown in the reverse order.
std::vector<std::string> TextsOf(const std::vector<FactorRow>& rows, bool reversed) {
    std::vector<std::string> texts;
    for (const auto& row : rows) {
        texts.emplace_back(row.text);
    }
    // Factor lookup compares texts, so reversing the shown order leaves the factor of each text
    // unchanged.
    if (reversed) {
        std::reverse(texts.begin(), texts.end());
    }
    return texts;
}

// H.265+ has factor 1, so the other codecs' factors are multiples of it.
const std::vector<FactorRow> kCodecFactors = {
    {"MJPEG", 11.2212f},
    {"H.264", 1.62212f},
    {"H.265", 1.10138f},
    {"H.265+", 1.0f},
};

// Each text is both what the list shows and what a choice must match exactly to get its factor.
const std::vector<FactorRow> kResolutionFactors = {
    {"CIF (352x240)", 0.0217f},    {"HD1 (704x240)", 0.0435f},     {"D1 (704x480)", 0.087f},
    {"960H (960x480)", 0.118582f}, {"720p (1280x720)", 0.237164f}, {"960p (1280x960)", 0.31622f},
    {"1.3MP(1280x1024)", 0.3373f}, {"2MP (1600x1200)", 0.4941f},   {"1080p (1920x1080)", 0.5336f},
    {"2K (2048x1080)", 0.569173f}, {"3MP (2048x1536)", 0.8095f},   {"4MP (2688x1520)", 1.0515f},
    {"5MP (2592x1944)", 1.2967f},  {"6MP (3072x2048)", 1.6191f},   {"8MP (4K)", 2.1346f},
    {"12MP (4000x3072)", 3.1623f}, {"33.2MP (8K)", 8.5382f},
};

// The middle row has factor 1, here and in the activity table.
const std::vector<FactorRow> kQualityFactors = {
    {"低", 0.74654377f},
    {"中", 1.0f},
    {"高", 1.7742f},
};

const std::vector<FactorRow> kActivityFactors = {
    {"低", 0.967742f},
    {"中", 1.0f},
    {"高", 1.0553f},
};

const std::vector<OptionList>& AllLists() {
    // Entries must stay in ListId order, since GetOptionList indexes this vector by the enum's
    // value. The layout list writes no member, hence its nullptr, and its rule makes
    // ApplyListChoice store nothing.
    static const std::vector<OptionList> lists = {
        {ListId::CameraNum,
         Concat(Range(1, 16, 1), {"24", "32", "48", "64"}),
         7,
         ListRule::Numeric,
         &EstimationState::CameraNum,
         {},
         "cameras",
         "摄像头数量",
         "数量",
         1,
         9999},
        {ListId::DaysNum,
         Range(1, 365, 1),
         14,
         ListRule::Numeric,
         &EstimationState::DaysNum,
         {},
         "days",
         "存储天数",
         "存储天数",
         1,
         3650},
        {ListId::TimesNum,
         Range(24, 1, -1),
         0,
         ListRule::Numeric,
         &EstimationState::TimesNum,
         {},
         "hours",
         "每天录像时间",
         "每天录像(小时)",
         1,
         24},
        {ListId::FormatNum, TextsOf(kCodecFactors, false), 2, ListRule::Factor,
         &EstimationState::FormatNum, kCodecFactors, "codec", "视频压缩格式", "压缩格式"},
        {ListId::ResolvingPowerNum, TextsOf(kResolutionFactors, true), 8, ListRule::Factor,
         &EstimationState::ResolvingPowerNum, kResolutionFactors, "resolution", "分辨率", "分辨率"},
        {ListId::QualityNum, TextsOf(kQualityFactors, true), 1, ListRule::Factor,
         &EstimationState::QualityNum, kQualityFactors, "quality", "视频质量", "视频质量"},
        {ListId::ActFreNum, TextsOf(kActivityFactors, true), 1, ListRule::Factor,
         &EstimationState::ActFreNum, kActivityFactors, "activity", "场景活动频率", "场景活动"},
        {ListId::FrameNum,
         Concat(Range(1, 12, 1), {"18", "24", "25", "30"}),
         11,
         ListRule::Numeric,
         &EstimationState::FrameNum,
         {},
         "frames",
         "每秒帧数",
         "帧数"},
        {ListId::Array,
         {"跨区卷(JBOD)", "条带集(RAID 0)", "镜像(RAID 1)", "带区集与奇偶校验(RAID5)",
          "条带集的镜像(RAID10)", "带区集与双重奇偶校验(RAID6)"},
         0,
         ListRule::Layout,
         nullptr,
         {},
         "layout",
         "阵列布局",
         "阵列布局"},
    };
    return lists;
}

// The eight parameter lists, in the order ParameterIndex numbers them; ListId::Array is not among
// them.
constexpr std::array<ListId, kParameterCount> kParameterLists = {
    ListId::CameraNum,         ListId::DaysNum,    ListId::TimesNum,  ListId::FormatNum,
    ListId::ResolvingPowerNum, ListId::QualityNum, ListId::ActFreNum, ListId::FrameNum,
};

} // namespace

std::span<const OptionList> OptionLists() {
    return AllLists();
}

const OptionList& GetOptionList(ListId id) {
    // The table is kept in the order of ListId; at() refuses a value outside the enum.
    return AllLists().at(static_cast<std::size_t>(id));
}

std::span<const ListId> ParameterLists() {
    return kParameterLists;
}

std::size_t ParameterIndex(ListId id) {
    const auto* at = std::find(kParameterLists.begin(), kParameterLists.end(), id);
    // Any other ListId, such as ListId::Array, throws std::out_of_range.
    if (at == kParameterLists.end()) {
        throw std::out_of_range("not a parameter list");
    }
    // The result is the index in kParameterLists, so ListId::TimesNum gives 2.
    return std::size_t(at - kParameterLists.begin());
}

} // namespace sorvanta::model
