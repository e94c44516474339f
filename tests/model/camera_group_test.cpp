// A group of cameras: its choices, checked against the lists, and its figures, which for a
// continuous group with the estimate are the main window's own.
#include "choice_group.h"
#include "model/model.h"
#include "test_text.h"

#include <QTest>
#include <random>

using namespace sorvanta::model;
using namespace Qt::StringLiterals;

// Registering ListId and ChoiceProblem as metatypes lets QTest::addColumn and QFETCH carry them as
// row values in checkChoice_data and setChoice_data.
Q_DECLARE_METATYPE(sorvanta::model::ListId)
Q_DECLARE_METATYPE(sorvanta::model::ChoiceProblem)

namespace {

// Goes through ChoiceGroup, which starts from DefaultGroup and sets each text in parameter-list
// order. Any text SetChoice refuses fails the running test, so every row's eight texts must be
// ones the lists take.
CameraGroup GroupOf(const QStringList& choices) {
    return ChoiceGroup(choices);
}

} // namespace

// QtTest runs each private slot as a test. A slot ending in _data feeds its rows to the slot of
// the same name, which reads them back with QFETCH.
class CameraGroupTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // These are the start-up values. eventRecording false means continuous recording, and an empty
    // measuredBitrate means the figures come from the model's estimate.
    void defaultGroupHoldsTheStartUpChoices() {
        const CameraGroup group = DefaultGroup();
        QCOMPARE(Q(ChoiceOf(group, ListId::CameraNum)), u"8"_s);
        QCOMPARE(Q(ChoiceOf(group, ListId::ResolvingPowerNum)), u"1080p (1920x1080)"_s);
        QVERIFY(!group.eventRecording);
        QVERIFY(!group.measuredBitrate);
    }

    // One continuous group with the estimate is the main window's plan of the same choices,
    // figure for figure.
    void oneGroupIsTheMainWindowsPlan_data() {
        // The eight texts go in parameter-list order: cameras, days, hours, codec, resolution,
        // quality, activity, frames. The start-up row therefore reads 8 cameras for 15 days.
        QTest::addColumn<QStringList>("choices");
        QTest::addRow("start-up") << QStringList{
            u"8"_s,  u"15"_s, u"24"_s, u"H.265"_s, u"1080p (1920x1080)"_s,
            u"中"_s, u"中"_s, u"12"_s};
        // These are the same choices as capacity_test's kLargest and kSmallest, written in this
        // file's order, where cameras come before days.
        QTest::addRow("largest") << QStringList{u"64"_s,          u"365"_s, u"24"_s, u"MJPEG"_s,
                                                u"33.2MP (8K)"_s, u"高"_s,  u"高"_s, u"30"_s};
        QTest::addRow("smallest") << QStringList{
            u"1"_s, u"1"_s, u"1"_s, u"H.265+"_s, u"CIF (352x240)"_s, u"低"_s, u"低"_s, u"1"_s};
        QTest::addRow("4MP domes") << QStringList{
            u"16"_s, u"30"_s, u"24"_s, u"H.265"_s, u"4MP (2688x1520)"_s, u"中"_s, u"中"_s, u"25"_s};
    }

    void oneGroupIsTheMainWindowsPlan() {
        // The column is indexed by ParameterIndex(id), not by loop position, so each list gets its
        // own text whatever order ParameterLists returns. Only the last call's text is kept: until
        // every list is set, ApplyListChoice returns "0", so shown ends as the required capacity.
        QFETCH(QStringList, choices);
        EstimationState state;
        std::optional<std::string> shown;
        for (const ListId id : ParameterLists()) {
            shown = ApplyListChoice(state, id, S(choices[qsizetype(ParameterIndex(id))]));
        }
        // The same state also gives the main window's bitrate, bandwidth and day-storage texts,
        // and the group's texts must match each one character for character.
        const StreamFigures stream = CalculateStreamFigures(state);

        // The group path runs choices to CameraGroup, then CalculateGroup, then FormatFigures.
        // Nothing in it touches EstimationState.
        const FigureTexts texts = FormatFigures(CalculateGroup(GroupOf(choices)));
        QCOMPARE(Q(texts.required), Q(shown));
        QCOMPARE(Q(texts.bitrate), Q(stream.bitrate));
        QCOMPARE(Q(texts.bandwidth), Q(stream.bandwidth));
        QCOMPARE(Q(texts.dayStorage), Q(stream.dayStorage));
    }

    // storage a day in GB = Mbit/s x 0.45 x hours x cameras x share; the share leaves the
    // stream as it is. Worked by hand.
    void measuredBitrateAndEvents_data() {
        QTest::addColumn<QStringList>("choices");
        // A value of 0 leaves measuredBitrate unset, so the model's estimate is used.
        QTest::addColumn<double>("measured");   // 0 for none
        QTest::addColumn<int>("share");         // 0 for continuous
        QTest::addColumn<QStringList>("texts"); // bitrate, bandwidth, GB a day, TB

        // Ten cameras kept for 30 days, recording 24 hours, with the start-up codec, resolution,
        // quality, activity and frames. A measured bitrate replaces the estimate those would give.
        // Bandwidth is bitrate times cameras: 2 x 10 = 20.00.
        const QStringList tenFor30 = {u"10"_s, u"30"_s, u"24"_s, u"H.265"_s, u"1080p (1920x1080)"_s,
                                      u"中"_s, u"中"_s, u"12"_s};
        // 2 x 0.45 x 24 x 10 = 216 GB; x 30 days = 6.48 TB.
        QTest::addRow("measured 2 Mbit/s")
            << tenFor30 << 2.0 << 0 << QStringList{u"2.00"_s, u"20.00"_s, u"216.0"_s, u"6.48"_s};
        // The share scales only storage: 216 x 0.5 = 108 GB, and 108 x 30 / 1000 = 3.24 TB.
        // Bitrate and bandwidth stay the same as in the continuous row.
        QTest::addRow("measured, events half the time")
            << tenFor30 << 2.0 << 50 << QStringList{u"2.00"_s, u"20.00"_s, u"108.0"_s, u"3.24"_s};
        // 4 x 0.45 x 12 x 2 x 0.1 = 4.32 GB; x 7 days = 0.03024 TB, shown 0.03.
        QTest::addRow("events a tenth, 12 hours")
            << QStringList{u"2"_s,  u"7"_s,  u"12"_s, u"H.265"_s, u"1080p (1920x1080)"_s,
                           u"中"_s, u"中"_s, u"12"_s}
            << 4.0 << 10 << QStringList{u"4.00"_s, u"8.00"_s, u"4.3"_s, u"0.03"_s};
        // The estimate 1.5671 Mbit/s (the start-up choices), stored a quarter of the time:
        // 135.404 GB / 4 = 33.851 GB, x 15 days = 0.508 TB.
        QTest::addRow("estimate, events a quarter")
            << QStringList{u"8"_s,  u"15"_s, u"24"_s, u"H.265"_s, u"1080p (1920x1080)"_s,
                           u"中"_s, u"中"_s, u"12"_s}
            << 0.0 << 25 << QStringList{u"1.57"_s, u"12.54"_s, u"33.9"_s, u"0.508"_s};
        // Numbers beyond the lists: 9999 cameras for 3650 days.
        QTest::addRow("beyond the lists")
            << QStringList{u"9999"_s, u"3650"_s, u"24"_s, u"H.265"_s, u"1080p (1920x1080)"_s,
                           u"中"_s,   u"中"_s,   u"12"_s}
            << 1.0 << 0 << QStringList{u"1.00"_s, u"9999.00"_s, u"107989.2"_s, u"394160.58"_s};
    }

    void measuredBitrateAndEvents() {
        QFETCH(QStringList, choices);
        QFETCH(double, measured);
        QFETCH(int, share);
        QFETCH(QStringList, texts);
        // Starting from the row's choices, only the bitrate and the event settings are changed
        // below.
        CameraGroup group = GroupOf(choices);
        if (measured > 0) {
            group.measuredBitrate = measured;
        }
        // A continuous row gets a share of 100, the whole of the time.
        group.eventRecording = share > 0;
        group.eventShare = share > 0 ? share : 100;
        // All four texts are compared as one list, so a failing row shows every figure at once.
        // For "beyond the lists": 1 x 0.45 x 24 x 9999 = 107989.2 GB, and x 3650 / 1000 =
        // 394160.58 TB.
        const FigureTexts got = FormatFigures(CalculateGroup(group));
        QCOMPARE(
            (QStringList{Q(got.bitrate), Q(got.bandwidth), Q(got.dayStorage), Q(got.required)}),
            texts);
    }

    // The recording text follows eventRecording. With events on, it shows the share as a whole
    // percentage.
    void recordingText() {
        CameraGroup group = DefaultGroup();
        QCOMPARE(Q(RecordingText(group)), u"连续"_s);
        group.eventRecording = true;
        group.eventShare = 30;
        QCOMPARE(Q(RecordingText(group)), u"事件 30%"_s);
    }

    // A second stream, and events counted as clips, worked by hand: main GB a day = Mbit/s x
    // 10.8 x hours / 24 x share, the sub-stream's for all the hours; each kept its own days.
    void twoStreamsAndClips_data() {
        // Each row sets cameras, hours and the measured main bitrate. The days are fixed at 30 in
        // the test slot itself.
        QTest::addColumn<int>("cameras");
        QTest::addColumn<int>("hours");
        QTest::addColumn<double>("main"); // measured Mbit/s
        // A clip count of 0 keeps recording continuous. Any other count turns on events made of
        // that many clips of the given seconds.
        QTest::addColumn<int>("events");  // 0: continuous
        QTest::addColumn<int>("seconds");
        // A sub value of 0 leaves the group without a sub-stream, and subDays is then unused.
        QTest::addColumn<double>("sub"); // measured Mbit/s; 0 for none
        QTest::addColumn<int>("subDays");
        QTest::addColumn<QString>("recording");
        QTest::addColumn<QStringList>("texts"); // bandwidth, GB a day, TB

        // 10 x (4 + 1) = 50 Mbit/s; 10 x (43.2 + 10.8) = 540 GB; 12,960 + 9,720 GB = 22.68 TB.
        QTest::addRow("sub-stream kept longer")
            << 10 << 24 << 4.0 << 0 << 0 << 1.0 << 90 << u"连续"_s
            << QStringList{u"50.00"_s, u"540.0"_s, u"22.68"_s};
        // 48 x 30 s of 86,400 s: 1.667%; 20 x 2 x 10.8 / 60 = 7.2 GB; x 30 = 0.216 TB.
        QTest::addRow("48 clips of 30 s")
            << 20 << 24 << 2.0 << 48 << 30 << 0.0 << 0 << u"事件 48次×30秒 = 1.7%"_s
            << QStringList{u"40.00"_s, u"7.2"_s, u"0.216"_s};
        // 100 clips of 10 minutes fill more than 12 hours: the whole of the hours, no more.
        // 2 x 0.45 x 12 x 5 = 54 GB; x 30 = 1.62 TB.
        QTest::addRow("clips longer than the hours")
            << 5 << 12 << 2.0 << 100 << 600 << 0.0 << 0 << u"事件 100次×600秒 = 100.0%"_s
            << QStringList{u"10.00"_s, u"54.0"_s, u"1.62"_s};
        // Clips and a sub-stream: 7.2 GB + 20 x 0.5 x 10.8 = 108 GB; 0.216 + 108 x 90 / 1000.
        QTest::addRow("clips and a sub-stream")
            << 20 << 24 << 2.0 << 48 << 30 << 0.5 << 90 << u"事件 48次×30秒 = 1.7%"_s
            << QStringList{u"50.00"_s, u"115.2"_s, u"9.936"_s};
    }

    void twoStreamsAndClips() {
        QFETCH(int, cameras);
        QFETCH(int, hours);
        QFETCH(double, main);
        QFETCH(int, events);
        QFETCH(int, seconds);
        QFETCH(double, sub);
        QFETCH(int, subDays);
        QFETCH(QString, recording);
        QFETCH(QStringList, texts);
        // Starting from DefaultGroup, only the fields below change. Codec, resolution and the
        // other choices keep their start-up values and are overridden by the measured bitrates.
        CameraGroup group = DefaultGroup();
        group.cameras = cameras;
        group.hours = hours;
        group.days = 30;
        group.measuredBitrate = main;
        // Clip time is taken as a share of the recording hours, capped at the whole. In the
        // 12-hour row, 100 x 600 s = 60,000 s is more than 43,200 s, so the share is 100%.
        if (events > 0) {
            group.eventRecording = true;
            group.eventShare = 1; // the clips, not the percentage, decide
            group.eventsPerDay = events;
            group.secondsPerEvent = seconds;
        }
        if (sub > 0) {
            // The sub-stream is created with its own defaults and then given a measured bitrate
            // and its own retention days. Its storage counts all 24 hours, not the clip share.
            group.subStream = SubStream{};
            group.subStream->measuredBitrate = sub;
            group.subStream->days = subDays;
        }
        const GroupFigures figures = CalculateGroup(group, true); // each stream its own days
        const FigureTexts got = FormatFigures(figures);
        // The recording text for clips shows the count, the seconds and the share. 48 x 30 s =
        // 1,440 s of 86,400 s gives 1.7%.
        QCOMPARE(Q(RecordingText(group)), recording);
        QCOMPARE((QStringList{Q(got.bandwidth), Q(got.dayStorage), Q(got.required)}), texts);
        // The bitrates in the figures are the measured values as given, not scaled by the clip
        // share.
        QCOMPARE(figures.bitrate, main);
        QCOMPARE(figures.subBitrate, sub);
    }

    // An estimated sub-stream is the model's own estimate of its resolution and frames with
    // the group's codec, quality and scene activity, added as a measured one would be.
    void estimatedSubStreamIsTheModelsEstimate() {
        // This is the same group as the "clips and a sub-stream" row, except that the sub-stream
        // has no measured bitrate and is kept 60 days.
        CameraGroup group = DefaultGroup();
        group.cameras = 20;
        group.hours = 24;
        group.days = 30;
        group.measuredBitrate = 2.0;
        group.eventRecording = true;
        group.eventsPerDay = 48;
        group.secondsPerEvent = 30;
        group.subStream = SubStream{};
        group.subStream->days = 60;
        // A new SubStream defaults to D1 at 6 frames. The expected estimate below depends on those
        // defaults.
        QCOMPARE(Q(group.subStream->resolution.Text()), u"D1 (704x480)"_s);
        QCOMPARE(Q(group.subStream->frames.Text()), u"6"_s);

        // alone changes only resolution and frames from DefaultGroup. Codec, quality and activity
        // are therefore the same as group's, and its bitrate is what the sub-stream should be
        // estimated at.
        CameraGroup alone = DefaultGroup();
        alone.resolution = *ListEntry<ListId::ResolvingPowerNum>::Of("D1 (704x480)");
        alone.frames = *ListEntry<ListId::FrameNum>::Of("6");
        const double estimate = CalculateGroup(alone).bitrate;
        // The D1, 6-frame estimate is expected to stay below 1 Mbit/s.
        QVERIFY(estimate > 0 && estimate < 1);

        const GroupFigures figures = CalculateGroup(group, true); // each stream its own days
        QCOMPARE(figures.subBitrate, estimate);
        // Bandwidth is per-camera main plus sub bitrate, times 20 cameras. Clips do not lower it.
        QVERIFY(qFuzzyCompare(figures.bandwidth, 20 * (2 + estimate)));
        // Sub-stream storage covers all 24 hours: 0.45 x 24 = 10.8. The main stream's 7.2 GB is
        // the clip-scaled figure from the 48-clip row.
        const double subDay = estimate * 10.8 * 20;
        QVERIFY(qFuzzyCompare(figures.dayStorageGb, 7.2 + subDay));
        // Each stream's day storage is multiplied by its own days (30 for main, 60 for sub) and
        // divided by 1000 to give TB, shown to three decimals.
        QCOMPARE(Q(FormatFigures(figures).required),
                 Q(PatternTextDouble((7.2 * 30 + subDay * 60) / 1000, 3, ".")));
        QCOMPARE(Q(SubStreamText(group, figures)), u"D1 (704x480) 6帧 "_s +
                                                       Q(PatternTextDouble(estimate, 2, ".")) +
                                                       u" Mbit/s 存60天"_s);
    }

    // Random groups: a sub-stream never lowers what a group needs or sends, and clips never
    // record more than the whole of the hours.
    void subStreamsAndClipsNeverTakeAway() {
        // The fixed seed gives every run the same 2000 rounds. Each QVERIFY2 message is the round
        // number, so a failure can be found again.
        std::mt19937 random(20261214);
        // Picks one text from the list with equal chance. The list must not be empty, or
        // texts.size() - 1 wraps.
        const auto pick = [&random](ListId list) {
            const auto& texts = GetOptionList(list).texts;
            return texts[std::uniform_int_distribution<std::size_t>(0, texts.size() - 1)(random)];
        };
        const auto between = [&random](int least, int most) {
            return std::uniform_int_distribution<int>(least, most)(random);
        };
        for (int round = 0; round < 2000; ++round) {
            CameraGroup group = DefaultGroup();
            for (const ListId list : ParameterLists()) {
                SetChoice(group, list, pick(list));
            }
            group.days = between(1, 3650);
            // A measured bitrate of 0.01 to 20.00 Mbit/s is set about one round in three. The
            // other rounds use the estimate.
            if (between(0, 2) == 0) {
                group.measuredBitrate = between(1, 2000) / 100.0;
            }
            group.eventRecording = between(0, 1) == 1;
            group.eventShare = between(kEventShareLeast, kEventShareMost);
            const GroupFigures before = CalculateGroup(group);

            // withSub is the same group plus a sub-stream with a random resolution, frames and
            // days. About half the time it also gets a measured bitrate of 0.01 to 2.00.
            CameraGroup withSub = group;
            withSub.subStream = SubStream{};
            withSub.subStream->resolution =
                *ListEntry<ListId::ResolvingPowerNum>::Of(pick(ListId::ResolvingPowerNum));
            withSub.subStream->frames = *ListEntry<ListId::FrameNum>::Of(pick(ListId::FrameNum));
            withSub.subStream->days = between(1, 3650);
            if (between(0, 1) == 1) {
                withSub.subStream->measuredBitrate = between(1, 200) / 100.0;
            }
            const GroupFigures after = CalculateGroup(withSub);
            QVERIFY2(after.requiredTb >= before.requiredTb, qPrintable(QString::number(round)));
            QVERIFY2(after.bandwidth >= before.bandwidth, qPrintable(QString::number(round)));
            QVERIFY2(after.dayStorageGb >= before.dayStorageGb, qPrintable(QString::number(round)));

            // clips turns on events with a random clip count and length. continuous is measured at
            // exactly group's main bitrate, so the only difference between them is the recording.
            CameraGroup clips = group;
            clips.eventRecording = true;
            clips.eventsPerDay = between(kEventsPerDayLeast, kEventsPerDayMost);
            clips.secondsPerEvent = between(kSecondsPerEventLeast, kSecondsPerEventMost);
            CameraGroup continuous = group;
            continuous.eventRecording = false;
            continuous.measuredBitrate = CalculateGroup(group).bitrate;
            // The main share must stay a fraction of the hours, between 0 and 1 inclusive.
            QVERIFY(MainShare(clips) >= 0 && MainShare(clips) <= 1);
            // The relative 1e-12 allowance covers floating-point rounding between the two
            // calculations.
            QVERIFY2(CalculateGroup(clips).dayStorageGb <=
                         CalculateGroup(continuous).dayStorageGb * (1 + 1e-12),
                     qPrintable(QString::number(round)));
        }
    }

    void checkChoice_data() {
        QTest::addColumn<ListId>("list");
        QTest::addColumn<QString>("text");
        QTest::addColumn<ChoiceProblem>("problem");
        // Cameras take whole numbers from 1 to 9999, days up to 3650 and hours up to 24. Numbers
        // just past either end are OutOfRange.
        QTest::addRow("cameras 1") << ListId::CameraNum << u"1"_s << ChoiceProblem::None;
        QTest::addRow("cameras 9999") << ListId::CameraNum << u"9999"_s << ChoiceProblem::None;
        QTest::addRow("cameras 0") << ListId::CameraNum << u"0"_s << ChoiceProblem::OutOfRange;
        QTest::addRow("cameras 10000")
            << ListId::CameraNum << u"10000"_s << ChoiceProblem::OutOfRange;
        // A fraction, a minus sign and an empty text all count as NotWhole rather than out of
        // range.
        QTest::addRow("cameras 1.5") << ListId::CameraNum << u"1.5"_s << ChoiceProblem::NotWhole;
        QTest::addRow("cameras -3") << ListId::CameraNum << u"-3"_s << ChoiceProblem::NotWhole;
        QTest::addRow("cameras empty") << ListId::CameraNum << QString() << ChoiceProblem::NotWhole;
        // A leading zero is refused even when the value is in range, as in 0016 or 00.
        QTest::addRow("cameras 0016")
            << ListId::CameraNum << u"0016"_s << ChoiceProblem::LeadingZero;
        QTest::addRow("days 00") << ListId::DaysNum << u"00"_s << ChoiceProblem::LeadingZero;
        // A count too large to read is NotWhole, not OutOfRange.
        QTest::addRow("cameras huge")
            << ListId::CameraNum << u"99999999999999999999"_s << ChoiceProblem::NotWhole;
        QTest::addRow("days 3650") << ListId::DaysNum << u"3650"_s << ChoiceProblem::None;
        QTest::addRow("days 3651") << ListId::DaysNum << u"3651"_s << ChoiceProblem::OutOfRange;
        QTest::addRow("hours 24") << ListId::TimesNum << u"24"_s << ChoiceProblem::None;
        QTest::addRow("hours 25") << ListId::TimesNum << u"25"_s << ChoiceProblem::OutOfRange;
        QTest::addRow("codec") << ListId::FormatNum << u"H.265+"_s << ChoiceProblem::None;
        // List-backed choices must match an entry exactly, letter case included. Frames 13 is
        // refused although it is a whole number.
        QTest::addRow("codec, other case")
            << ListId::FormatNum << u"h.265"_s << ChoiceProblem::NotInList;
        QTest::addRow("resolution 9K")
            << ListId::ResolvingPowerNum << u"9K"_s << ChoiceProblem::NotInList;
        QTest::addRow("quality") << ListId::QualityNum << u"低"_s << ChoiceProblem::None;
        QTest::addRow("frames 25") << ListId::FrameNum << u"25"_s << ChoiceProblem::None;
        QTest::addRow("frames 13") << ListId::FrameNum << u"13"_s << ChoiceProblem::NotInList;
    }

    void checkChoice() {
        QFETCH(ListId, list);
        QFETCH(QString, text);
        QFETCH(ChoiceProblem, problem);
        // The checked text is the same text SetChoice would take. setChoice below expects the same
        // problem for each refused row.
        QCOMPARE(CheckChoice(list, S(text)), problem);
    }

    // A text the list takes becomes the choice and reads back as written, the other choices
    // untouched; a text it refuses leaves the whole group as it was.
    void setChoice_data() {
        QTest::addColumn<ListId>("list");
        QTest::addColumn<QString>("text");
        QTest::addColumn<ChoiceProblem>("problem");
        QTest::addRow("37 cameras") << ListId::CameraNum << u"37"_s << ChoiceProblem::None;
        QTest::addRow("3650 days") << ListId::DaysNum << u"3650"_s << ChoiceProblem::None;
        QTest::addRow("1 hour") << ListId::TimesNum << u"1"_s << ChoiceProblem::None;
        QTest::addRow("codec") << ListId::FormatNum << u"MJPEG"_s << ChoiceProblem::None;
        QTest::addRow("resolution")
            << ListId::ResolvingPowerNum << u"CIF (352x240)"_s << ChoiceProblem::None;
        QTest::addRow("quality") << ListId::QualityNum << u"高"_s << ChoiceProblem::None;
        QTest::addRow("activity") << ListId::ActFreNum << u"低"_s << ChoiceProblem::None;
        QTest::addRow("frames") << ListId::FrameNum << u"30"_s << ChoiceProblem::None;
        QTest::addRow("cameras 0016")
            << ListId::CameraNum << u"0016"_s << ChoiceProblem::LeadingZero;
        QTest::addRow("days 3651") << ListId::DaysNum << u"3651"_s << ChoiceProblem::OutOfRange;
        QTest::addRow("hours 1.5") << ListId::TimesNum << u"1.5"_s << ChoiceProblem::NotWhole;
        QTest::addRow("codec in lower case")
            << ListId::FormatNum << u"h.265"_s << ChoiceProblem::NotInList;
        QTest::addRow("frames 13") << ListId::FrameNum << u"13"_s << ChoiceProblem::NotInList;
        QTest::addRow("quality empty")
            << ListId::QualityNum << QString() << ChoiceProblem::NotInList;
    }

    void setChoice() {
        QFETCH(ListId, list);
        QFETCH(QString, text);
        QFETCH(ChoiceProblem, problem);
        // before is a fresh default group, so a refused SetChoice can be checked against it field
        // for field.
        const CameraGroup before = DefaultGroup();
        CameraGroup group = before;
        QCOMPARE(SetChoice(group, list, S(text)), problem);
        if (problem != ChoiceProblem::None) {
            // A refused text must leave the whole group equal to before, not just the chosen list.
            QVERIFY(group == before);
            return;
        }
        // Every accepted row sets a value different from the default. A row that repeats a default
        // value would fail here.
        QVERIFY(group != before);
        for (const ListId other : ParameterLists()) {
            // The chosen list reads back as written, and every other list reads back as the
            // default.
            QCOMPARE(Q(ChoiceOf(group, other)), other == list ? text : Q(ChoiceOf(before, other)));
        }
    }

    // A count is a number, not a text: the group's figures count the cameras and days set.
    void countsAreNumbers() {
        CameraGroup group = DefaultGroup();
        // SetChoice on the count lists writes the integer fields cameras and days, and the figures
        // take cameras from that field.
        QCOMPARE(SetChoice(group, ListId::CameraNum, "37"), ChoiceProblem::None);
        QCOMPARE(SetChoice(group, ListId::DaysNum, "400"), ChoiceProblem::None);
        QCOMPARE(group.cameras, 37);
        QCOMPARE(group.days, 400);
        QCOMPARE(CalculateGroup(group).cameras, 37);
        // Writing the field directly is seen by ChoiceOf, so the count's text is made from the
        // number.
        group.cameras = 9999;
        QCOMPARE(Q(ChoiceOf(group, ListId::CameraNum)), u"9999"_s);
    }

    void characterCount_data() {
        QTest::addColumn<QByteArray>("text");
        // A count of -1 stands for the empty optional that CharacterCount returns for text that is
        // not valid UTF-8.
        QTest::addColumn<int>("count"); // -1 for not UTF-8
        QTest::addRow("ASCII") << QByteArray("PTZ 1") << 5;
        // Counts are in characters, not bytes. Each character here is three UTF-8 bytes, and the
        // four-byte sequence in the next row counts as one.
        QTest::addRow("Chinese") << QByteArray("大门球机") << 4;
        QTest::addRow("astral") << QByteArray("\xF0\x9F\x98\x80") << 1;
        // The first row is a three-byte lead cut after two bytes. The second is a continuation
        // byte with no lead. Both are refused rather than counted.
        QTest::addRow("cut short") << QByteArray("\xE5\xA4") << -1;
        QTest::addRow("stray continuation") << QByteArray("\x80") << -1;
    }

    void characterCount() {
        QFETCH(QByteArray, text);
        QFETCH(int, count);
        const auto got = CharacterCount(std::string_view(text.constData(), size_t(text.size())));
        QCOMPARE(got ? int(*got) : -1, count);
    }
};

// QTEST_GUILESS_MAIN gives the tests a main that needs no GUI application. The moc include is
// needed because Q_OBJECT is declared in this .cpp.
QTEST_GUILESS_MAIN(CameraGroupTest)
#include "camera_group_test.moc"
