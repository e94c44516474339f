// The groups' columns for event clips and sub-streams: where the window shows the sub-stream,
// what an inline edit of the recording mode leaves, and the days both streams are kept.
#include "model/bitrate_decimals.h"
#include "model/model.h"
#include "report/group_columns.h"

#include <QTest>
#include <algorithm>

// Checks the report's per-group columns against the model: where the sub-stream summary sits and
// that it cannot be edited, that each shown bitrate multiplied by the camera count gives the shown
// bandwidth, what an inline edit of the recording mode leaves in a group, and how the days held
// read in the window and in the CSV. Each check builds groups with model::DefaultGroup and
// SetChoice, computes figures with CalculateGroup, and then reads cells through GroupColumns or
// through a Table of GroupRow rows. The metatype declaration lets data-driven rows carry whole
// CameraGroup values through QTest::addColumn and QFETCH.
Q_DECLARE_METATYPE(sorvanta::model::CameraGroup)

using namespace sorvanta;
using namespace Qt::StringLiterals;

namespace {

// Looks up a column by its kind in report::GroupColumns(); if no column has that kind, the test is
// marked failed with qFail.
const report::GroupColumn& ColumnOf(report::GroupColumnKind kind) {
    const auto columns = report::GroupColumns();
    const auto at = std::find_if(columns.begin(), columns.end(),
                                 [kind](const report::GroupColumn& c) { return c.kind == kind; });
    if (at == columns.end()) {
        QTest::qFail("no such column", __FILE__, __LINE__);
        return columns.front();
    }
    return *at;
}

// Gives a group both a typed share (20%) and clip counts (48 clips of 30 s). The clips are what
// RecordingText reports, so a test can see whether an edit drops them.
model::CameraGroup WithClips() {
    model::CameraGroup group = model::DefaultGroup();
    group.eventRecording = true;
    group.eventShare = 20;
    group.eventsPerDay = 48;
    group.secondsPerEvent = 30;
    return group;
}

} // namespace

