// The recorder settings sheet of a small site worked by hand: two buildings, A栋's domes split
// over its two recorders beside a car park on event clips, B栋's one recorder holding a lobby
// with a sub-stream kept longer beside a gate kept for other days, which needs quotas. Then
// the sheets of sites put on recorders by the model: every camera on exactly one channel.
#include "model/model.h"
#include "report/settings_sheet.h"

#include <QTest>
#include <map>
#include <random>

using namespace sorvanta;
using namespace Qt::StringLiterals;

namespace {

namespace s = report::settings_column;

// The hand-worked site: A栋 holds 10 domes and 3 car-park cameras on event clips, B栋 a lobby of 2
// cameras and 1 gate camera. Recorders have 8 channels and a RAID5 of 8 TB disks with one hot
// spare.
model::SitePlan HandSite() {
    model::SitePlan site;
    model::CameraGroup domes = model::DefaultGroup();
    domes.name = "半球";
    domes.location = "A栋";
    domes.cameras = 10;
    domes.days = 30;
    model::CameraGroup park = model::DefaultGroup();
    park.name = "停车场";
    park.location = "A栋";
    park.cameras = 3;
    park.days = 30;
    park.eventRecording = true;
    park.eventsPerDay = 150;
    park.secondsPerEvent = 30;
    model::CameraGroup lobby = model::DefaultGroup();
    lobby.name = "大厅";
    lobby.location = "B栋";
    lobby.cameras = 2;
    lobby.days = 15;
    // The lobby's sub-stream is kept 60 days against the main stream's 15, so its rows carry days
    // of their own.
    lobby.subStream = model::SubStream();
    lobby.subStream->days = 60;
    model::CameraGroup gate = model::DefaultGroup();
    gate.name = "门卫";
    gate.location = "B栋";
    gate.cameras = 1;
    // The gate asks 90 days, more than B栋's array gives it; HandAssigned holds it to 80.
    gate.days = 90;
    site.groups = {domes, park, lobby, gate};
    site.fields.diskTb = 8;
    site.fields.layoutIndex = model::kLayoutRaid5;
    site.fields.recorder.channels = 8;
    site.fields.recorder.hotSpares = 1;
    return site;
}

// One recorder's part of a group. group indexes site.groups; days and subDays are the days held.
// Quotas stay unset unless the caller sets them.
model::RecorderShare Share(int group, int cameras, int days,
                           std::optional<int> subDays = std::nullopt) {
    model::RecorderShare share;
    share.group = group;
    share.cameras = cameras;
    share.days = days;
    share.subDays = subDays;
    return share;
}

// The asked and held days of one group. Asked(90, 80) gives the gate's shortfall, which the sheet
// shows as "80 天 不足". Sub-stream days are asked and held alike.
model::GroupDays Asked(int days, int held, std::optional<int> subDays = std::nullopt) {
    model::GroupDays asked;
    asked.askedDays = days;
    asked.days = held;
    asked.askedSubDays = subDays;
    asked.subDays = subDays;
    return asked;
}

// Channels are the sum of the shares' cameras, so shares of 4 and 3 give 7. Every recorder gets a
// 3-disk array with 1 hot spare, which is why each recorder row reads "3" and "1".
model::AssignedRecorder Recorder(int place, int number, std::vector<model::RecorderShare> shares,
                                 std::int64_t usableGib) {
    model::AssignedRecorder recorder;
    recorder.place = place;
    recorder.numberInPlace = number;
    recorder.shares = std::move(shares);
    for (const model::RecorderShare& share : recorder.shares) {
        recorder.channels += share.cameras;
    }
    recorder.arrayDisks = 3;
    recorder.hotSpares = 1;
    recorder.usableGib = usableGib;
    return recorder;
}

// The streams of B栋's lobby kept apart (their own quotas), or rolling over together (one
// quota a channel).
model::RecorderAssignment HandAssigned(bool streamsApart) {
    model::RecorderAssignment assignment;
    assignment.fits = true;
    // The 10 domes split 6 on A栋's first recorder and 4 on its second, where the 3 car-park
    // cameras follow to fill 7 channels.
    assignment.recorders.push_back(Recorder(0, 1, {Share(0, 6, 30)}, 14901));
    assignment.recorders.push_back(Recorder(0, 2, {Share(0, 4, 30), Share(1, 3, 30)}, 14901));
    model::RecorderShare lobby = Share(2, 2, 15, 60);
    lobby.quotaGib = streamsApart ? 1200 : 1700;
    if (streamsApart) {
        lobby.subQuotaGib = 500;
    }
    model::RecorderShare gate = Share(3, 1, 80);
    gate.quotaGib = 8000;
    // B栋's one recorder mixes the lobby and the gate with different days, so it is marked as
    // needing quotas.
    model::AssignedRecorder mixed = Recorder(1, 1, {lobby, gate}, 11176);
    mixed.needsQuotas = true;
    assignment.recorders.push_back(mixed);
    // firstRecorder indexes assignment.recorders: A栋's two recorders sit at 0 and 1, B栋's one at
    // 2.
    assignment.places = {{.location = "A栋", .firstRecorder = 0, .recorders = 2, .disks = 8},
                         {.location = "B栋", .firstRecorder = 2, .recorders = 1, .disks = 4}};
    // One entry per site group, in site.groups order.
    assignment.groups = {Asked(30, 30), Asked(30, 30), Asked(15, 15, 60), Asked(90, 80)};
    return assignment;
}

// A row as the window shows it, cell by cell under the sheet's columns.
QStringList Shown(const report::Row& row) {
    // ColumnsIn needs a table to pick the window's columns from, so one is built with the sheet's
    // columns and no rows.
    report::Table table;
    table.columns = report::SettingsSheet::Columns();
    QStringList cells;
    for (const qsizetype column : report::ColumnsIn(table, report::kWindow)) {
        // QList::value yields a default Cell where the row has fewer cells than the column index.
        cells << report::ShownText(row.cells.value(column), ".");
    }
    return cells;
}

// Looks the column up among all of the sheet's columns, not just the window's, and reads its cell
// as the window would show it.
QString CellOf(const report::Row& row, QStringView id) {
    const QList<report::Column>& columns = report::SettingsSheet::Columns();
    for (qsizetype at = 0; at < columns.size(); ++at) {
        if (columns.at(at).id == id) {
            return report::ShownText(row.cells.value(at), ".");
        }
    }
    // An unknown id returns a marker text, so a comparison fails and shows the id instead of
    // reading a wrong cell.
    return u"<no column %1>"_s.arg(id);
}

// A site of a few places and groups, some with a sub-stream, some on events, some kept for
// other days, on recorders of few channels, so that groups split and recorders share.
model::SitePlan RandomSite(std::mt19937& random) {
    std::uniform_int_distribution<int> groups(1, 12);
    std::uniform_int_distribution<int> cameras(1, 40);
    std::uniform_int_distribution<int> places(0, 3);
    // Days come in steps of 15, from 15 to 60.
    std::uniform_int_distribution<int> days(1, 4);
    std::bernoulli_distribution half(0.5);
    model::SitePlan site;
    const int count = groups(random);
    for (int i = 0; i < count; ++i) {
        model::CameraGroup group = model::DefaultGroup();
        group.name = "分组" + std::to_string(i + 1);
        group.cameras = cameras(random);
        const int place = places(random);
        // A draw of 0 leaves the group with no location.
        group.location = place == 0 ? std::string() : "楼" + std::to_string(place);
        group.days = 15 * days(random);
        group.eventRecording = half(random);
        if (half(random)) {
            group.subStream = model::SubStream();
            // A sub-stream is always kept twice the main stream's days.
            group.subStream->days = group.days * 2;
        }
        site.groups.push_back(group);
    }
    // Half the sites have no disk size, which exercises the sheet's rows without arrays.
    site.fields.diskTb = half(random) ? 8 : 0;
    site.fields.layoutIndex = model::kLayoutRaid5;
    // With 4 to 32 channels against groups of up to 40 cameras, groups split over recorders and
    // recorders share groups.
    site.fields.recorder.channels = std::uniform_int_distribution<int>(4, 32)(random);
    return site;
}

} // namespace

class SettingsSheetTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The hand-worked site, row by row: each recorder's own row with its array, then its
    // channels from 1 in the groups' order, a lobby camera's two streams one after the other.
    void handWorkedRows_data() {
        // streamsApart picks HandAssigned's quota layout, row indexes the sheet, and cells is the
        // expected window text.
        QTest::addColumn<bool>("streamsApart");
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("cells");
        // A recorder's row has empty channel, group, stream, recording, quota and days cells, then
        // its array: layout, disks, spares and usable GiB.
        const auto recorder = [&](const QString& place, const QString& name,
                                  const QString& usable) {
            return QStringList{place, name, {},         {},     {},     {},
                               {},    {},   u"RAID5"_s, u"3"_s, u"1"_s, usable};
        };
        // A channel's row leaves the four array cells empty.
        const auto channel = [](const QString& place, const QString& name, int number,
                                const QString& group, const QString& stream,
                                const QString& recording, const QString& quota,
                                const QString& days) {
            return QStringList{
                place, name, QString::number(number), group, stream, recording, quota, days, {}, {},
                {},    {}};
        };
        // The quota text of channels on a recorder that needs no quotas.
        const QString none = u"不需配额"_s;
        QTest::addRow("A栋 recorder 1")
            << true << 0 << recorder(u"A栋"_s, u"录像机1"_s, u"14901"_s);
        QTest::addRow("A栋 recorder 1, channel 1")
            << true << 1
            << channel(u"A栋"_s, u"录像机1"_s, 1, u"半球"_s, u"主码流"_s, u"连续"_s, none,
                       u"30 天"_s);
        QTest::addRow("A栋 recorder 1, channel 6")
            << true << 6
            << channel(u"A栋"_s, u"录像机1"_s, 6, u"半球"_s, u"主码流"_s, u"连续"_s, none,
                       u"30 天"_s);
        QTest::addRow("A栋 recorder 2")
            << true << 7 << recorder(u"A栋"_s, u"录像机2"_s, u"14901"_s);
        // Rows 8 to 11 are the second recorder's 4 domes, so row 11 is channel 4.
        QTest::addRow("A栋 recorder 2, the split group's last")
            << true << 11
            << channel(u"A栋"_s, u"录像机2"_s, 4, u"半球"_s, u"主码流"_s, u"连续"_s, none,
                       u"30 天"_s);
        // The car park follows the domes on the same recorder, taking channels 5 to 7 (rows 12 to
        // 14).
        QTest::addRow("A栋 recorder 2, events after it")
            << true << 12
            << channel(u"A栋"_s, u"录像机2"_s, 5, u"停车场"_s, u"主码流"_s, u"事件 150次×30秒"_s,
                       none, u"30 天"_s);
        QTest::addRow("A栋 recorder 2, last channel")
            << true << 14
            << channel(u"A栋"_s, u"录像机2"_s, 7, u"停车场"_s, u"主码流"_s, u"事件 150次×30秒"_s,
                       none, u"30 天"_s);
        QTest::addRow("B栋 recorder 1")
            << true << 15 << recorder(u"B栋"_s, u"录像机1"_s, u"11176"_s);
        QTest::addRow("lobby main, streams apart")
            << true << 16
            << channel(u"B栋"_s, u"录像机1"_s, 1, u"大厅"_s, u"主码流"_s, u"连续"_s, u"1200"_s,
                       u"15 天"_s);
        // A sub-stream row comes right after its camera's main row and repeats its channel number.
        QTest::addRow("lobby sub, streams apart")
            << true << 17
            << channel(u"B栋"_s, u"录像机1"_s, 1, u"大厅"_s, u"子码流"_s, u"连续"_s, u"500"_s,
                       u"60 天"_s);
        // Rows 16 to 19 are the lobby's 2 cameras, main then sub each, so row 19 is camera 2's
        // sub.
        QTest::addRow("lobby second camera's sub")
            << true << 19
            << channel(u"B栋"_s, u"录像机1"_s, 2, u"大厅"_s, u"子码流"_s, u"连续"_s, u"500"_s,
                       u"60 天"_s);
        // The gate takes channel 3 after the lobby's 2, and shows its 80 held days as short of the
        // 90 asked.
        QTest::addRow("gate, short of its days")
            << true << 20
            << channel(u"B栋"_s, u"录像机1"_s, 3, u"门卫"_s, u"主码流"_s, u"连续"_s, u"8000"_s,
                       u"80 天 不足"_s);
        QTest::addRow("lobby main, streams together")
            << false << 16
            << channel(u"B栋"_s, u"录像机1"_s, 1, u"大厅"_s, u"主码流"_s, u"连续"_s, u"1700"_s,
                       u"15 天"_s);
        // Together, the sub row has no quota of its own and points to the main stream's.
        QTest::addRow("lobby sub, streams together")
            << false << 17
            << channel(u"B栋"_s, u"录像机1"_s, 1, u"大厅"_s, u"子码流"_s, u"连续"_s,
                       u"含于主码流配额"_s, u"60 天"_s);
    }

    void handWorkedRows() {
        QFETCH(bool, streamsApart);
        QFETCH(int, row);
        QFETCH(QStringList, cells);
        const report::SettingsSheet sheet(HandSite(), HandAssigned(streamsApart));
        // 21 rows: A栋 is 1+6 and 1+7, B栋 is 1 + 2×2 lobby + 1 gate.
        QCOMPARE(sheet.RowCount(), qsizetype(21));
        QCOMPARE(Shown(sheet.RowAt(row)), cells);
        // Recorder rows are exactly those whose channel cell is empty.
        QCOMPARE(sheet.IsRecorderRow(row), cells.at(2).isEmpty());
        // The exports' table holds the same row.
        QCOMPARE(Shown(sheet.ToTable().rows.at(row)), cells);
    }

    // Without a disk size there is no array, and no quota or days to give.
    void withoutDisks() {
        model::SitePlan site = HandSite();
        site.fields.diskTb = 0;
        model::RecorderAssignment assignment = HandAssigned(true);
        // Clears every figure the array would have given, so each shows as no figure.
        for (model::AssignedRecorder& recorder : assignment.recorders) {
            recorder.usableGib = 0;
            for (model::RecorderShare& share : recorder.shares) {
                share.days.reset();
                share.subDays.reset();
                share.quotaGib.reset();
                share.subQuotaGib.reset();
            }
        }
        const report::SettingsSheet sheet(site, assignment);
        QCOMPARE(CellOf(sheet.RowAt(0), s::kLayout), u"—"_s);
        QCOMPARE(CellOf(sheet.RowAt(0), s::kUsableGib), u"—"_s);
        QCOMPARE(CellOf(sheet.RowAt(1), s::kDays), u"—"_s);
        // Row 16 is the lobby's main stream, whose quota also became no figure.
        QCOMPARE(CellOf(sheet.RowAt(16), s::kQuota), u"—"_s);
    }

    // A site that does not fit has no sheet.
    void notFitting() {
        model::RecorderAssignment assignment = HandAssigned(true);
        // Everything else of the assignment is kept, so the empty sheet comes from fits alone.
        assignment.fits = false;
        const report::SettingsSheet sheet(HandSite(), assignment);
        QCOMPARE(sheet.RowCount(), qsizetype(0));
        // Reading past the end yields a row with no cells.
        QVERIFY(sheet.RowAt(0).cells.isEmpty());
    }

    // Sites put on recorders by the model: on each recorder the channels run 1…n without a
    // gap, one group's cameras a single run in the groups' order, every camera of every group
    // on exactly one channel, and a sub-stream's row beside each of its cameras' main rows.
    void everyCameraOnOneChannel() {
        // A fixed seed makes every run draw the same 60 sites.
        std::mt19937 random(20261214);
        int checked = 0;
        for (int round = 0; round < 60; ++round) {
            const model::SitePlan site = RandomSite(random);
            std::vector<model::GroupFigures> figures;
            for (const model::CameraGroup& group : site.groups) {
                figures.push_back(model::CalculateGroup(group));
            }
            const model::RecorderAssignment assignment =
                model::AssignRecorders(site, figures, site.fields.layoutIndex);
            if (!assignment.fits) {
                continue;
            }
            ++checked;
            const report::SettingsSheet sheet(site, assignment);
            // Main and sub rows counted per group name, across all recorders.
            std::map<QString, int> mains;
            std::map<QString, int> subs;
            int recorders = 0;
            // The last main-stream channel seen on the current recorder, 0 before any.
            int expectedChannel = 0;
            QString lastGroup;
            QStringList groupsOfRecorder;
            for (qsizetype row = 0; row < sheet.RowCount(); ++row) {
                const report::Row cells = sheet.RowAt(row);
                const QString at = u"round %1 row %2"_s.arg(round).arg(row);
                if (sheet.IsRecorderRow(row)) {
                    // The recorder before numbered every one of its cameras.
                    if (recorders > 0) {
                        // The previous recorder's last channel must equal its channel count, so
                        // its channels ran 1…n. The last recorder is checked after the loop.
                        QCOMPARE(expectedChannel,
                                 assignment.recorders[std::size_t(recorders - 1)].channels);
                    }
                    ++recorders;
                    expectedChannel = 0;
                    lastGroup.clear();
                    groupsOfRecorder.clear();
                    continue;
                }
                const QString group = CellOf(cells, s::kGroup);
                const int channel = CellOf(cells, s::kChannel).toInt();
                if (CellOf(cells, s::kStream) == u"子码流"_s) {
                    // A sub row must sit under the main row of the same channel and group.
                    QVERIFY2(channel == expectedChannel && group == lastGroup, qPrintable(at));
                    ++subs[group];
                    continue;
                }
                QCOMPARE(CellOf(cells, s::kStream), u"主码流"_s);
                // Main channels rise by exactly 1 from 1, so there is no gap or repeat.
                QVERIFY2(channel == expectedChannel + 1, qPrintable(at));
                expectedChannel = channel;
                if (group != lastGroup) {
                    // Once another group has started on this recorder, an earlier group must not
                    // come back.
                    QVERIFY2(!groupsOfRecorder.contains(group), qPrintable(at + u" "_s + group));
                    // The groups are named in their order: 分组1, 分组2…
                    if (!groupsOfRecorder.isEmpty()) {
                        // mid(2) drops the two-character "分组" prefix so that 分组10 compares after
                        // 分组9 as a number.
                        QVERIFY2(group.mid(2).toInt() > groupsOfRecorder.last().mid(2).toInt(),
                                 qPrintable(at));
                    }
                    groupsOfRecorder << group;
                    lastGroup = group;
                }
                ++mains[group];
                const model::AssignedRecorder& recorder =
                    assignment.recorders[std::size_t(recorders - 1)];
                // Both the recorder's own count and the site's channel limit bound the channel.
                QVERIFY2(channel <= recorder.channels, qPrintable(at));
                QVERIFY2(channel <= *site.fields.recorder.channels, qPrintable(at));
            }
            QCOMPARE(recorders, int(assignment.recorders.size()));
            QCOMPARE(expectedChannel, assignment.recorders.back().channels);
            for (const model::CameraGroup& group : site.groups) {
                const QString name = QString::fromStdString(group.name);
                // Each group's mains across all recorders must equal its cameras, so every camera
                // has exactly one channel. Its subs must equal its cameras when it has a
                // sub-stream, and 0 otherwise.
                QCOMPARE(mains[name], group.cameras);
                QCOMPARE(subs[name], group.subStream ? group.cameras : 0);
            }
        }
        QVERIFY2(checked >= 40, qPrintable(QString::number(checked)));
    }
};

// Runs the tests without a GUI application.
QTEST_GUILESS_MAIN(SettingsSheetTest)
#include "settings_sheet_test.moc"
