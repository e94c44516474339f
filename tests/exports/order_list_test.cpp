// The school an installer buys for: 40 4MP domes kept 30 days, 12 8MP bullets on events 30%
// of the time kept 60 days, 4 PTZ measured at 4 Mbit/s, 6 cameras recording 12 hours a day,
// on recorders of 32 channels and 8 bays with a hot spare each, 8 TB disks in RAID 5. The
// order list, the recorders and the days as every export carries them.
#include "exports/plan_export.h"
#include "model/model.h"
#include "report/group_columns.h"
#include "report/plan_report.h"
#include "report/recorder_tables.h"

#include <QTest>

using namespace sorvanta;
using namespace Qt::StringLiterals;

namespace {

model::CameraGroup Group(const QString& name, const QStringList& choices) {
    model::CameraGroup group = model::DefaultGroup();
    group.name = name.toStdString();
    for (qsizetype i = 0; i < choices.size(); ++i) {
        if (model::SetChoice(group, model::ParameterLists()[std::size_t(i)],
                             choices[i].toStdString()) != model::ChoiceProblem::None) {
            QTest::qFail(qPrintable(u"not a choice: "_s + choices[i]), __FILE__, __LINE__);
        }
    }
    return group;
}

model::SitePlan School() {
    model::SitePlan plan;
    plan.groups.push_back(Group(u"半球"_s, {u"40"_s, u"30"_s, u"24"_s, u"H.265"_s,
                                            u"4MP (2688x1520)"_s, u"中"_s, u"中"_s, u"25"_s}));
    model::CameraGroup bullets = Group(u"枪机"_s, {u"12"_s, u"60"_s, u"24"_s, u"H.265"_s,
                                                   u"8MP (4K)"_s, u"中"_s, u"中"_s, u"25"_s});
    bullets.eventRecording = true;
    bullets.eventShare = 30;
    plan.groups.push_back(bullets);
    model::CameraGroup ptz = Group(u"云台"_s, {u"4"_s, u"30"_s});
    ptz.measuredBitrate = 4.0;
    plan.groups.push_back(ptz);
    plan.groups.push_back(Group(u"出入口"_s, {u"6"_s, u"30"_s, u"12"_s, u"H.265"_s,
                                              u"4MP (2688x1520)"_s, u"中"_s, u"中"_s, u"25"_s}));
    plan.fields.diskTb = 8;
    plan.fields.layoutIndex = model::kLayoutRaid5;
    plan.fields.recorder.channels = 32;
    plan.fields.recorder.bays = 8;
    plan.fields.recorder.hotSpares = 1;
    return plan;
}

report::PlanReport ReportOf(const model::SitePlan& plan) {
    std::vector<model::GroupFigures> figures;
    for (const model::CameraGroup& group : plan.groups) {
        figures.push_back(model::CalculateGroup(group));
    }
    return report::MakePlanReport(plan, figures, ".", QDate(2026, 12, 13));
}

int Column(const report::TextTable& table, const QString& heading) {
    return int(table.headings.indexOf(heading));
}

// A table as the window shows it, and as the CSV holds it.
report::TextTable Shown(const report::Table& table) {
    return report::ShownTable(table, ".");
}
report::TextTable Csv(const report::Table& table) {
    return report::CsvTable(table);
}

QString ShownCell(const report::Table& table, qsizetype row, QStringView column) {
    return report::ShownText(table.At(row, column), ".");
}

} // namespace

class OrderListTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // 62 cameras need two recorders by channels; the 125.29 TB they keep need 16 data disks
    // and more than two arrays of 6 + 1 hold; three recorders of RAID 5 with a spare each hold
    // it, each group whole where one array holds it: 23 domes (7 + 1), the other 17 with the
    // PTZ and the entrance (7 + 1), the bullets (5 + 1): 22 disks, 3 of them spares,
    // 48 + 48 + 32 = 128 TB usable, 116.42 TiB.
    void schoolOrderList() {
        const report::PlanReport report = ReportOf(School());
        QCOMPARE(Shown(report.order).rows,
                 (QList<QStringList>{{u"录像机"_s, u"3 台"_s, u"32路，8盘位"_s},
                                     {u"硬盘 8 TB"_s, u"22 块"_s, u"含热备盘3块"_s},
                                     {u"可用容量合计"_s, u"128 TB"_s,
                                      u"约 116.42 TiB（录像机显示的二进制容量）"_s}}));
        // Every recorder is within its limits and holds at least the asked days.
        const report::TextTable recorders = Shown(report.recorders);
        int channels = 0;
        for (const QStringList& row : recorders.rows) {
            const QString label = row.at(Column(recorders, u"录像机"_s));
            const int count = label.contains(u'×') ? label.section(u'×', 1).toInt() : 1;
            QVERIFY(row.at(Column(recorders, u"路数"_s)).toInt() <= 32);
            const QString array = row.at(Column(recorders, u"阵列"_s));
            QVERIFY2(array.startsWith(u"RAID5 "_s) && array.endsWith(u" + 热备1块"_s),
                     qPrintable(array));
            QVERIFY(!row.at(Column(recorders, u"可存天数"_s)).contains(u"不足"_s));
            channels += count * row.at(Column(recorders, u"路数"_s)).toInt();
        }
        QCOMPARE(channels, 62);
        // The groups' days: the plan sizes the arrays, so none falls short.
        const QList<int> asked = {30, 60, 30, 30};
        for (int group = 0; group < 4; ++group) {
            QVERIFY(ShownCell(report.groups, group, report::group_column::kDaysHeld).toInt() >=
                    asked.at(group));
        }
    }

    // The CSV's order list and recorders hold the same figures as plain numbers, a quantity
    // apart from its unit, for a spreadsheet to add up; the TiB a recorder displays in words.
    void csvFiguresAreNumbers() {
        const report::PlanReport report = ReportOf(School());
        QCOMPARE(Csv(report.order).rows,
                 (QList<QStringList>{{u"录像机"_s, u"3"_s, u"台"_s, u"32路，8盘位"_s},
                                     {u"硬盘 8 TB"_s, u"22"_s, u"块"_s, u"含热备盘3块"_s},
                                     {u"可用容量合计"_s, u"128"_s, u"TB"_s,
                                      u"约 116.42 TiB（录像机显示的二进制容量）"_s}}));
        const report::TextTable recorders = Csv(report.recorders);
        int channels = 0;
        int count = 0;
        double usableTb = 0;
        for (const QStringList& row : recorders.rows) {
            const int each = row.at(Column(recorders, u"台数"_s)).toInt();
            channels += each * row.at(Column(recorders, u"路数"_s)).toInt();
            count += each;
            bool tb = false;
            bool tib = false;
            usableTb += each * row.at(Column(recorders, u"可用容量(TB)"_s)).toDouble(&tb);
            row.at(Column(recorders, u"可用容量(TiB)"_s)).toDouble(&tib);
            QVERIFY(tb && tib);
            QVERIFY(row.at(Column(recorders, u"最少可存天数"_s)).toInt() >= 30);
        }
        QCOMPARE(channels, 62);
        QCOMPARE(count, 3);
        QCOMPARE(usableTb, 128.0);
    }

    // The copy carries the window's order list and recorders, the order list first; the CSV
    // carries its own tables after the groups, the recorders before the order list.
    void everyExportCarriesThem() {
        const report::PlanReport report = ReportOf(School());
        const QString copied = exports::PlanClipboardText(report);
        const QString csv = QString::fromUtf8(exports::PlanCsv(report));
        for (const report::TextTable& table : {Shown(report.order), Shown(report.recorders)}) {
            QVERIFY(!table.rows.isEmpty());
            for (const QStringList& row : table.rows) {
                QVERIFY2(copied.contains(row.join(u'\t')), qPrintable(row.join(u'\t')));
            }
        }
        for (const report::TextTable& table : {Csv(report.order), Csv(report.recorders)}) {
            QVERIFY(!table.rows.isEmpty());
            for (const QStringList& row : table.rows) {
                // No cell here holds a comma of its own (the Chinese "，" is not one), so
                // none is quoted.
                QVERIFY2(csv.contains(row.join(u',') + u"\r\n"_s), qPrintable(row.join(u',')));
            }
        }
        QVERIFY(copied.indexOf(exports::kOrderPart.toString()) <
                copied.indexOf(exports::kGroupsPart.toString()));
        const qsizetype groups = csv.indexOf(u"\r\n"_s + exports::kGroupsPart + u"\r\n"_s);
        const qsizetype recorders = csv.indexOf(u"\r\n"_s + exports::kRecordersPart + u"\r\n"_s);
        const qsizetype order = csv.indexOf(u"\r\n"_s + exports::kOrderPart + u"\r\n"_s);
        QVERIFY(groups > 0);
        QVERIFY(recorders > groups);
        QVERIFY(order > recorders);
    }

    // Recorders already on the wall with 4 disks each: the days each group gets, short of
    // the asked ones, marked so.
    void hardwareAtHandShowsTheDays() {
        model::SitePlan plan = School();
        plan.fields.disksPerRecorder = 4;
        plan.fields.recorderCount = 2;
        const report::PlanReport report = ReportOf(plan);
        int shortGroups = 0;
        for (int group = 0; group < 4; ++group) {
            const QString cell = ShownCell(report.groups, group, report::group_column::kDaysHeld);
            QVERIFY2(cell.front().isDigit(), qPrintable(cell));
            shortGroups += cell.endsWith(u"不足"_s) ? 1 : 0;
        }
        // Two recorders of RAID 5 3 + a spare keep 2 x 2 x 8 = 32 TB of 125.29: every group
        // falls short.
        QCOMPARE(shortGroups, 4);
        QCOMPARE(ShownCell(report.order, 0, report::order_column::kQuantity), u"2 台"_s);
        QCOMPARE(ShownCell(report.order, 1, report::order_column::kQuantity), u"8 块"_s);
    }

    // A site whose one array would need more disks than a count is written with: refused,
    // with the reason, in every layout; no order for a disk, no recorder said to be enough.
    // 30 groups of 9999 cameras at 100000 Mbit/s kept 3650 days are 1,182,481,740,000 TB:
    // about 1.2 x 10^15 disks of 0.001 TB.
    void tooLargeAPlanIsRefused() {
        model::SitePlan plan;
        for (int i = 0; i < 30; ++i) {
            model::CameraGroup group =
                Group(u"分组%1"_s.arg(i + 1), {u"9999"_s, u"3650"_s, u"24"_s});
            group.measuredBitrate = model::kBitrateMost;
            plan.groups.push_back(group);
        }
        plan.fields.diskTb = model::kDiskTbLeast;
        plan.fields.layoutIndex = model::kLayoutRaid5;
        plan.fields.recorder.hotSpares = 1;
        const report::PlanReport report = ReportOf(plan);
        QCOMPARE(report.recorder.last(),
                 u"所需录像机：方案过大，单台录像机所需硬盘超过999999999999999块，无法计算。"_s);
        QVERIFY(Shown(report.order).rows.isEmpty());
        // Every layout, and RAID 6 without the hot spare.
        QCOMPARE(report.layouts.rows.size(), qsizetype(model::kLayoutCount + 1));
        for (qsizetype row = 0; row < report.layouts.rows.size(); ++row) {
            QCOMPARE(ShownCell(report.layouts, row, report::layout_column::kDisks), u"—"_s);
        }
    }

    // JBOD has nothing to rebuild onto a spare: the spares are not bought, and the plan says
    // why, in the notes' words.
    void noSparesForJbod() {
        model::SitePlan plan = School();
        plan.fields.layoutIndex = model::kLayoutJbod;
        const report::PlanReport report = ReportOf(plan);
        QCOMPARE(ShownCell(report.order, 1, report::order_column::kNote), u"热备盘未计入"_s);
        QVERIFY(report.recorder.join(QString()).contains(u"热备盘未计入"_s));
    }
};

QTEST_GUILESS_MAIN(OrderListTest)
#include "order_list_test.moc"
