/*
 * Builds the installer's settings sheet, one recorder at a time, and makes each row's cells only
 * when asked. The constructor walks the assignment once. It keeps each group's recording words and
 * asked days and each recorder's array. It also keeps a list of runs ordered by first row: each
 * recorder's own row, then one run per share with cameras, each knowing its first row, its first
 * channel and whether it has one or two streams. RowAt finds a row's run by binary search and
 * builds its cells, and ToTable asks every row in turn.
 */
#include "report/settings_sheet.h"

#include "model/recorder_rows.h"
#include "report/group_columns.h"
#include "report/model_text.h"
#include "report/recorder_tables.h"

#include <algorithm>
#include <iterator>

namespace sorvanta::report {
namespace {

using namespace Qt::StringLiterals;

// Where the streams of a channel roll over together, its one quota holds both: the
// sub-stream's row says so rather than count the quota twice.
constexpr QStringView kInMainQuota = u"含于主码流配额";

// The recording as a recorder's schedule is set: "连续", "事件 150次×30秒" or "事件 20%".
QString RecordingWords(const model::CameraGroup& group) {
    // A group without event recording shows as continuous, whatever its event fields hold.
    if (!group.eventRecording) {
        return csv::kContinuous.toString();
    }
    // Clips per day and seconds per clip win over the share wherever the model counts the group's
    // events.
    if (model::CountsEvents(group)) {
        return u"事件 %1次×%2秒"_s.arg(*group.eventsPerDay).arg(*group.secondsPerEvent);
    }
    // The share is clamped to the model's bounds, so a stored value outside them shows as the
    // nearest bound; the constructor clamps the same way, so the words and the figure agree.
    return u"事件 %1%"_s.arg(
        std::clamp(group.eventShare, model::kEventShareLeast, model::kEventShareMost));
}

Cell DaysCell(const std::optional<int>& days, const std::optional<int>& asked) {
    // A missing figure shows as the no-figure cell and is never marked short.
    if (!days) {
        return Cell::NoFigure();
    }
    Cell cell = Cell::Whole(*days, u"天"_s);
    // Short only below an asked figure: 69 held of 90 asked is short, while 69 with nothing asked
    // is not.
    cell.isShort = asked && *days < *asked;
    return cell;
}

// A figure where the group has one, else nothing.
Cell WholeOr(const std::optional<int>& value) {
    return value ? Cell::Whole(*value) : Cell::Blank();
}

// A missing quota shows as the no-figure cell rather than a blank.
Cell GibCell(const std::optional<std::int64_t>& gib) {
    return gib ? Cell::Whole(*gib) : Cell::NoFigure();
}

} // namespace

// The default sheet still holds data, so RowCount is zero and RowAt returns empty rows without a
// null pointer.
SettingsSheet::SettingsSheet() : data_(std::make_shared<Data>()) {}

SettingsSheet::SettingsSheet(const model::SitePlan& site,
                             const model::RecorderAssignment& assignment) {
    auto data = std::make_shared<Data>();
    // Where the cameras do not fit, the data stays empty: no groups, no recorders, zero rows.
    if (assignment.fits) {
        data->groups.reserve(site.groups.size());
        for (std::size_t i = 0; i < site.groups.size(); ++i) {
            const model::CameraGroup& group = site.groups[i];
            Group words;
            words.name = FromModel(group.name);
            words.recording = RecordingWords(group);
            words.events = group.eventRecording;
            // Clip figures are kept only for groups that count events, and the share only for
            // event groups that do not, so a continuous group leaves all three sheet cells blank.
            if (model::CountsEvents(group)) {
                words.eventsPerDay = group.eventsPerDay;
                words.secondsPerEvent = group.secondsPerEvent;
            } else if (group.eventRecording) {
                words.eventShare =
                    std::clamp(group.eventShare, model::kEventShareLeast, model::kEventShareMost);
            }
            // The assignment may list fewer groups than the plan; a group beyond them keeps
            // askedDays 0 and no asked sub-days.
            if (i < assignment.groups.size()) {
                words.askedDays = assignment.groups[i].askedDays;
                words.askedSubDays = assignment.groups[i].askedSubDays;
            }
            data->groups.push_back(std::move(words));
        }
        // An array shows only when the plan has a disk size and the recorder has array disks;
        // otherwise its four array cells show no figure.
        const bool hasDisks = site.fields.diskTb > 0;
        // Every recorder shows the same layout name, taken from the plan's chosen layout index.
        const QString layout = FromModel(model::LayoutName(site.fields.layoutIndex));
        for (std::size_t r = 0; r < assignment.recorders.size(); ++r) {
            const model::AssignedRecorder& recorder = assignment.recorders[r];
            // The recorder is labelled alone, count 1, by its number within its place.
            const model::RecorderRow one{
                .first = int(r), .count = 1, .number = recorder.numberInPlace};
            data->recorders.push_back({
                .location = RecorderPlace(assignment, recorder.place),
                .name = FromModel(model::RecorderLabel(one)),
                .hasArray = hasDisks && recorder.arrayDisks > 0,
                .layout = layout,
                .disks = recorder.arrayDisks,
                .spares = recorder.hotSpares,
                .usableGib = recorder.usableGib,
                .needsQuotas = recorder.needsQuotas,
            });
            // The recorder's own row is a run without a share, one row long.
            Run own;
            own.firstRow = data->rows;
            own.recorder = int(r);
            data->runs.push_back(own);
            ++data->rows;
            // The model lists a recorder's shares in the groups' order; kept so here whatever
            // order they come in, so that a group's cameras are one run of channels.
            std::vector<const model::RecorderShare*> shares;
            shares.reserve(recorder.shares.size());
            for (const model::RecorderShare& share : recorder.shares) {
                shares.push_back(&share);
            }
            // Stable, so shares of one group keep their order among themselves.
            std::stable_sort(shares.begin(), shares.end(),
                             [](const auto* a, const auto* b) { return a->group < b->group; });
            // Channels count cameras, not rows: a camera with a sub-stream takes two rows but only
            // one channel.
            int channel = 1;
            for (const model::RecorderShare* share : shares) {
                // A share without cameras takes no rows and no channels.
                if (share->cameras <= 0) {
                    continue;
                }
                // A group index outside the plan counts as having no sub-stream rather than
                // reading past the groups.
                const bool sub = share->group >= 0 &&
                                 std::size_t(share->group) < site.groups.size() &&
                                 site.groups[std::size_t(share->group)].subStream.has_value();
                Run run;
                run.firstRow = data->rows;
                run.recorder = int(r);
                run.share = *share;
                run.firstChannel = channel;
                run.streams = sub ? 2 : 1;
                data->runs.push_back(run);
                // For example, 3 cameras with a sub-stream starting at channel 1 take 6 rows, main
                // and sub alternating per camera, and the next share starts at channel 4.
                data->rows += qsizetype(share->cameras) * run.streams;
                channel += share->cameras;
            }
        }
    }
    data_ = std::move(data);
}

// Built once. The window's single recording column holds the combined words, while the four sheet
// columns split the mode and its figures for spreadsheets.
const QList<Column>& SettingsSheet::Columns() {
    namespace s = settings_column;
    // clang-format off
    static const QList<Column> kColumns = {
        {s::kLocation.toString(), u"位置"_s},
        {s::kRecorder.toString(), u"录像机"_s},
        {s::kChannel.toString(), u"通道"_s},
        {s::kGroup.toString(), u"分组"_s},
        {s::kStream.toString(), u"码流"_s},
        {s::kRecording.toString(), u"录像方式"_s, kWindow},
        {s::kRecordingMode.toString(), csv::kRecording.toString(), kSheets},
        {s::kEventShare.toString(), csv::kEventShare.toString(), kSheets},
        {s::kEventsPerDay.toString(), csv::kEventsPerDay.toString(), kSheets},
        {s::kSecondsPerEvent.toString(), csv::kSecondsPerEvent.toString(), kSheets},
        {s::kQuota.toString(), u"配额(GiB)"_s},
        {s::kDays.toString(), u"保存天数"_s},
        {s::kLayout.toString(), u"阵列"_s},
        {s::kDisks.toString(), u"硬盘(块)"_s},
        {s::kSpares.toString(), u"热备盘(块)"_s},
        {s::kUsableGib.toString(), u"可用容量(GiB)"_s},
    };
    // clang-format on
    return kColumns;
}

qsizetype SettingsSheet::RowCount() const {
    return data_->rows;
}

const SettingsSheet::Run* SettingsSheet::RunOf(qsizetype row) const {
    // A row outside the sheet has no run.
    if (row < 0 || row >= data_->rows) {
        return nullptr;
    }
    // upper_bound finds the first run starting after the row, and the run before it holds the row.
    // Row 0 lies in the first run, which starts at row 0, so prev never steps before the
    // beginning.
    const auto after =
        std::upper_bound(data_->runs.begin(), data_->runs.end(), row,
                         [](qsizetype at, const Run& run) { return at < run.firstRow; });
    return &*std::prev(after);
}

bool SettingsSheet::IsRecorderRow(qsizetype row) const {
    const Run* run = RunOf(row);
    return run != nullptr && !run->share;
}

Row SettingsSheet::RowAt(qsizetype row) const {
    const Run* run = RunOf(row);
    if (run == nullptr) {
        return {};
    }
    const Recorder& recorder = data_->recorders[std::size_t(run->recorder)];
    // The offset is the row's distance into its run, which ChannelRow splits into camera and
    // stream.
    return run->share ? ChannelRow(*run, row - run->firstRow) : RecorderRow(recorder);
}

Row SettingsSheet::RecorderRow(const Recorder& recorder) const {
    // A recorder's row fills only its place, its name and its array; the channel columns stay
    // blank.
    const bool array = recorder.hasArray;
    return {{
        Cell::Text(recorder.location),
        Cell::Text(recorder.name),
        Cell::Blank(),
        Cell::Blank(),
        Cell::Blank(),
        Cell::Blank(),
        Cell::Blank(),
        Cell::Blank(),
        Cell::Blank(),
        Cell::Blank(),
        Cell::Blank(),
        Cell::Blank(),
        array ? Cell::Text(recorder.layout) : Cell::NoFigure(),
        array ? Cell::Whole(recorder.disks) : Cell::NoFigure(),
        array ? Cell::Whole(recorder.spares) : Cell::NoFigure(),
        array ? Cell::Whole(recorder.usableGib) : Cell::NoFigure(),
    }};
}

Row SettingsSheet::ChannelRow(const Run& run, qsizetype offset) const {
    const Recorder& recorder = data_->recorders[std::size_t(run.recorder)];
    const model::RecorderShare& share = *run.share;
    // A share whose group lies outside the sheet's groups falls back to an empty group: blank name
    // and recording, and no event figures.
    static const Group kNoGroup;
    const Group& group = share.group >= 0 && std::size_t(share.group) < data_->groups.size()
                             ? data_->groups[std::size_t(share.group)]
                             : kNoGroup;
    // Rows of a run alternate main and sub for each camera; with one stream every offset is main.
    // For example, offset 5 with two streams is channel firstChannel + 2, sub-stream.
    const bool sub = offset % run.streams == 1;
    // Quotas show only where the recorder needs them; otherwise every channel says no quota is
    // needed.
    Cell quota = Cell::Text(kNoQuotaNeeded.toString());
    if (recorder.needsQuotas) {
        quota = GibCell(sub ? share.subQuotaGib : share.quotaGib);
        // A sub-stream without a quota of its own, where the main stream has one, is covered by
        // the main quota; where neither has one, the no-figure cell stays.
        if (sub && !share.subQuotaGib && share.quotaGib) {
            quota = Cell::Text(kInMainQuota.toString());
        }
    }
    return {{
        Cell::Text(recorder.location),
        Cell::Text(recorder.name),
        Cell::Whole(run.firstChannel + offset / run.streams),
        Cell::Text(group.name),
        Cell::Text(sub ? u"子码流"_s : u"主码流"_s),
        // The sub-stream records the whole of its group's hours, whatever the main stream's mode.
        Cell::Text(sub ? csv::kContinuous.toString() : group.recording),
        Cell::Text(!sub && group.events ? csv::kEvents.toString() : csv::kContinuous.toString()),
        WholeOr(sub ? std::nullopt : group.eventShare),
        WholeOr(sub ? std::nullopt : group.eventsPerDay),
        WholeOr(sub ? std::nullopt : group.secondsPerEvent),
        quota,
        sub ? DaysCell(share.subDays, group.askedSubDays)
            : DaysCell(share.days, std::optional<int>(group.askedDays)),
        Cell::Blank(),
        Cell::Blank(),
        Cell::Blank(),
        Cell::Blank(),
    }};
}

Table SettingsSheet::ToTable() const {
    Table table;
    table.columns = Columns();
    table.rows.reserve(RowCount());
    // Builds every row up front, unlike the window, which asks RowAt for the rows it shows.
    for (qsizetype row = 0; row < RowCount(); ++row) {
        table.rows << RowAt(row);
    }
    return table;
}

} // namespace sorvanta::report
