// The copied text, the CSV and the file writing, on a plan written out by hand.
#include "exports/plan_export.h"
#include "plan_report_fixture.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <memory>

using namespace sorvanta::exports;
using namespace sorvanta;
using sorvanta::report::PlanFigure;
using sorvanta::report::PlanReport;
using namespace plan_test;
using namespace Qt::StringLiterals;

namespace {

// Reads CSV as Excel writes it: cells apart by commas, a quoted cell may hold commas, line
// breaks and doubled quotes, every row ends in CR LF. A bare line feed or carriage return
// outside quotes, or a stray quote, is reported in `problem`.
QList<QStringList> ReadCsv(const QString& text, QString* problem) {
    QList<QStringList> rows;
    QStringList row;
    QString cell;
    bool quoted = false;
    bool wasQuoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            if (c != u'"') {
                cell += c;
            } else if (i + 1 < text.size() && text.at(i + 1) == u'"') {
                cell += c;
                ++i;
            } else {
                quoted = false;
            }
            continue;
        }
        if (c == u'"') {
            if (!cell.isEmpty() || wasQuoted) {
                *problem = u"a quote inside an unquoted cell at %1"_s.arg(i);
                return rows;
            }
            quoted = true;
            wasQuoted = true;
        } else if (c == u',') {
            row << cell;
            cell.clear();
            wasQuoted = false;
        } else if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n') {
            row << cell;
            rows << row;
            row.clear();
            cell.clear();
            wasQuoted = false;
            ++i;
        } else if (c == u'\r' || c == u'\n') {
            *problem = u"a line break without CR LF at %1"_s.arg(i);
            return rows;
        } else {
            cell += c;
        }
    }
    if (quoted || !row.isEmpty() || !cell.isEmpty()) {
        *problem = u"the last row does not end in CR LF"_s;
    }
    return rows;
}

// The rows of the CSV, its byte-order mark checked and taken off.
QList<QStringList> CsvRows(const QByteArray& csv) {
    if (!csv.startsWith("\xEF\xBB\xBF")) {
        qWarning("no byte-order mark");
        return {};
    }
    QString problem;
    const QList<QStringList> rows = ReadCsv(QString::fromUtf8(csv.mid(3)), &problem);
    if (!problem.isEmpty()) {
        qWarning("%s", qPrintable(problem));
        return {};
    }
    return rows;
}

// A cell as a spreadsheet must keep it: one that starts like a formula behind an apostrophe.
QString AsText(const QString& cell) {
    return !cell.isEmpty() && u"=+-@"_s.contains(cell.front()) ? u'\'' + cell : cell;
}

QStringList AsText(const QStringList& cells) {
    QStringList out;
    for (const QString& cell : cells) {
        out << AsText(cell);
    }
    return out;
}

// The lines of a table in the copied text: its heading line and the lines under it, each
// split at its tabs.
QList<QStringList> TabTable(const QString& text, const QStringList& headings) {
    const QStringList lines = text.split(u'\n');
    const qsizetype start = lines.indexOf(headings.join(u'\t'));
    QList<QStringList> table;
    for (qsizetype i = start; start >= 0 && i < lines.size() && !lines[i].isEmpty(); ++i) {
        table << lines[i].split(u'\t');
    }
    return table;
}

// The layouts with the mark column the exports add: "√" in the chosen row.
QList<QStringList> MarkedLayoutRows(const report::TextTable& layouts) {
    QList<QStringList> rows;
    rows << (layouts.headings + QStringList{u"所选"_s});
    for (qsizetype row = 0; row < layouts.rows.size(); ++row) {
        rows << (layouts.rows[row] + QStringList{row == layouts.markedRow ? u"√"_s : QString()});
    }
    return rows;
}

QList<QStringList> MarkedLayoutRows(const PlanReport& document) {
    return MarkedLayoutRows(Shown(document.layouts));
}

} // namespace

class PlanExportTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Hardware at hand short of the asked days: the copy and the CSV say so in words on the
    // line after the order list's heading, before its rows, and neither says the arrays
    // were sized to the cameras.
    void shortageHeadsTheOrderList() {
        const PlanReport document = ThreePlacesPlan();
        QCOMPARE(document.shortage, u"现有硬件不足：门卫 可存69天，要求90天"_s);
        const QString copied = PlanClipboardText(document);
        const QString csv = QString::fromUtf8(PlanCsv(document));
        QVERIFY(copied.contains(u'\n' + kOrderPart.toString() + u'\n' + document.shortage + u'\n' +
                                Shown(document.order).headings.join(u'\t')));
        QVERIFY(csv.contains(u"\r\n"_s + kOrderPart.toString() + u"\r\n"_s + document.shortage +
                             u"\r\n"_s + Csv(document.order).headings.join(u',')));
        QVERIFY(!copied.contains(u"足额配置"_s));
        QVERIFY(!csv.contains(u"足额配置"_s));
        QVERIFY(csv.contains(u"按通道设置录像配额(GiB/路)：B栋半球 2134，门卫 1105"_s));
    }

    void copiedTablesSplitIntoColumns() {
        const PlanReport document = ThreeGroupPlan();
        const QString text = PlanClipboardText(document);

        const report::TextTable shown = Shown(document.groups);
        QList<QStringList> groups = {shown.headings};
        groups << shown.rows;
        for (QStringList& row : groups) {
            row = AsText(row);
        }
        QCOMPARE(TabTable(text, shown.headings), groups);
        QCOMPARE(TabTable(text, MarkedLayoutRows(document).first()), MarkedLayoutRows(document));
        QVERIFY(text.startsWith(u"视频监控存储方案\n"_s));
        QVERIFY(!text.contains(u'\r'));
    }

    void copiedCellsStayOnTheirLine() {
        PlanReport document = ThreeGroupPlan();
        document.groups.rows[0].cells[document.groups.ColumnOf(u"名称")] =
            report::Cell::Text(u"B区\t走廊\n西"_s);
        const report::TextTable shown = Shown(document.groups);
        const QList<QStringList> table = TabTable(PlanClipboardText(document), shown.headings);
        QCOMPARE(table.size(), shown.rows.size() + 1);
        QCOMPARE(table.at(1).size(), shown.headings.size());
        QCOMPARE(table.at(1).first(), u"B区 走廊 西"_s);
    }

    // A text that reaches a header line or a note, pasted or from an older file, makes no line
    // of the copy and no cell of the CSV that a spreadsheet takes for a formula.
    void noExportedLineReadsAsFormula_data() {
        QTest::addColumn<QString>("text");
        QTest::addRow("line break, then a formula") << u"华东\n=2+3"_s;
        QTest::addRow("carriage return, then a command") << u"A\r@SUM(1)"_s;
        QTest::addRow("a formula alone") << u"=HYPERLINK(\"x\")"_s;
        QTest::addRow("a sign first") << u"-1层"_s;
    }

    void noExportedLineReadsAsFormula() {
        QFETCH(QString, text);
        PlanReport document = ThreeGroupPlan();
        document.title = text;
        document.header.first().label = text;
        document.header[1].value = text;
        document.recorder << text;
        document.installerNote = text;
        const auto readsAsFormula = [](const QString& cell) {
            return !cell.isEmpty() && u"=+-@"_s.contains(cell.front());
        };
        for (const QString& line : PlanClipboardText(document).split(u'\n')) {
            for (const QString& cell : line.split(u'\t')) {
                QVERIFY2(!readsAsFormula(cell), qPrintable(line));
            }
        }
        for (const QStringList& row : CsvRows(PlanCsv(document))) {
            for (const QString& cell : row) {
                QVERIFY2(!readsAsFormula(cell), qPrintable(cell));
            }
        }
    }

    // Each figure of the document, with its label and unit, on a line of the copied text
    // that a chat shows as it stands.
    void copiedFiguresReadAsLines() {
        const PlanReport document = ThreeGroupPlan();
        const QStringList lines = PlanClipboardText(document).split(u'\n');
        QList<PlanFigure> figures = document.header;
        figures << document.totals;
        for (const PlanFigure& figure : figures) {
            QString line = figure.label + u'：' + figure.value;
            if (!figure.unit.isEmpty()) {
                line += u' ' + figure.unit;
            }
            QVERIFY2(lines.contains(line), qPrintable(line));
        }
        for (const QString& line : document.recorder) {
            QVERIFY2(lines.contains(line), qPrintable(line));
        }
        QVERIFY(lines.contains(document.assumptions.join(QString())));
        for (const QString& line : document.installerNote.split(u'\n')) {
            QVERIFY2(lines.contains(line), qPrintable(line));
        }
    }

    // A group's place stands beside its name in the copied text and the CSV.
    void placeFollowsTheName_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("between");
        const PlanReport document = PlacedPlan();
        QTest::addRow("copied") << PlanClipboardText(document) << u"\t"_s;
        QTest::addRow("CSV") << QString::fromUtf8(PlanCsv(document)) << u","_s;
    }

    void placeFollowsTheName() {
        QFETCH(QString, text);
        QFETCH(QString, between);
        for (const QString& row : {u"名称|位置|数量"_s, u"半球|A栋机房|"_s, u"道闸|门卫室|"_s}) {
            const QString line = QString(row).replace(u'|', between);
            QVERIFY2(text.contains(line), qPrintable(line + u"\nnot in\n"_s + text));
        }
    }

    void csvStartsWithByteOrderMarkAndEndsLinesInCrLf() {
        const QByteArray csv = PlanCsv(ThreeGroupPlan());
        QVERIFY(csv.startsWith("\xEF\xBB\xBF"));
        QVERIFY(csv.endsWith("\r\n"));
        QCOMPARE(csv.count('\n'), csv.count("\r\n"));
        QVERIFY(!CsvRows(csv).isEmpty());
        // The Chinese is UTF-8, as the byte-order mark says.
        QVERIFY(csv.contains(QStringLiteral("视频监控存储方案").toUtf8()));
    }

    void csvQuotesWhereNeeded_data() {
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QByteArray>("written");
        QTest::addRow("plain") << u"张工"_s << QByteArray("张工");
        QTest::addRow("comma and quotes")
            << u"华东建设, \"一期\""_s << QByteArray("\"华东建设, \"\"一期\"\"\"");
        QTest::addRow("leading plus")
            << u"+滨江花园 3 号楼"_s << QByteArray("\"'+滨江花园 3 号楼\"");
        QTest::addRow("leading equals") << u"=停车场"_s << QByteArray("\"'=停车场\"");
        QTest::addRow("leading minus") << u"-1层车库"_s << QByteArray("\"'-1层车库\"");
        QTest::addRow("leading at") << u"@大门"_s << QByteArray("\"'@大门\"");
        QTest::addRow("line break") << u"一\n二"_s << QByteArray("\"一\n二\"");
        QTest::addRow("blank at the end") << u"西门 "_s << QByteArray("\"西门 \"");
    }

    void csvQuotesWhereNeeded() {
        QFETCH(QString, cell);
        QFETCH(QByteArray, written);
        PlanReport document = ThreeGroupPlan();
        document.header[2].value = cell;
        const QByteArray csv = PlanCsv(document);
        const QByteArray line = QByteArray("\r\n编制人,") + written + QByteArray("\r\n");
        QVERIFY2(csv.contains(line), csv.constData());
        const QList<QStringList> rows = CsvRows(csv);
        QVERIFY(rows.contains(QStringList{u"编制人"_s, AsText(cell)}));
    }

    // Read back, the CSV holds the hand-over fields, then its own tables: one row per group
    // with its name first, the total row, then the layout rows, the totals, the recorder check
    // and the notes.
    void csvReadsBackAsTheDocument() {
        const PlanReport document = ThreeGroupPlan();
        const QList<QStringList> rows = CsvRows(PlanCsv(document));
        QVERIFY(!rows.isEmpty());
        QCOMPARE(rows.first(), QStringList{document.title});
        for (const PlanFigure& figure : document.header) {
            QVERIFY2(rows.contains(QStringList{figure.label, AsText(figure.value)}),
                     qPrintable(figure.label));
        }

        const report::TextTable csvGroups = Csv(document.groups);
        const qsizetype groups = rows.indexOf(csvGroups.headings);
        QVERIFY(groups > 0);
        QCOMPARE(rows.at(groups - 1), QStringList{u"摄像头分组"_s});
        for (qsizetype i = 0; i < csvGroups.rows.size(); ++i) {
            QCOMPARE(rows.value(groups + 1 + i), AsText(csvGroups.rows[i]));
        }
        QCOMPARE(rows.value(groups + csvGroups.rows.size()).first(), u"合计"_s);
        // The window's texts of the groups are not in the CSV.
        QVERIFY(!rows.contains(AsText(Shown(document.groups).rows.first())));

        const QList<QStringList> layouts = MarkedLayoutRows(Csv(document.layouts));
        const qsizetype layoutStart = rows.indexOf(layouts.first());
        QVERIFY(layoutStart > groups + csvGroups.rows.size());
        QCOMPARE(rows.mid(layoutStart, layouts.size()), layouts);

        for (const PlanFigure& figure : document.totals) {
            QVERIFY2(rows.contains(QStringList{figure.label, figure.value, figure.unit}),
                     qPrintable(figure.label));
        }
        QStringList lines = document.recorder + document.assumptions;
        lines << document.installerNote.split(u'\n');
        for (const QString& line : lines) {
            QVERIFY2(rows.contains(QStringList{line}), qPrintable(line));
        }
    }

    void noMarkColumnWithoutAChosenLayout() {
        PlanReport document = ThreeGroupPlan();
        document.layouts.markedRow = -1;
        const QList<QStringList> rows = CsvRows(PlanCsv(document));
        QVERIFY(rows.contains(Csv(document.layouts).headings));
        QVERIFY(rows.contains(Csv(document.layouts).rows.last()));
        QCOMPARE(TabTable(PlanClipboardText(document), Shown(document.layouts).headings).value(1),
                 Shown(document.layouts).rows.first());
    }

    // A plan without groups exports the hand-over fields and the groups' headings alone: the
    // template a spreadsheet fills in.
    void planWithoutGroupsExportsTheTemplate() {
        sorvanta::model::SitePlan plan;
        plan.fields.customer = "华东物流园";
        const PlanReport document = report::MakePlanReport(plan, {}, ".", QDate(2026, 12, 13));
        const QList<QStringList> rows = CsvRows(PlanCsv(document));
        QCOMPARE(rows.size(), 8);
        QCOMPARE(rows.at(1), (QStringList{u"客户"_s, u"华东物流园"_s}));
        QCOMPARE(rows.at(6), QStringList{u"摄像头分组"_s});
        QCOMPARE(rows.at(7), CsvGroupHeadingsForTest());
    }
    // 40 cameras on 8 TB disks in RAID 5, dealt 20/20 onto arrays of 5 beside a hot spare
    // (not 31/9 onto arrays of 7 and 3, the same 12 disks): the copy and the CSV
    // carry what a failed disk costs each layout and recorder, the rule, and the note that
    // the plan's own layout breaks it.
    void failedDiskCostIsHandedOver() {
        sorvanta::model::SitePlan plan;
        sorvanta::model::CameraGroup group = sorvanta::model::DefaultGroup();
        group.cameras = 40;
        group.days = 90;
        plan.groups = {group};
        plan.fields.diskTb = 8;
        plan.fields.layoutIndex = sorvanta::model::kLayoutRaid5;
        plan.fields.recorder.bays = 8;
        plan.fields.recorder.hotSpares = 1;
        const std::vector<sorvanta::model::GroupFigures> figures = {
            sorvanta::model::CalculateGroup(group)};
        const PlanReport document = report::MakePlanReport(plan, figures, ".", QDate(2026, 12, 13));
        QVERIFY(document.adviceRule.startsWith(u"推荐规则（按规格书的最坏情况）"_s));
        QVERIFY2(document.adviceNote.startsWith(
                     u"RAID5 使用8 TB硬盘，重建约22小时，重建读错风险约92%"_s),
                 qPrintable(document.adviceNote));
        const QString copied = PlanClipboardText(document);
        const QList<QStringList> rows = CsvRows(PlanCsv(document));
        for (const QString& line : {document.adviceRule, document.adviceNote}) {
            QVERIFY2(copied.contains(line + u'\n'), qPrintable(line));
            QVERIFY2(rows.contains(QStringList{line}), qPrintable(line));
        }
        QVERIFY(copied.contains(u"所选布局RAID5：重建约22.2小时，重建读错风险约92.3%"_s));
        for (const QString& heading :
             {u"重建时间(小时)"_s, u"重建读错风险(%)"_s, u"每盘年写入(TB)"_s}) {
            QVERIFY2(Shown(document.layouts).headings.contains(heading), qPrintable(heading));
            QVERIFY2(Csv(document.recorders).headings.contains(heading), qPrintable(heading));
        }
        QVERIFY(rows.contains(Csv(document.layouts).headings + QStringList{u"所选"_s}));
        QVERIFY(rows.contains(Csv(document.recorders).headings));
        QVERIFY(copied.contains(u"RAID6 无热备"_s));
    }
};

QTEST_GUILESS_MAIN(PlanExportTest)
#include "plan_export_test.moc"
