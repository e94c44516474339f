#pragma once

#include "model/recorder_assignment.h"
#include "model/site_plan.h"
#include "report/table.h"

#include <QList>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace sorvanta::report {

// The ids of the recorder settings sheet's columns.
namespace settings_column {
inline constexpr QStringView kLocation = u"location";   // the place's name: "A栋"
inline constexpr QStringView kRecorder = u"recorder";   // "录像机2", numbered within its place
inline constexpr QStringView kChannel = u"channel";     // 1…n within the recorder
inline constexpr QStringView kGroup = u"group";         // the group's name
inline constexpr QStringView kStream = u"stream";       // 主码流 or 子码流
inline constexpr QStringView kRecording = u"recording"; // 连续, 事件 N次×S秒, 事件 N%
// The same in a sheet's columns, each figure a number: 连续 or 事件, then the share or the clips.
inline constexpr QStringView kRecordingMode = u"recordingMode";
inline constexpr QStringView kEventShare = u"eventShare";
inline constexpr QStringView kEventsPerDay = u"eventsPerDay";
inline constexpr QStringView kSecondsPerEvent = u"secondsPerEvent";
inline constexpr QStringView kQuota = u"quota"; // GiB, or 不需配额
inline constexpr QStringView kDays = u"days";   // the days the array holds
// The recorder's array, on the recorder's own row ahead of its channels.
inline constexpr QStringView kLayout = u"layout";
inline constexpr QStringView kDisks = u"disks";
inline constexpr QStringView kSpares = u"spares";
inline constexpr QStringView kUsableGib = u"usableGib";
} // namespace settings_column

// The quota cell of a recorder whose cameras all roll over alike.
inline constexpr QStringView kNoQuotaNeeded = u"不需配额";

// What an installer sets each recorder to, recorder by recorder, never merged: a row of the
// recorder with its array, then a row per channel and stream, its channels numbered from 1
// in the order of its groups, so that one group's cameras are one run of channels. A large
// site has tens of thousands of such rows: this holds only where each recorder's and each
// share's rows start, built in O(recorders + shares + groups), and makes a row's cells when
// asked, so that the window builds the rows it shows and nothing else.
class SettingsSheet {
public:
    SettingsSheet();
    // An empty sheet where the cameras do not fit.
    SettingsSheet(const model::SitePlan& site, const model::RecorderAssignment& assignment);

    static const QList<Column>& Columns();

    qsizetype RowCount() const;
    // The cells of one row, by Columns(); an empty row past the end.
    Row RowAt(qsizetype row) const;
    // Whether the row is a recorder's own, ahead of its channels.
    bool IsRecorderRow(qsizetype row) const;

    // Every row, for the exports.
    Table ToTable() const;

private:
    struct Group {
        QString name;
        QString recording;
        bool events = false;
        std::optional<int> eventShare; // an event group without clips
        std::optional<int> eventsPerDay;
        std::optional<int> secondsPerEvent;
        int askedDays = 0;
        std::optional<int> askedSubDays;
    };
    struct Recorder {
        QString location;
        QString name;
        bool hasArray = false;
        QString layout;
        std::int64_t disks = 0;
        int spares = 0;
        std::int64_t usableGib = 0;
        bool needsQuotas = false;
    };
    // A recorder's own row (share empty), or a share's channels, a row per stream each.
    struct Run {
        qsizetype firstRow = 0;
        int recorder = 0;
        std::optional<model::RecorderShare> share;
        int firstChannel = 1;
        int streams = 1;
    };
    struct Data {
        std::vector<Group> groups;
        std::vector<Recorder> recorders;
        std::vector<Run> runs; // by their first rows
        qsizetype rows = 0;
    };

    const Run* RunOf(qsizetype row) const;
    Row RecorderRow(const Recorder& recorder) const;
    Row ChannelRow(const Run& run, qsizetype offset) const;

    // Shared, so that a copy of the sheet (the window's, the report's) costs nothing.
    std::shared_ptr<const Data> data_;
};

} // namespace sorvanta::report
