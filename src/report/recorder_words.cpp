/*
 * Words what a recorder holds and why a count came out as it did, for the recorders' table, the
 * order list and its notes. The days and quota texts walk a recorder's shares and compare each
 * with the days its group asked for in the assignment's groups. Group and place indices out of
 * range give empty text rather than failing. The problem, limit and shortage texts read the
 * assignment's problem, its binding or exceeded limit, and its group days.
 */
#include "report/recorder_words.h"

#include "model/array_capacity.h"
#include "model/disk_count.h"
#include "model/number_text.h"
#include "report/field_name.h"
#include "report/model_text.h"

#include <QStringList>
#include <algorithm>

namespace sorvanta::report {
namespace {

using namespace Qt::StringLiterals;

constexpr QStringView kQuotaWords = u"按通道设置录像配额(GiB/路)";

// "30天", or with the sub-stream kept for its own days "30天/子码流90天"; streams that roll over
// together are kept alike and read as one figure.
QString StreamDays(int days, std::optional<int> subDays) {
    const QString text = u"%1天"_s.arg(days);
    // Days of 30 with sub-stream days of 90 read 30天/子码流90天; with no sub-stream days the text is
    // 30天.
    return subDays ? text + u"/子码流%1天"_s.arg(*subDays) : text;
}

// "半球 30天" or "门卫 69天 不足", "半球 30天/子码流90天"; the days alone for a group without a
// name.
QString NamedDays(const QString& name, const QString& days, bool isShort) {
    // A short figure is followed by the 不足 mark, after a space.
    const QString text = days + (isShort ? u" 不足"_s : QString());
    return name.isEmpty() ? text : name + u' ' + text;
}

// Whether a share's cameras are kept fewer days than asked, of either stream.
bool ShareIsShort(const model::RecorderShare& share, std::span<const model::GroupDays> groups) {
    // A share without days, or of a group past the list, never reads short.
    if (!share.days || std::size_t(share.group) >= groups.size()) {
        return false;
    }
    const model::GroupDays& asked = groups[std::size_t(share.group)];
    // The sub-stream counts only where both its days and its asked days are set.
    return *share.days < asked.askedDays ||
           (share.subDays && asked.askedSubDays && *share.subDays < *asked.askedSubDays);
}

} // namespace

std::optional<int> LeastDays(const model::AssignedRecorder& recorder) {
    std::optional<int> least;
    for (const model::RecorderShare& share : recorder.shares) {
        if (share.days) {
            // Shares without days are passed over, so a recorder with none gives nullopt.
            least = least ? std::min(*least, *share.days) : *share.days;
        }
    }
    return least;
}

model::BindingLimit LimitOf(const model::RecorderAssignment& assignment) {
    // Over a limit, the exceeded one is named; otherwise it is the one that bound the count.
    return assignment.problem == model::AssignmentProblem::OverLimit ? assignment.over
                                                                     : assignment.binding;
}

QString ProblemText(const model::SitePlan& site, const model::RecorderAssignment& assignment) {
    switch (assignment.problem) {
    case model::AssignmentProblem::CountBelowPlaces:
        // With no count set, the text shows 0.
        return u"%1台录像机不够：按位置至少需%2台"_s.arg(site.fields.recorderCount.value_or(0))
            .arg(assignment.lowerBound);
    case model::AssignmentProblem::DisksOverBays:
        return u"每台硬盘数超过录像机的盘位"_s;
    case model::AssignmentProblem::DisksTooFewForLayout:
        return u"每台硬盘数（除去热备盘）不够组成所选阵列"_s;
    case model::AssignmentProblem::SparesFillBays: {
        const int bays = site.fields.recorder.bays.value_or(0);
        const int spares = site.fields.recorder.hotSpares;
        // With 8 bays and 2 spares, the second message reads 6 left; 8 or more spares take the
        // first message.
        if (spares >= bays) {
            return u"热备盘数不少于盘位（热备盘%1块，盘位%2个），请减少热备盘"_s.arg(spares).arg(
                bays);
        }
        return u"盘位（%1个）除去热备盘（%2块）只剩%3个，不够组成所选阵列（至少%4块），请减少热备盘"_s
            .arg(bays)
            .arg(spares)
            .arg(bays - spares)
            .arg(model::LeastArrayDisks(site.fields.layoutIndex));
    }
    case model::AssignmentProblem::ArrayTooLarge:
        return u"方案过大，单台录像机所需硬盘超过%1块，无法计算"_s.arg(
            qint64(model::kMostCountedDisks));
    case model::AssignmentProblem::TooManyRecorders:
        return u"%1台以内无法满足（受限于%2）"_s.arg(model::kMostRecorders)
            .arg(LimitName(LimitOf(assignment)));
    default:
        break;
    }
    // Problems not handled above fall here: a fixed count names the limit it exceeds; otherwise
    // the text names the most recorders tried.
    if (site.fields.recorderCount) {
        return u"%1台录像机无法满足：超出%2"_s.arg(*site.fields.recorderCount)
            .arg(LimitName(LimitOf(assignment)));
    }
    return u"%1台以内无法满足（受限于%2）"_s.arg(model::kMostRecorders)
        .arg(LimitName(LimitOf(assignment)));
}

QString LimitsText(const model::SitePlan& site, std::string_view separator) {
    QStringList parts;
    const model::RecorderLimits& limits = site.fields.recorder;
    // Each limit is written only where it is set; with none set, the text says all are unlimited.
    if (limits.channels) {
        parts << u"%1路"_s.arg(*limits.channels);
    }
    if (limits.bandwidth) {
        parts << u"接入带宽%1 Mbit/s"_s.arg(
            FromModel(model::PlainTextDouble(*limits.bandwidth, separator)));
    }
    if (limits.bays) {
        parts << u"%1盘位"_s.arg(*limits.bays);
    }
    return parts.isEmpty() ? u"路数、带宽和盘位不限"_s : parts.join(u"，"_s);
}

QString GroupName(const model::SitePlan& site, int group) {
    return group >= 0 && std::size_t(group) < site.groups.size()
               ? FromModel(site.groups[std::size_t(group)].name)
               : QString();
}

QString DaysText(const model::SitePlan& site, const model::AssignedRecorder& recorder,
                 std::span<const model::GroupDays> groups, bool* isShort) {
    QStringList parts;
    std::optional<QString> same;
    bool differ = false;
    *isShort = false;
    for (const model::RecorderShare& share : recorder.shares) {
        if (!share.days) {
            continue;
        }
        const bool short_ = ShareIsShort(share, groups);
        const QString days = StreamDays(*share.days, share.subDays);
        *isShort = *isShort || short_;
        // Comparing each text with the one before finds any difference: 30天 and 30天 give 30天
        // alone, while 30天 and 90天 give every named part.
        differ = differ || (same && *same != days);
        same = days;
        parts << NamedDays(GroupName(site, share.group), days, short_);
    }
    // A recorder with no share that has days gives a dash.
    if (parts.isEmpty()) {
        return Dash();
    }
    // A short share also forces the named parts, so that the 不足 mark shows.
    return differ || *isShort ? parts.join(u"，"_s) : *same;
}

QString QuotaText(const model::SitePlan& site, const model::AssignedRecorder& recorder) {
    // Empty unless the recorder needs quotas; even then it is empty where no share has a quota.
    if (!recorder.needsQuotas) {
        return {};
    }
    QStringList parts;
    for (const model::RecorderShare& share : recorder.shares) {
        if (!share.quotaGib) {
            continue;
        }
        QString figure = QString::number(*share.quotaGib);
        if (share.subQuotaGib) {
            // The sub-stream quota follows the main one after a slash.
            figure += u"/子码流%1"_s.arg(*share.subQuotaGib);
        }
        const QString name = GroupName(site, share.group);
        parts << (name.isEmpty() ? figure : name + u' ' + figure);
    }
    return parts.isEmpty() ? QString() : kQuotaWords.toString() + u'：' + parts.join(u"，"_s);
}

bool HasPlaces(const model::RecorderAssignment& assignment) {
    // Several places, or a single one given a location, count as places; one unnamed place does
    // not.
    return assignment.places.size() > 1 ||
           std::any_of(assignment.places.begin(), assignment.places.end(),
                       [](const model::AssignedPlace& place) { return !place.location.empty(); });
}

QString PlaceName(const model::RecorderAssignment& assignment, int place) {
    if (place < 0 || std::size_t(place) >= assignment.places.size()) {
        return {};
    }
    const std::string& location = assignment.places[std::size_t(place)].location;
    // An empty location reads as 未填位置, so a place in range always has a name.
    return location.empty() ? u"未填位置"_s : FromModel(location);
}

QString ShortageText(const model::SitePlan& site, const model::RecorderAssignment& assignment) {
    QStringList parts;
    for (std::size_t group = 0; group < assignment.groups.size(); ++group) {
        const model::GroupDays& days = assignment.groups[group];
        // Main-stream and sub-stream shortfalls are listed separately, each naming its group.
        if (days.days && *days.days < days.askedDays) {
            parts << u"%1 可存%2天，要求%3天"_s.arg(GroupName(site, int(group)))
                         .arg(*days.days)
                         .arg(days.askedDays);
        }
        if (days.subDays && days.askedSubDays && *days.subDays < *days.askedSubDays) {
            parts << u"%1 子码流可存%2天，要求%3天"_s.arg(GroupName(site, int(group)))
                         .arg(*days.subDays)
                         .arg(*days.askedSubDays);
        }
    }
    // Empty when no group falls short, which leaves the top of the order list without a shortage
    // line.
    return parts.isEmpty() ? QString() : u"现有硬件不足："_s + parts.join(u"；"_s);
}

QString LimitName(model::BindingLimit limit) {
    // A limit's words are those of the plan's field that sets it.
    switch (limit) {
    case model::BindingLimit::Channels:
        return FieldName(model::PlanFieldId::Channels);
    case model::BindingLimit::Bandwidth:
        return FieldName(model::PlanFieldId::Bandwidth);
    case model::BindingLimit::Bays:
        return FieldName(model::PlanFieldId::Bays);
    // None, or any value outside the listed cases, gives an empty name.
    case model::BindingLimit::None:
        break;
    }
    return QString();
}

QString RecorderPlace(const model::RecorderAssignment& assignment, int place) {
    // Empty when the assignment has no places, so a single unnamed site shows no place.
    return HasPlaces(assignment) ? PlaceName(assignment, place) : QString();
}

} // namespace sorvanta::report