// Each private slot is a test case; a slot ending in _data supplies the rows that QFETCH reads in
// the slot of the same name.
class GroupColumnsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The sub-stream's summary follows the main stream's bitrate, and the window only shows it.
    void subStreamFollowsTheBitrate() {
        const QStringList headings = report::GroupHeadings();
        const qsizetype bitrate = headings.indexOf(u"每路码流(Mbit/s)"_s);
        QVERIFY(bitrate >= 0);
        // The sub-stream heading must come directly after the per-camera bitrate heading.
        QCOMPARE(headings.value(bitrate + 1), u"子码流"_s);
        const report::GroupColumn& column = ColumnOf(report::GroupColumnKind::SubStream);
        QCOMPARE(column.heading, u"子码流"_s);
        // An empty edit function means the window shows this cell but cannot edit it in place.
        QVERIFY(!column.edits.edit);
        model::CameraGroup group = model::DefaultGroup();
        group.subStream = model::SubStream();
        group.subStream->measuredBitrate = 1;
        group.subStream->days = 90;
        // A measured 1 Mbit/s kept for 90 days reads "实测 1.00 Mbit/s 存90天"; the cell gets no days
        // held and 0 shared decimals.
        const model::GroupFigures figures = model::CalculateGroup(group);
        QCOMPARE(column.cells({group, figures, std::nullopt, 0}).value(0).text,
                 u"实测 1.00 Mbit/s 存90天"_s);
    }

    // The cameras times the bitrate a document shows give the bandwidth it shows, in the
    // window's texts and the CSV's numbers alike: the factory's 4MP domes, 48 × 6.4339 =
    // 308.83, where 6.43 would give 308.64.
    void bandwidthIsCamerasTimesShownBitrate_data() {
        QTest::addColumn<model::CameraGroup>("group");
        model::CameraGroup domes = model::DefaultGroup();
        for (const auto& [list, text] : {std::pair{model::ListId::CameraNum, "48"},
                                         {model::ListId::ResolvingPowerNum, "4MP (2688x1520)"},
                                         {model::ListId::FrameNum, "25"},
                                         {model::ListId::DaysNum, "30"}}) {
            // Each list text must be accepted as it stands; a renamed option would fail here
            // rather than quietly keep the default.
            QCOMPARE(model::SetChoice(domes, list, text), model::ChoiceProblem::None);
        }
        QTest::addRow("factory 4MP domes") << domes;
        model::CameraGroup withSub = domes;
        withSub.subStream = model::SubStream();
        QTest::addRow("with a sub-stream") << withSub;
        model::CameraGroup events = domes;
        events.eventRecording = true;
        events.eventShare = 30;
        QTest::addRow("on events") << events;
    }
    void bandwidthIsCamerasTimesShownBitrate() {
        QFETCH(model::CameraGroup, group);
        const model::GroupFigures figures = model::CalculateGroup(group);
        const report::Table table{report::GroupTableColumns(),
                                  {report::GroupRow({group, figures, std::nullopt, 0})}};
        namespace id = report::group_column;
        const double sub = report::PlainText(table.At(0, id::kSubBitrate)).toDouble();
        // Both the window's text (with "." as the decimal point) and the CSV's plain figure must
        // multiply out to the same bandwidth.
        for (const QString& bitrate : {report::ShownText(table.At(0, id::kBitrate), "."),
                                       report::PlainText(table.At(0, id::kBitrateFigure))}) {
            // With 48 cameras at 6.4339 the product is 308.83, which matches; a bitrate cut to
            // 6.43 would give 308.64 and fail the exact text comparison.
            const double product = group.cameras * (bitrate.toDouble() + sub);
            QCOMPARE(QString::number(product, 'f', 2),
                     report::PlainText(table.At(0, id::kBandwidth)));
        }
    }

    // One bitrate reads alike in every row of a table, and each row's cameras times it still
    // give its bandwidth: the 48 domes need more decimals than the 8 beside them.
    void oneBitrateReadsAlikeInEveryRow() {
        model::CameraGroup many = model::DefaultGroup();
        for (const auto& [list, text] : {std::pair{model::ListId::CameraNum, "48"},
                                         {model::ListId::ResolvingPowerNum, "4MP (2688x1520)"},
                                         {model::ListId::FrameNum, "25"},
                                         {model::ListId::DaysNum, "30"}}) {
            QCOMPARE(model::SetChoice(many, list, text), model::ChoiceProblem::None);
        }
        model::CameraGroup few = many;
        QCOMPARE(model::SetChoice(few, model::ListId::CameraNum, "8"), model::ChoiceProblem::None);
        const std::vector<model::CameraGroup> groups = {many, few};
        const std::vector<model::GroupFigures> figures = {model::CalculateGroup(many),
                                                          model::CalculateGroup(few)};
        // This premise check makes sure the two groups would choose different decimals on their
        // own; otherwise sharing them would prove nothing.
        QVERIFY(model::BitrateDecimals(many, figures[0]) !=
                model::BitrateDecimals(few, figures[1]));
        // The one count of decimals chosen for all rows is passed to every GroupRow, so both rows
        // show the bitrate with the same digits.
        const int decimals = model::SharedBitrateDecimals(groups, figures);
        report::Table table{report::GroupTableColumns(), {}};
        for (std::size_t i = 0; i < groups.size(); ++i) {
            table.rows << report::GroupRow({groups[i], figures[i], std::nullopt, decimals});
        }
        namespace id = report::group_column;
        const QString shown = report::ShownText(table.At(0, id::kBitrate), ".");
        QCOMPARE(report::ShownText(table.At(1, id::kBitrate), "."), shown);
        for (qsizetype row = 0; row < table.rows.size(); ++row) {
            // Each row's cameras are multiplied by the single shown bitrate, so the 8-camera row
            // must also agree at the 48-camera row's precision.
            const double product = groups[std::size_t(row)].cameras * shown.toDouble();
            QCOMPARE(QString::number(product, 'f', 2),
                     report::PlainText(table.At(row, id::kBandwidth)));
        }
    }

    // A share typed in the window is what counts: the clips that would stand in its place go.
    void typedShareClearsTheClips_data() {
        QTest::addColumn<int>("share");
        QTest::addColumn<QString>("recording");
        QTest::addRow("events") << 20 << u"事件 20%"_s;
        QTest::addRow("another share") << 35 << u"事件 35%"_s;
        QTest::addRow("continuous") << 0 << u"连续"_s;
    }

    void typedShareClearsTheClips() {
        QFETCH(int, share);
        QFETCH(QString, recording);
        model::CameraGroup group = WithClips();
        // 48 clips × 30 s = 1440 s of the 86400 s in a day, about 1.7%, so the clips override the
        // typed 20%.
        QCOMPARE(QString::fromStdString(model::RecordingText(group)), u"事件 48次×30秒 = 1.7%"_s);
        const report::GroupColumn& column = ColumnOf(report::GroupColumnKind::Recording);
        // On success the edit returns no message; it changes the group in place, and both clip
        // fields must then be empty.
        QCOMPARE(column.edits.edit(share, group), std::optional<QString>());
        QVERIFY(!group.eventsPerDay);
        QVERIFY(!group.secondsPerEvent);
        QCOMPARE(QString::fromStdString(model::RecordingText(group)), recording);
    }

    // The days the recorders hold: both streams' where the group records a sub-stream, short
    // when either falls short; the window says so in words, a sheet gives the days alone.
    void daysHeld_data() {
        QTest::addColumn<int>("held");
        QTest::addColumn<int>("subHeld"); // -1: no sub-stream
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("inSheet");
        QTest::addColumn<bool>("isShort");
        QTest::addRow("main stream only") << 30 << -1 << u"30"_s << u"30"_s << false;
        QTest::addRow("main stream short") << 20 << -1 << u"20 不足"_s << u"20"_s << true;
        QTest::addRow("both kept") << 30 << 90 << u"30/90"_s << u"30/90"_s << false;
        QTest::addRow("sub-stream short") << 30 << 60 << u"30/60 不足"_s << u"30/60"_s << true;
        QTest::addRow("main stream short, sub-stream kept")
            << 25 << 95 << u"25/95 不足"_s << u"25/95"_s << true;
    }

    void daysHeld() {
        QFETCH(int, held);
        QFETCH(int, subHeld);
        QFETCH(QString, shown);
        QFETCH(QString, inSheet);
        QFETCH(bool, isShort);
        model::CameraGroup group = model::DefaultGroup();
        group.days = 30;
        // The main stream is asked for 30 days with "held" days available; the sub-stream fields
        // stay empty unless the row gives a sub-stream.
        model::GroupDays days{.askedDays = 30, .days = held, .askedSubDays = {}, .subDays = {}};
        if (subHeld >= 0) {
            group.subStream = model::SubStream();
            group.subStream->days = 90;
            days.askedSubDays = 90;
            days.subDays = subHeld;
        }
        const model::GroupFigures figures = model::CalculateGroup(group);
        const report::Table table{report::GroupTableColumns(),
                                  {report::GroupRow({group, figures, days, 0})}};
        // The window cell adds "不足" and sets isShort when either stream falls short, as in 30/60
        // against an asked 90.
        const report::Cell& window = table.At(0, report::group_column::kDaysHeld);
        QCOMPARE(report::ShownText(window, "."), shown);
        QCOMPARE(window.isShort, isShort);
        // The CSV column is found by its heading 可存天数; a missing row or column yields an empty
        // string, so the comparison fails instead of reading out of range.
        QCOMPARE(report::CsvTable(table).rows.value(0).value(
                     report::CsvGroupHeadings().indexOf(u"可存天数"_s)),
                 inSheet);
    }
};

// The tests run under a core application with no GUI; the .moc include is needed because the
// Q_OBJECT class is defined in this .cpp file.
QTEST_GUILESS_MAIN(GroupColumnsTest)
#include "group_columns_test.moc"
