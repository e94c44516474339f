// The recorders' table and the order list of a site whose groups stand in places: two
// buildings, the dome cameras of A栋 on three recorders alike, and B栋's one recorder holding
// domes kept 30 days beside gate cameras asked for 90 and kept 69.
#include "model/model.h"
#include "report/model_text.h"
#include "report/recorder_tables.h"

#include <QTest>

using namespace sorvanta;
using namespace Qt::StringLiterals;

namespace {

namespace r = report::recorder_column;
namespace o = report::order_column;

model::SitePlan TwoBuildings() {
    model::SitePlan site;
    model::CameraGroup domes = model::DefaultGroup();
    domes.name = "半球";
    domes.days = 30;
    model::CameraGroup gate = model::DefaultGroup();
    gate.name = "门卫";
    gate.days = 90;
    site.groups = {domes, gate};
    site.fields.diskTb = 8;
    site.fields.layoutIndex = model::kLayoutRaid5;
    site.fields.disksPerRecorder = 7;
    return site;
}

model::AssignedRecorder Recorder(int place, int number, std::vector<model::RecorderShare> shares) {
    model::AssignedRecorder recorder;
    recorder.place = place;
    recorder.numberInPlace = number;
    recorder.shares = std::move(shares);
    for (const model::RecorderShare& share : recorder.shares) {
        recorder.channels += share.cameras;
    }
    recorder.arrayDisks = 7;
    recorder.usableTb = 48;
    return recorder;
}

model::RecorderAssignment TwoBuildingsAssigned() {
    model::RecorderAssignment assignment;
    assignment.fits = true;
    const model::RecorderShare domes{.group = 0,
                                     .cameras = 16,
                                     .requiredTb = 30,
                                     .days = 30,
                                     .subDays = {},
                                     .quotaGib = {},
                                     .subQuotaGib = {}};
    for (int number = 1; number <= 3; ++number) {
        assignment.recorders.push_back(Recorder(0, number, {domes}));
    }
    model::AssignedRecorder mixed = Recorder(1, 1,
                                             {{.group = 0,
                                               .cameras = 4,
                                               .requiredTb = 9,
                                               .days = 30,
                                               .subDays = {},
                                               .quotaGib = 2134,
                                               .subQuotaGib = {}},
                                              {.group = 1,
                                               .cameras = 2,
                                               .requiredTb = 3,
                                               .days = 69,
                                               .subDays = {},
                                               .quotaGib = 1105,
                                               .subQuotaGib = {}}});
    mixed.needsQuotas = true;
    assignment.recorders.push_back(mixed);
    assignment.places = {{.location = "A栋", .firstRecorder = 0, .recorders = 3, .disks = 21},
                         {.location = "B栋", .firstRecorder = 3, .recorders = 1, .disks = 7}};
    assignment.groups = {{.askedDays = 30, .days = 30, .askedSubDays = {}, .subDays = {}},
                         {.askedDays = 90, .days = 69, .askedSubDays = {}, .subDays = {}}};
    assignment.totals = {.recorders = 4, .disks = 28, .hotSpares = 0, .usableTb = 192};
    assignment.lowerBound = 4;
    assignment.siteBound = 4;
    assignment.placeBound = 4;
    return assignment;
}

report::RecorderTables Tables(const model::SitePlan& site,
                              const model::RecorderAssignment& assignment) {
    return report::MakeRecorderTables(site, assignment, ".");
}

QString Shown(const report::Table& table, qsizetype row, QStringView column) {
    return report::ShownText(table.At(row, column), ".");
}

// A view's row as a heading finds its cells.
QString CellUnder(const report::TextTable& table, qsizetype row, const QString& heading) {
    const qsizetype column = table.headings.indexOf(heading);
    return column < 0 ? u"<no column %1>"_s.arg(heading) : table.rows.value(row).value(column);
}

} // namespace

class RecorderTablesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Every view leads with the place, and numbers the recorders within it.
    void recordersByPlace_data() {
        QTest::addColumn<int>("view");
        QTest::addColumn<QString>("recorderHeading");
        QTest::addColumn<QStringList>("recorders");
        QTest::addRow("window") << int(report::kWindow) << u"录像机"_s
                                << QStringList{u"录像机1–3 ×3"_s, u"录像机1"_s};
        QTest::addRow("csv") << int(report::kCsv) << u"录像机"_s
                             << QStringList{u"录像机1–3"_s, u"录像机1"_s};
        QTest::addRow("workbook") << int(report::kWorkbook) << u"录像机"_s
                                  << QStringList{u"录像机1–3 ×3"_s, u"录像机1"_s};
    }

    void recordersByPlace() {
        QFETCH(int, view);
        QFETCH(QString, recorderHeading);
        QFETCH(QStringList, recorders);
        const report::Table& table = Tables(TwoBuildings(), TwoBuildingsAssigned()).recorders;
        const QList<qsizetype> columns = report::ColumnsIn(table, report::View(view));
        QCOMPARE(table.columns.at(columns.first()).heading, u"位置"_s);
        const report::TextTable shown =
            view == report::kCsv ? report::CsvTable(table) : report::ShownTable(table, ".");
        QCOMPARE(shown.rows.size(), qsizetype(2));
        QCOMPARE(CellUnder(shown, 0, u"位置"_s), u"A栋"_s);
        QCOMPARE(CellUnder(shown, 1, u"位置"_s), u"B栋"_s);
        QCOMPARE(CellUnder(shown, 0, recorderHeading), recorders.at(0));
        QCOMPARE(CellUnder(shown, 1, recorderHeading), recorders.at(1));
    }

    // Each group's days by name, the short one marked; the window's text is the sheets' too,
    // and the least days beside it agree.
    void daysPerGroup() {
        const report::Table& table = Tables(TwoBuildings(), TwoBuildingsAssigned()).recorders;
        // The domes alone, their days kept: the figure alone, the 分配 beside it names them.
        QCOMPARE(Shown(table, 0, r::kDays), u"30天"_s);
        QVERIFY(!table.At(0, r::kDays).isShort);
        QCOMPARE(Shown(table, 1, r::kDays), u"半球 30天，门卫 69天 不足"_s);
        QVERIFY(table.At(1, r::kDays).isShort);
        const report::TextTable csv = report::CsvTable(table);
        QCOMPARE(CellUnder(csv, 1, u"可存天数"_s), u"半球 30天，门卫 69天 不足"_s);
        // The least of the days, 30, is the domes' own, which they were asked for.
        QCOMPARE(CellUnder(csv, 1, u"最少可存天数"_s), u"30"_s);
        QVERIFY(!table.At(1, r::kLeastDays).isShort);
    }

    // A group's sub-stream adds its own days to the recorder's, marked short when either
    // stream falls short, and the shortage above the order names the stream.
    void subStreamDays_data() {
        QTest::addColumn<int>("gateSubHeld");
        QTest::addColumn<QString>("days");
        QTest::addColumn<bool>("isShort");
        QTest::addColumn<QString>("shortage");
        QTest::addRow("both kept")
            << 120 << u"半球 30天/子码流90天，门卫 90天/子码流120天"_s << false << QString();
        QTest::addRow("the gate's sub-stream short")
            << 60 << u"半球 30天/子码流90天，门卫 90天/子码流60天 不足"_s << true
            << u"现有硬件不足：门卫 子码流可存60天，要求90天"_s;
    }

    void subStreamDays() {
        QFETCH(int, gateSubHeld);
        QFETCH(QString, days);
        QFETCH(bool, isShort);
        QFETCH(QString, shortage);
        model::RecorderAssignment assignment = TwoBuildingsAssigned();
        for (model::AssignedRecorder& recorder : assignment.recorders) {
            for (model::RecorderShare& share : recorder.shares) {
                share.days = share.group == 0 ? 30 : 90;
                share.subDays = share.group == 0 ? 90 : gateSubHeld;
            }
        }
        assignment.groups = {
            {.askedDays = 30, .days = 30, .askedSubDays = 90, .subDays = 90},
            {.askedDays = 90, .days = 90, .askedSubDays = 90, .subDays = gateSubHeld}};
        const report::RecorderTables tables = Tables(TwoBuildings(), assignment);
        // The domes alone keep their days: one figure for both streams.
        QCOMPARE(Shown(tables.recorders, 0, r::kDays), u"30天/子码流90天"_s);
        QVERIFY(!tables.recorders.At(0, r::kDays).isShort);
        QCOMPARE(Shown(tables.recorders, 1, r::kDays), days);
        QCOMPARE(tables.recorders.At(1, r::kDays).isShort, isShort);
        QCOMPARE(tables.shortage, shortage);
    }

    // A recorder keeping groups for different days says so and gives each group's quota per
    // channel in the GiB a recorder counts, whole; one keeping a single group's days needs
    // none. A sub-stream kept apart has its own quota beside the main stream's.
    void quotas_data() {
        QTest::addColumn<qint64>("gateSubQuota"); // -1: none
        QTest::addColumn<QString>("quota");
        QTest::addRow("one stream")
            << qint64(-1) << u"按通道设置录像配额(GiB/路)：半球 2134，门卫 1105"_s;
        QTest::addRow("the gate's sub-stream apart")
            << qint64(300) << u"按通道设置录像配额(GiB/路)：半球 2134，门卫 1105/子码流300"_s;
    }

    void quotas() {
        QFETCH(qint64, gateSubQuota);
        QFETCH(QString, quota);
        model::RecorderAssignment assignment = TwoBuildingsAssigned();
        if (gateSubQuota >= 0) {
            assignment.recorders[3].shares[1].subQuotaGib = gateSubQuota;
        }
        for (const char* separator : {".", ","}) {
            const report::Table& table =
                report::MakeRecorderTables(TwoBuildings(), assignment, separator).recorders;
            QCOMPARE(report::ShownText(table.At(1, r::kQuota), separator), quota);
            QCOMPARE(report::ShownText(table.At(0, r::kQuota), separator), QString());
            const report::TextTable csv = report::CsvTable(table);
            QCOMPARE(CellUnder(csv, 1, u"录像配额(GiB/路)"_s), quota);
        }
    }

    // Each place's recorders and disks in words first, then the totals: a sheet adding up the
    // quantities counts each recorder and disk once.
    void orderByPlace() {
        const report::Table& order = Tables(TwoBuildings(), TwoBuildingsAssigned()).order;
        QCOMPARE(Shown(order, 0, o::kNote), u"A栋：录像机 3 台，硬盘 21 块"_s);
        QCOMPARE(Shown(order, 1, o::kNote), u"B栋：录像机 1 台，硬盘 7 块"_s);
        QCOMPARE(Shown(order, 0, o::kItem), u"A栋"_s);
        QCOMPARE(Shown(order, 2, o::kQuantity), u"4 台"_s);
        const report::TextTable csv = report::CsvTable(order);
        QMap<QString, double> sums;
        for (qsizetype row = 0; row < csv.rows.size(); ++row) {
            sums[CellUnder(csv, row, u"单位"_s)] += CellUnder(csv, row, u"数量"_s).toDouble();
        }
        QCOMPARE(sums.value(u"台"_s), 4.0);
        QCOMPARE(sums.value(u"块"_s), 28.0);
    }

    // One place without a name is no place: the order starts with the totals.
    void noPlacesNoPlaceRows() {
        model::RecorderAssignment assignment = TwoBuildingsAssigned();
        assignment.recorders.pop_back();
        assignment.places = {{.location = "", .firstRecorder = 0, .recorders = 3, .disks = 21}};
        const report::RecorderTables tables = Tables(TwoBuildings(), assignment);
        QCOMPARE(Shown(tables.order, 0, o::kItem), u"录像机"_s);
        QCOMPARE(Shown(tables.recorders, 0, r::kLocation), QString());
    }

    // The groups kept fewer days than asked, by name, for the top of the order list.
    void shortageInWords_data() {
        QTest::addColumn<QList<int>>("held");
        QTest::addColumn<QString>("shortage");
        QTest::addRow("one group")
            << QList<int>{30, 69} << u"现有硬件不足：门卫 可存69天，要求90天"_s;
        QTest::addRow("both")
            << QList<int>{21, 69}
            << u"现有硬件不足：半球 可存21天，要求30天；门卫 可存69天，要求90天"_s;
        QTest::addRow("none") << QList<int>{30, 90} << QString();
    }

    void shortageInWords() {
        QFETCH(QList<int>, held);
        QFETCH(QString, shortage);
        model::RecorderAssignment assignment = TwoBuildingsAssigned();
        for (int group = 0; group < 2; ++group) {
            assignment.groups[std::size_t(group)].days = held.at(group);
        }
        QCOMPARE(Tables(TwoBuildings(), assignment).shortage, shortage);
    }

    // What places and days kept apart cost, beside the bound without them.
    void notes_data() {
        QTest::addColumn<QString>("location");
        QTest::addColumn<bool>("separateDays");
        QTest::addColumn<int>("siteBound");
        QTest::addColumn<int>("placeBound");
        QTest::addColumn<QString>("note");
        QTest::addRow("places") << u"A栋"_s << false << 3 << 4
                                << u"按位置分配需4台（不分位置下限3台）"_s;
        QTest::addRow("days apart")
            << QString() << true << 3 << 3 << u"按存储天数分开需4台（不分开下限3台）"_s;
        QTest::addRow("neither") << QString() << false << 3 << 3
                                 << u"按整路分配需4台（平均分摊下限3台）"_s;
    }

    void notes() {
        QFETCH(QString, location);
        QFETCH(bool, separateDays);
        QFETCH(int, siteBound);
        QFETCH(int, placeBound);
        QFETCH(QString, note);
        model::SitePlan site = TwoBuildings();
        site.fields.separateDays = separateDays;
        model::RecorderAssignment assignment = TwoBuildingsAssigned();
        for (model::AssignedRecorder& recorder : assignment.recorders) {
            recorder.place = 0;
        }
        assignment.places = {
            {.location = location.toStdString(), .firstRecorder = 0, .recorders = 4, .disks = 28}};
        assignment.siteBound = siteBound;
        assignment.placeBound = placeBound;
        assignment.lowerBound = std::min(siteBound, placeBound);
        const QStringList notes = Tables(site, assignment).notes;
        QVERIFY2(notes.contains(note), qPrintable(notes.join(u" | "_s)));
    }

    // Fewer recorders than the places need: refused, with the least they need.
    void countBelowPlaces() {
        model::SitePlan site = TwoBuildings();
        site.fields.recorderCount = 1;
        model::RecorderAssignment assignment;
        assignment.problem = model::AssignmentProblem::CountBelowPlaces;
        assignment.lowerBound = 2;
        const report::RecorderTables tables = Tables(site, assignment);
        QCOMPARE(tables.notes.value(0), u"1台录像机不够：按位置至少需2台"_s);
        QCOMPARE(tables.count, report::Dash());
    }
    // Spares that leave the bays too few for the layout's least array: no count of recorders
    // would mend that, and the refusal says what would. Assigned by the model, as the window
    // assigns them.
    void sparesFillTheBays_data() {
        QTest::addColumn<int>("layout");
        QTest::addColumn<int>("spares");
        QTest::addColumn<int>("recorders"); // 0: as many as it takes
        QTest::addColumn<QString>("note");
        const QString fill = u"热备盘数不少于盘位（热备盘%1块，盘位8个），请减少热备盘"_s;
        QTest::addRow("8 spares on 8 bays") << int(model::kLayoutRaid5) << 8 << 0 << fill.arg(8);
        QTest::addRow("9 spares on 8 bays") << int(model::kLayoutRaid5) << 9 << 0 << fill.arg(9);
        QTest::addRow("8 spares, 2 recorders") << int(model::kLayoutRaid5) << 8 << 2 << fill.arg(8);
        QTest::addRow("7 spares on 8 bays, RAID 5")
            << int(model::kLayoutRaid5) << 7 << 0
            << u"盘位（8个）除去热备盘（7块）只剩1个，不够组成所选阵列（至少3块），请减少热备盘"_s;
        QTest::addRow("5 spares on 8 bays, RAID 6")
            << int(model::kLayoutRaid6) << 5 << 0
            << u"盘位（8个）除去热备盘（5块）只剩3个，不够组成所选阵列（至少4块），请减少热备盘"_s;
    }

    void sparesFillTheBays() {
        QFETCH(int, layout);
        QFETCH(int, spares);
        QFETCH(int, recorders);
        QFETCH(QString, note);
        model::SitePlan site = TwoBuildings();
        site.fields.disksPerRecorder.reset();
        site.fields.layoutIndex = layout;
        site.fields.recorder.bays = 8;
        site.fields.recorder.hotSpares = spares;
        if (recorders > 0) {
            site.fields.recorderCount = recorders;
        }
        std::vector<model::GroupFigures> figures;
        for (const model::CameraGroup& group : site.groups) {
            figures.push_back(model::CalculateGroup(group));
        }
        const model::RecorderAssignment assignment =
            model::AssignRecorders(site, figures, site.fields.layoutIndex);
        QVERIFY(!assignment.fits);
        const report::RecorderTables tables = Tables(site, assignment);
        QCOMPARE(tables.notes.value(0), note);
        QCOMPARE(tables.count, report::Dash());
    }

    // What a failed disk costs each recorder's own array at its own incoming stream: 8 TB
    // rebuilds in 22.2 hours at 100 MB/s; RAID 5 of 7 meets a read error in 97.9% of
    // rebuilds; 250 Mbit/s over RAID 6 of 8 writes 164.3 TB a year on each disk, over a
    // rating of 150.
    void failedDiskCost_data() {
        QTest::addColumn<int>("layout");
        QTest::addColumn<int>("disks");
        QTest::addColumn<double>("bandwidth");
        QTest::addColumn<double>("workload");
        QTest::addColumn<QString>("risk");
        QTest::addColumn<QString>("tip");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("csvWritten");
        QTest::addRow("RAID 5 of 7") << int(model::kLayoutRaid5) << 7 << 0.0 << 180.0 << u"97.9"_s
                                     << QString() << u"0.0"_s << u"0.0"_s;
        QTest::addRow("RAID 6 of 8") << int(model::kLayoutRaid6) << 8 << 250.0 << 180.0 << u"0"_s
                                     << u"再坏一块时：约97.9%"_s << u"164.3"_s << u"164.3"_s;
        QTest::addRow("over the workload")
            << int(model::kLayoutRaid6) << 8 << 250.0 << 150.0 << u"0"_s << u"再坏一块时：约97.9%"_s
            << u"164.3 超出负载"_s << u"164.3"_s;
    }

    void failedDiskCost() {
        QFETCH(int, layout);
        QFETCH(int, disks);
        QFETCH(double, bandwidth);
        QFETCH(double, workload);
        QFETCH(QString, risk);
        QFETCH(QString, tip);
        QFETCH(QString, written);
        QFETCH(QString, csvWritten);
        model::SitePlan site = TwoBuildings();
        site.fields.layoutIndex = layout;
        site.fields.disk.workloadTbYear = workload;
        model::RecorderAssignment assignment = TwoBuildingsAssigned();
        for (model::AssignedRecorder& recorder : assignment.recorders) {
            recorder.arrayDisks = disks;
            recorder.bandwidth = bandwidth;
            recorder.writtenTbYear = bandwidth * model::kTbYearPerMbit; // recorded all day
        }
        const report::Table& table = Tables(site, assignment).recorders;
        QCOMPARE(Shown(table, 0, r::kRebuildHours), u"22.2"_s);
        QCOMPARE(Shown(table, 0, r::kRebuildRisk), risk);
        QCOMPARE(table.At(0, r::kRebuildRisk).toolTip, tip);
        QCOMPARE(Shown(table, 0, r::kWritePerDisk), written);
        QCOMPARE(table.At(0, r::kWritePerDisk).isOver, written.endsWith(u"超出负载"_s));
        const report::TextTable csv = report::CsvTable(table);
        QCOMPARE(CellUnder(csv, 0, u"重建时间(小时)"_s), u"22.2"_s);
        QCOMPARE(CellUnder(csv, 0, u"每盘年写入(TB)"_s), csvWritten);
    }

    // Without a disk size no recorder has an array to lose a disk of.
    void noDisksNoFailedDiskCost() {
        model::SitePlan site = TwoBuildings();
        site.fields.diskTb = 0;
        const report::Table& table = Tables(site, TwoBuildingsAssigned()).recorders;
        for (const report::View view : {report::kWindow, report::kCsv, report::kWorkbook}) {
            for (const qsizetype column : report::ColumnsIn(table, view)) {
                QVERIFY(!table.columns.at(column).heading.startsWith(u"重建"_s));
                QVERIFY(!table.columns.at(column).heading.startsWith(u"每盘年写入"_s));
            }
        }
    }
};

QTEST_GUILESS_MAIN(RecorderTablesTest)
#include "recorder_tables_test.moc"
