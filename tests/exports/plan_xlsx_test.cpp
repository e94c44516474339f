// The plan's Excel workbook, read back with openpyxl: its sheets in order under the customer's
// fields, each table's heading row bold and frozen and its columns wide enough for the Chinese
// headings, every figure a number cell equal to what the window shows, the groups' totals SUM
// formulas carrying their sums, the chosen layout marked, the same bytes for the same plan
// and day; and a workbook that cannot be written says why and leaves nothing.
#include "document/plan_document.h"
#include "exports/export_file.h"
#include "exports/plan_xlsx.h"
#include "priced_factory.h"
#include "project/project_file.h"
#include "project/sample_plans.h"
#include "report/group_columns.h"
#include "report/plan_report.h"
#include "report/recorder_tables.h"
#include "xlsx_reader.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace sorvanta;
using namespace plan_test;
using namespace Qt::StringLiterals;

namespace {

// The fixed day every workbook and report here is dated by, so that two writes of one plan can be
// compared byte for byte and the order sheet's date cell has a known value.
const QDate kToday(2026, 12, 13);

// A figure column of a sheet and the column of the window's table that shows the same
// figure; `pattern` takes the figure out of the window's text (its first capture). A window
// text that does not match has no figure: the sheet then holds the same text, or nothing.
struct FigureColumn {
    // Zero-based column in the sheet, counted the same way as CellAt and ColumnLetter count it, so
    // 0 is column A.
    int sheetColumn = 0;
    QStringView windowColumn; // its id in the report's table
    // The regular expression is applied to the whole shown text. If it matches, its first capture
    // must equal the sheet cell's number. If it does not match, the cell is checked as text
    // instead.
    QString pattern;
};
using FigureColumns = QList<FigureColumn>;

// Takes the leading integer or decimal, which must be followed by the end of the text, a space or
// an en dash. A range therefore yields its lower end and a shortage note is dropped.
const QString kLeading = u"^(\\d+(?:\\.\\d+)?)(?:$| |–)"_s; // "32", "15 不足", "34–40"
// The window shows TB and TiB in one text. kLeading takes the TB figure and this pattern takes the
// TiB figure after "约", so one window column feeds two sheet columns.
const QString kTib = u"约 (\\d+\\.\\d+) TiB"_s;

// The three-group site of the project tests, the second group's bitrate measured so that
// both sources of a bitrate are in it; "short of days" gives it one recorder of four disks,
// so that groups keep fewer days than asked; "no disk size" has no arrays at all.
model::SitePlan SiteNamed(const QString& name) {
    // The project file is found relative to this test's source with QFINDTESTDATA. If it cannot be
    // read, value_or falls back to an empty plan.
    const project::ProjectReadResult read =
        project::OpenProjectFile(QFINDTESTDATA("../project/three_group_site.sorvanta"));
    model::SitePlan site = read.plan.value_or(model::SitePlan{});
    // Guards the index for the empty plan. With fewer than two groups, no bitrate is set.
    if (site.groups.size() > 1) {
        site.groups[1].measuredBitrate = 4.0;
    }
    // Any other name, such as "three groups", leaves the plan exactly as it was read.
    if (name == u"short of days") {
        // Four disks in a single recorder is less storage than the three groups ask for. The tests
        // below rely on this through the red "不足" cells and the shortage line.
        site.fields.disksPerRecorder = 4;
        site.fields.recorderCount = 1;
    } else if (name == u"no disk size") {
        // A disk size of zero leaves the layouts nothing to size, which is how this site ends up
        // with no arrays.
        site.fields.diskTb = 0;
    }
    return site;
}

std::unique_ptr<document::PlanDocument> DocumentOf(const model::SitePlan& site) {
    auto document = std::make_unique<document::PlanDocument>();
    // Reset loads the plan into the document. The report and the export both read from the
    // document, never from the SitePlan directly.
    document->Reset(site);
    return document;
}

// A Chinese character takes two widths of a digit.
int TextWidth(const QString& text) {
    // Counts in widths of one digit. For example, "每天录像(小时)" has six Han characters and two ASCII
    // brackets, so its width is 6×2+2 = 14.
    int width = 0;
    for (const QChar c : text) {
        // Han characters and code points from U+FF00 upward count as two; everything else counts
        // as one.
        width += c.script() == QChar::Script_Han || c.unicode() >= 0xFF00 ? 2 : 1;
    }
    return width;
}

// Turns a zero-based column into one letter: 0 gives A and 14 gives O. It is only a single letter
// for columns 0 to 25.
QString ColumnLetter(int column) {
    return QString(QChar(u'A' + column));
}

// A number cell, or a formula carrying a number.
bool IsNumber(const QJsonObject& cell) {
    // A formula cell's own type describes the formula text, so for formulas the type of the cached
    // result is checked instead.
    const QString type =
        cell.value(cell.value(u"formula"_s).toBool() ? u"cached_type"_s : u"type"_s).toString();
    return type == u"int" || type == u"float";
}

// The report's table a sheet holds.
const report::Table& TableOf(const report::PlanReport& report, const QString& sheet) {
    // Any sheet name other than these two falls through to the layout comparison table.
    if (sheet == u"分组") {
        return report.groups;
    }
    if (sheet == u"录像机") {
        return report.recorders;
    }
    return report.layouts;
}

QString Shown(const report::Table& table, qsizetype row, QStringView column) {
    // Passes "." to ShownText, the same argument MakePlanReport is given in these tests, so the
    // text compared is the text the window renders.
    return report::ShownText(table.At(row, column), ".");
}

FigureColumns FiguresOf(const QString& sheet) {
    if (sheet == u"分组") {
        namespace g = report::group_column;
        // The sheet columns match positions in the groups heading list. For example, column 2 is
        // 数量, 11 is 事件占比(%) and 13 is 每路码流(Mbit/s). Columns 3 to 6, 10 and 12 hold text and are
        // not listed here.
        return {{2, u"cameras", kLeading},
                {7, u"frames", kLeading},
                {8, u"hours", kLeading},
                {9, u"days", kLeading},
                {11, g::kRecording, u"^事件 (\\d+)%$"_s},
                {13, g::kBitrate, u"^(?:实测 )?(\\d+\\.\\d+)$"_s},
                {14, g::kBandwidth, kLeading},
                {15, g::kDayStorage, kLeading},
                {16, g::kRequired, kLeading},
                {17, g::kDaysHeld, kLeading}};
    }
    if (sheet == u"录像机") {
        namespace r = report::recorder_column;
        // The days per group are the window's text; the least of them a number beside it.
        return {{4, r::kChannels, kLeading}, {5, r::kBandwidth, kLeading},
                {6, r::kRequired, kLeading}, {8, r::kUsable, kLeading},
                {9, r::kUsable, kTib},       {10, r::kUsage, kLeading},
                {11, r::kDays, u"^$"_s},     {12, r::kLeastDays, kLeading}};
    }
    namespace l = report::layout_column;
    // As with the recorders, the usable text feeds two columns here: TB in column 3 and TiB in
    // column 4.
    return {{1, l::kRecorders, kLeading},
            {2, l::kDisks, kLeading},
            {3, l::kUsable, kLeading},
            {4, l::kUsable, kTib},
            {5, l::kMayFail, kLeading}};
}

} // namespace

class PlanXlsxTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() {
        // QTest calls init before every test function. Replacing the pointer removes the previous
        // directory, so each test writes its workbook into a folder that starts empty.
        folder_ = std::make_unique<QTemporaryDir>();
        QVERIFY(folder_->isValid());
    }

    void sheetsInOrderUnderTheCustomersFields() {
        const model::SitePlan site = SiteNamed(u"three groups"_s);
        QJsonObject book;
        QVERIFY(Written(site, &book));
        QStringList names;
        // Sheet order is the order of the reader's "sheets" array, which is the order the sheets
        // appear in the workbook.
        for (const QJsonValue sheet : book.value(u"sheets"_s).toArray()) {
            names << sheet.toObject().value(u"name"_s).toString();
        }
        QCOMPARE(names, QStringList({u"采购清单"_s, u"分组"_s, u"录像机"_s, u"阵列比较"_s,
                                     u"录像机设置表"_s}));

        const QJsonObject order = SheetNamed(book, u"采购清单"_s);
        const QStringList labels{u"客户"_s, u"项目"_s, u"编制人"_s, u"日期"_s};
        // There are three values for four labels. The fourth row holds the date, which is a
        // datetime cell and is checked on its own below.
        const QStringList values{QString::fromStdString(site.fields.customer),
                                 QString::fromStdString(site.fields.site),
                                 QString::fromStdString(site.fields.author)};
        for (int row = 0; row < labels.size(); ++row) {
            QCOMPARE(CellAt(order, row, 0).value(u"value"_s).toString(), labels.at(row));
        }
        for (int row = 0; row < values.size(); ++row) {
            // Guards against a vacuous check: an empty field would also match an empty cell.
            QVERIFY(!values.at(row).isEmpty());
            QCOMPARE(CellAt(order, row, 1).value(u"value"_s).toString(), values.at(row));
        }
        const QJsonObject date = CellAt(order, 3, 1);
        // The date is a real datetime at midnight of kToday, not text. This shows that the plan's
        // day is what gets written.
        QCOMPARE(date.value(u"type"_s).toString(), u"datetime"_s);
        QCOMPARE(date.value(u"value"_s).toString(), u"2026-12-13T00:00:00"_s);
        // A date does not run over into the next cell as a text does: its column fits it.
        QVERIFY(order.value(u"widths"_s).toObject().value(u"B"_s).toDouble() >= 10);
    }

    void headingRowsBoldFrozenAndWide_data() {
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("headings");
        // The order table's headings sit on row 5, below the customer fields. The other sheets
        // start their table on row 0.
        QTest::addRow("order") << u"采购清单"_s << 5
                               << QStringList{u"项目"_s, u"数量"_s, u"单位"_s, u"说明"_s};
        QTest::addRow("groups") << u"分组"_s << 0
                                << QStringList{u"名称"_s,
                                               u"位置"_s,
                                               u"数量"_s,
                                               u"压缩格式"_s,
                                               u"分辨率"_s,
                                               u"视频质量"_s,
                                               u"场景活动"_s,
                                               u"帧数"_s,
                                               u"每天录像(小时)"_s,
                                               u"存储天数"_s,
                                               u"录像方式"_s,
                                               u"事件占比(%)"_s,
                                               u"码流来源"_s,
                                               u"每路码流(Mbit/s)"_s,
                                               u"带宽(Mbit/s)"_s,
                                               u"每天存储(GB)"_s,
                                               u"所需容量(TB)"_s,
                                               u"可存天数"_s,
                                               u"备注"_s};
        QTest::addRow("recorders")
            << u"录像机"_s << 0 << QStringList{u"位置"_s,           u"录像机"_s,
                                               u"台数"_s,           u"分配"_s,
                                               u"路数"_s,           u"带宽(Mbit/s)"_s,
                                               u"所需容量(TB)"_s,   u"阵列"_s,
                                               u"可用容量(TB)"_s,   u"可用容量(TiB)"_s,
                                               u"使用率(%)"_s,      u"可存天数"_s,
                                               u"可存天数(最少)"_s, u"录像配额(GiB/路)"_s,
                                               u"重建时间(小时)"_s, u"重建读错风险(%)"_s,
                                               u"每盘年写入(TB)"_s};
        QTest::addRow("layouts") << u"阵列比较"_s << 0
                                 << QStringList{u"阵列布局"_s,
                                                u"录像机(台)"_s,
                                                u"硬盘(块)"_s,
                                                u"可用容量(TB)"_s,
                                                u"可用容量(TiB)"_s,
                                                u"每台可坏盘数"_s,
                                                u"重建时间(小时)"_s,
                                                u"重建读错风险(%)"_s,
                                                u"每盘年写入(TB)"_s,
                                                u"推荐"_s,
                                                u"所选"_s};
    }

    void headingRowsBoldFrozenAndWide() {
        QFETCH(QString, sheet);
        QFETCH(int, row);
        QFETCH(QStringList, headings);
        QJsonObject book;
        QVERIFY(Written(SiteNamed(u"three groups"_s), &book));
        const QJsonObject table = SheetNamed(book, sheet);
        // Freezing at the cell below the heading keeps the heading visible while scrolling. The
        // heading's zero-based row r is spreadsheet row r+1, so the freeze cell is A(r+2): the
        // order sheet freezes at A7 and the others at A2.
        QCOMPARE(table.value(u"freeze"_s).toString(), u"A%1"_s.arg(row + 2));
        const QJsonObject widths = table.value(u"widths"_s).toObject();
        for (int column = 0; column < headings.size(); ++column) {
            const QJsonObject cell = CellAt(table, row, column);
            QCOMPARE(cell.value(u"value"_s).toString(), headings.at(column));
            QVERIFY2(cell.value(u"bold"_s).toBool(), qPrintable(headings.at(column)));
            // Columns are matched to headings by position: heading i sits in column i, whose
            // letter is ColumnLetter(i).
            const double width = widths.value(ColumnLetter(column)).toDouble();
            QVERIFY2(width >= TextWidth(headings.at(column)),
                     qPrintable(u"%1: %2"_s.arg(headings.at(column)).arg(width)));
        }
        // The cell right after the last heading is empty, which proves the table has exactly these
        // columns and no more.
        QVERIFY(CellAt(table, row, int(headings.size())).isEmpty());
        // Only the heading row is bold among the table's first row of figures.
        QVERIFY(!CellAt(table, row + 1, 0).value(u"bold"_s).toBool());
    }

    void figuresAreNumbersAsTheWindowShows_data() {
        QTest::addColumn<QString>("site");
        QTest::addColumn<QString>("sheet");
        // Every site is crossed with every table sheet, giving nine rows. The short and diskless
        // sites exercise shortage notes and empty layouts.
        for (const QString& site : {u"three groups"_s, u"short of days"_s, u"no disk size"_s}) {
            for (const QString& sheet : {u"分组"_s, u"录像机"_s, u"阵列比较"_s}) {
                QTest::addRow("%s, %s", qPrintable(site), qPrintable(sheet)) << site << sheet;
            }
        }
    }

    void figuresAreNumbersAsTheWindowShows() {
        QFETCH(QString, site);
        QFETCH(QString, sheet);
        const model::SitePlan plan = SiteNamed(site);
        const auto document = DocumentOf(plan);
        // Built from a separate document holding the same plan, with the same day, so the window's
        // texts come from the same report the export writes.
        const report::PlanReport report = report::MakePlanReport(*document, ".", kToday);
        QJsonObject book;
        QVERIFY(Written(plan, &book));
        const QJsonObject table = SheetNamed(book, sheet);
        const report::Table& shownTable = TableOf(report, sheet);
        // The groups' total row aside.
        const int rows = int(shownTable.rows.size()) - (sheet == u"分组" ? 1 : 0);
        QVERIFY(rows > 0);
        int numbers = 0;
        int shortDays = 0;
        for (int row = 0; row < rows; ++row) {
            for (const FigureColumn& figure : FiguresOf(sheet)) {
                const QString shown = Shown(shownTable, row, figure.windowColumn);
                // The cell is read at row + 1 to skip the heading row.
                const QJsonObject cell = CellAt(table, row + 1, figure.sheetColumn);
                // Only used in failure messages. It names the sheet, row and column and puts the
                // window text next to the sheet cell's shown value.
                const QString where = u"%1 row %2 column %3: window %4, sheet %5"_s.arg(sheet)
                                          .arg(row + 1)
                                          .arg(figure.sheetColumn)
                                          .arg(shown, ShownOf(cell).toVariant().toString());
                const QRegularExpressionMatch match =
                    QRegularExpression(figure.pattern).match(shown);
                // Days short of the asked ones read in red, a number or the window's text.
                if (shown.contains(u"不足"_s)) {
                    // openpyxl reports colours as ARGB hex, so FFFF0000 is opaque red.
                    QVERIFY2(cell.value(u"colour"_s).toString() == u"FFFF0000"_s,
                             qPrintable(where));
                }
                // A continuous group records the whole of its hours: 事件占比 100, as in the CSV.
                const bool wholeHours =
                    shown == u"连续"_s && cell.value(u"value"_s).toDouble() == 100;
                if (!match.hasMatch()) {
                    // There are three ways to pass: an empty cell, such as a layout figure for the
                    // diskless site; the same text as the window; or the continuous case.
                    QVERIFY2(cell.isEmpty() || cell.value(u"value"_s).toString() == shown ||
                                 wholeHours,
                             qPrintable(where));
                    continue;
                }
                // A matched figure has to be a numeric cell or a formula with a numeric cached
                // value. Text that merely looks like a number fails here.
                QVERIFY2(IsNumber(cell), qPrintable(where));
                QVERIFY2(ShownOf(cell).toDouble() == match.captured(1).toDouble(),
                         qPrintable(where));
                ++numbers;
                // Only the " 不足" suffix is checked here. A text containing the mark elsewhere has
                // already been required to be red above.
                if (shown.endsWith(u" 不足")) {
                    // Still a number, shown as the window shows it.
                    QVERIFY2(cell.value(u"format"_s).toString().contains(u"不足"_s),
                             qPrintable(where));
                    ++shortDays;
                }
            }
        }
        // Requires at least as many numbers as rows. This way a sheet whose cells all fell back to
        // text cannot pass.
        QVERIFY(numbers >= rows);
        // The layout comparison has no day figures, so only the groups and recorders sheets must
        // show a shortage for this site.
        if (site == u"short of days" && sheet != u"阵列比较") {
            QVERIFY(shortDays > 0);
        }
    }

    // The groups' bitrate source and recording beside the figures.
    void bitrateSourceAndRecording() {
        const model::SitePlan site = SiteNamed(u"three groups"_s);
        QJsonObject book;
        QVERIFY(Written(site, &book));
        const QJsonObject groups = SheetNamed(book, u"分组"_s);
        // Group i sits on sheet row i + 1 because of the heading on row 0.
        for (int i = 0; i < int(site.groups.size()); ++i) {
            const model::CameraGroup& group = site.groups[std::size_t(i)];
            QCOMPARE(CellAt(groups, i + 1, 0).value(u"value"_s).toString(),
                     QString::fromStdString(group.name));
            // Column 10 is 录像方式 and column 12 is 码流来源. SiteNamed gives the second group a measured
            // bitrate, so both words 实测 and 估算 are reached.
            QCOMPARE(CellAt(groups, i + 1, 10).value(u"value"_s).toString(),
                     group.eventRecording ? u"事件"_s : u"连续"_s);
            QCOMPARE(CellAt(groups, i + 1, 12).value(u"value"_s).toString(),
                     group.measuredBitrate ? u"实测"_s : u"估算"_s);
        }
    }

    // A group's place is the text beside its name; a group without one leaves the cell empty.
    void placeFollowsTheName() {
        model::SitePlan site = SiteNamed(u"three groups"_s);
        // Only the first two groups get a place. The third keeps whatever location the project
        // file gave it, which covers the empty case.
        site.groups[0].location = "A栋机房";
        site.groups[1].location = "门卫室";
        QJsonObject book;
        QVERIFY(Written(site, &book));
        const QJsonObject groups = SheetNamed(book, u"分组"_s);
        // The heading is checked too, so that the place column cannot sit anywhere but right after
        // the name.
        QCOMPARE(CellAt(groups, 0, 1).value(u"value"_s).toString(), u"位置"_s);
        for (int i = 0; i < int(site.groups.size()); ++i) {
            QCOMPARE(CellAt(groups, i + 1, 1).value(u"value"_s).toString(),
                     QString::fromStdString(site.groups[std::size_t(i)].location));
        }
    }

    void totalsAreSums_data() {
        QTest::addColumn<int>("sheetColumn");
        QTest::addColumn<QString>("windowColumn");
        namespace g = report::group_column;
        // The sheet columns follow the groups heading order: 2 is 数量, 14 is 带宽, 15 is 每天存储 and 16
        // is 所需容量.
        QTest::addRow("cameras") << 2 << u"cameras"_s;
        QTest::addRow("bandwidth") << 14 << g::kBandwidth.toString();
        QTest::addRow("storage a day") << 15 << g::kDayStorage.toString();
        QTest::addRow("required capacity") << 16 << g::kRequired.toString();
    }

    void totalsAreSums() {
        QFETCH(int, sheetColumn);
        QFETCH(QString, windowColumn);
        const model::SitePlan site = SiteNamed(u"three groups"_s);
        const auto document = DocumentOf(site);
        const report::PlanReport report = report::MakePlanReport(*document, ".", kToday);
        QJsonObject book;
        QVERIFY(Written(site, &book));
        const QJsonObject groups = SheetNamed(book, u"分组"_s);
        const int count = int(site.groups.size());
        // The total sits directly below the last group. With three groups it is zero-based row 4,
        // which is spreadsheet row 5.
        const int totalRow = count + 1;
        QCOMPARE(CellAt(groups, totalRow, 0).value(u"value"_s).toString(), u"合计"_s);

        const QJsonObject total = CellAt(groups, totalRow, sheetColumn);
        QVERIFY(total.value(u"formula"_s).toBool());
        const QString letter = ColumnLetter(sheetColumn);
        // The group rows 1 to count are spreadsheet rows 2 to count+1. For example, three groups
        // give "=SUM(C2:C4)" for the cameras column.
        QCOMPARE(total.value(u"value"_s).toString(),
                 u"=SUM(%1%2:%1%3)"_s.arg(letter).arg(2).arg(count + 1));
        double sum = 0;
        // Adds up the shown values of the group cells themselves, so the formula's cached result
        // is checked against what the sheet holds.
        for (int row = 1; row <= count; ++row) {
            sum += ShownOf(CellAt(groups, row, sheetColumn)).toDouble();
        }
        QVERIFY(total.value(u"cached_type"_s).toString() == u"int" ||
                total.value(u"cached_type"_s).toString() == u"float");
        const double cached = total.value(u"cached"_s).toDouble();
        // The comparison allows for rounding in floating-point addition. The exact comparison that
        // follows is against the window's total text.
        QVERIFY2(qAbs(cached - sum) < 1e-9, qPrintable(u"%1 != %2"_s.arg(cached).arg(sum)));
        QCOMPARE(cached,
                 Shown(report.groups, report.groups.rows.size() - 1, windowColumn).toDouble());
    }

    // Hardware at hand that keeps fewer days than asked: said in red above the order list,
    // its table under it, and no sheet says the arrays were sized to the cameras.
    void shortageAboveTheOrder() {
        const model::SitePlan site = SiteNamed(u"short of days"_s);
        const auto document = DocumentOf(site);
        const report::PlanReport report = report::MakePlanReport(*document, ".", kToday);
        // The report must produce a shortage line for this site, otherwise the sheet checks below
        // would have nothing to compare.
        QVERIFY(report.shortage.startsWith(u"现有硬件不足："_s));
        QJsonObject book;
        QVERIFY(Written(site, &book));
        const QJsonObject order = SheetNamed(book, u"采购清单"_s);
        // The shortage line takes row 5, where the table heading would otherwise start. This
        // pushes 项目 down to row 6.
        QCOMPARE(CellAt(order, 5, 0).value(u"value"_s).toString(), report.shortage);
        QCOMPARE(CellAt(order, 5, 0).value(u"colour"_s).toString(), u"FFFF0000"_s);
        QCOMPARE(CellAt(order, 6, 0).value(u"value"_s).toString(), u"项目"_s);
        // Scans every cell of every sheet. Values are read through toVariant so that number cells
        // are compared as text as well.
        for (const QJsonValue sheet : book.value(u"sheets"_s).toArray()) {
            for (const QJsonValue cell : sheet.toObject().value(u"cells"_s).toArray()) {
                const QString text = cell.toObject().value(u"value"_s).toVariant().toString();
                QVERIFY2(!text.contains(u"足额配置"_s), qPrintable(text));
            }
        }
    }

    void orderMatchesTheWindow_data() {
        QTest::addColumn<QString>("item"); // the sheet's first column starts with it
        QTest::addColumn<QString>("unit");
        QTest::addColumn<int>("windowRow");
        QTest::addColumn<QString>("windowColumn");
        QTest::addColumn<QString>("pattern");
        namespace o = report::order_column;
        // All three lines compare against the window's quantity column. Each pattern captures the
        // figure in front of its unit.
        const QString quantity = o::kQuantity.toString();
        QTest::addRow("recorders") << u"录像机"_s << u"台"_s << 0 << quantity << u"^(\\d+) 台$"_s;
        // The item text includes the disk size, so this row depends on the project file's disk
        // size.
        QTest::addRow("disks") << u"硬盘 8 TB"_s << u"块"_s << 1 << quantity << u"^(\\d+) 块$"_s;
        QTest::addRow("usable TB")
            << u"可用容量合计"_s << u"TB"_s << 2 << quantity << u"^(\\d+(?:\\.\\d+)?) TB$"_s;
    }

    void orderMatchesTheWindow() {
        QFETCH(QString, item);
        QFETCH(QString, unit);
        QFETCH(int, windowRow);
        QFETCH(QString, windowColumn);
        QFETCH(QString, pattern);
        const model::SitePlan site = SiteNamed(u"three groups"_s);
        const auto document = DocumentOf(site);
        const report::PlanReport report = report::MakePlanReport(*document, ".", kToday);
        QJsonObject book;
        QVERIFY(Written(site, &book));
        const QJsonObject order = SheetNamed(book, u"采购清单"_s);
        int found = -1;
        // For this site the heading is on row 5, so item rows start at 6. Ten rows are searched;
        // both the item in column 0 and the unit in column 2 must match exactly.
        for (int row = 6; row < 16 && found < 0; ++row) {
            if (CellAt(order, row, 0).value(u"value"_s).toString() == item &&
                CellAt(order, row, 2).value(u"value"_s).toString() == unit) {
                found = row;
            }
        }
        QVERIFY2(found >= 0, qPrintable(item + u" "_s + unit));
        // The window's rows: the order's rows but those the workbook alone has.
        const QList<qsizetype> shownRows = report::RowsIn(report.order, report::kWindow);
        const QString shown = Shown(report.order, shownRows.value(windowRow), windowColumn);
        const QRegularExpressionMatch match = QRegularExpression(pattern).match(shown);
        QVERIFY2(match.hasMatch(), qPrintable(shown));
        const QJsonObject cell = CellAt(order, found, 1);
        QVERIFY2(IsNumber(cell), qPrintable(cell.value(u"value"_s).toVariant().toString()));
        // Compares the cell's value directly. Quantities are plain numbers, not formulas with a
        // cached result.
        QCOMPARE(cell.value(u"value"_s).toDouble(), match.captured(1).toDouble());
    }

    void marksTheChosenLayout_data() {
        QTest::addColumn<int>("layout");
        // Layout indexes count the layout sheet's rows below the heading. Index 3 is expected on
        // row 4.
        QTest::addRow("RAID5, the project's") << 3;
        QTest::addRow("RAID6") << 5;
        QTest::addRow("JBOD") << 0;
    }

    void marksTheChosenLayout() {
        QFETCH(int, layout);
        model::SitePlan site = SiteNamed(u"three groups"_s);
        site.fields.layoutIndex = layout;
        QJsonObject book;
        QVERIFY(Written(site, &book));
        const QJsonObject layouts = SheetNamed(book, u"阵列比较"_s);
        QList<int> marked;
        for (const QJsonValue value : layouts.value(u"cells"_s).toArray()) {
            const QJsonObject cell = value.toObject();
            // Every cell of the sheet is scanned, so a second mark anywhere would show up in the
            // list.
            if (cell.value(u"value"_s).toString() == u"√") {
                marked << cell.value(u"row"_s).toInt();
                // Column 10 is 所选. Column 9, 推荐, must never carry this mark.
                QCOMPARE(cell.value(u"column"_s).toInt(), 10);
            }
        }
        // Exactly one mark is allowed, on the row that matches the chosen index.
        QCOMPARE(marked, QList<int>{layout + 1});
    }

    // A group's figures are formulas of its own row's cells, each carrying the program's
    // figure, so that a count edited in a spreadsheet carries through to them.
    void groupFiguresAreFormulasOfTheirRow_data() {
        QTest::addColumn<QString>("site");
        QTest::addRow("factory: continuous and events") << u"factory"_s;
        QTest::addRow("sub-streams and clips") << u"two streams"_s;
        QTest::addRow("sub-streams under quotas of their own") << u"two streams apart"_s;
    }

    void groupFiguresAreFormulasOfTheirRow() {
        QFETCH(QString, site);
        document::PlanDocument document;
        if (site == u"factory") {
            // The priced factory comes from priced_factory.h. The other two sites share
            // TwoStreamSite and differ only in whether the streams have separate quotas.
            QVERIFY(OpenPricedFactory(&document));
        } else {
            model::SitePlan plan = testing::TwoStreamSite();
            plan.fields.streamQuotas = site == u"two streams apart";
            document.Reset(plan);
        }
        const report::PlanReport report = report::MakePlanReport(document, ".", kToday);
        QJsonObject book;
        // The workbook is written from the same report whose figures the cached values are checked
        // against.
        QVERIFY(WrittenReport(report, &book));
        const QJsonObject sheet = SheetNamed(book, u"分组"_s);
        // Looks up a heading in the first 40 columns of the heading row, because sub-stream and
        // event columns shift the layout. It returns an empty string when the heading is absent.
        const auto letter = [&sheet](const QString& heading) -> QString {
            for (int column = 0; column < 40; ++column) {
                if (CellAt(sheet, 0, column).value(u"value"_s).toString() == heading) {
                    return ColumnLetter(column);
                }
            }
            return QString();
        };
        namespace g = report::group_column;
        const QString cameras = letter(u"数量"_s);
        const QString bitrate = letter(u"每路码流(Mbit/s)"_s);
        const QString hours = letter(u"每天录像(小时)"_s);
        const QString share = letter(u"事件占比(%)"_s);
        const QString days = letter(u"存储天数"_s);
        QVERIFY(!cameras.isEmpty() && !bitrate.isEmpty() && !hours.isEmpty() && !share.isEmpty() &&
                !days.isEmpty());
        int subStreams = 0;
        int clips = 0;
        for (int group = 0; group < int(document.Plan().groups.size()); ++group) {
            const model::CameraGroup& of = document.Plan().groups[std::size_t(group)];
            // Group g sits on sheet row g+1 counting from zero, which is spreadsheet row g+2 in
            // formulas. Group 0 therefore uses row "2".
            const QString row = QString::number(group + 2);
            const auto at = [&row](const QString& column) -> QString { return column + row; };
            const QString n = at(cameras);
            const QString b = at(bitrate);
            const QString h = at(hours);
            // The formulas below refer to these inputs, so each must be a plain number the
            // spreadsheet can compute with.
            for (const QString& column : {cameras, bitrate, hours, days}) {
                QVERIFY2(
                    ShownOf(CellAt(sheet, group + 1, column.front().unicode() - u'A')).isDouble(),
                    qPrintable(at(column)));
            }
            // A continuous group records all of its hours: a share of 100, or none at all.
            const QJsonValue shareCell =
                ShownOf(CellAt(sheet, group + 1, share.front().unicode() - u'A'));
            // This is the main stream's daily storage in GB before the share: cameras × bitrate ×
            // 0.45 × hours, in the operand order the export writes.
            QString main = u"%1*%2*0.45*%3"_s.arg(n, b, h);
            // An event group's share scales the main term by share/100. A continuous group with no
            // numeric share keeps the term unscaled.
            if (shareCell.isDouble()) {
                main += u"*%1/100"_s.arg(at(share));
            } else {
                QVERIFY(!of.eventRecording);
            }
            QString streams = b;
            QString subDay;
            // The GB figure is multiplied by the days, divided by 1000 and rounded to three
            // places. Sub-streams replace this formula below.
            QString required = u"=ROUND((%1*%2)/1000,3)"_s.arg(main, at(days));
            if (of.subStream) {
                const QString sub = at(letter(u"子码流(Mbit/s)"_s));
                const QString subDays = at(letter(u"子码流存储天数"_s));
                // Bandwidth covers both streams per camera, so the per-camera figure becomes the
                // sum in brackets.
                streams = u"(%1+%2)"_s.arg(b, sub);
                subDay = u"+%1*%2*0.45*%3"_s.arg(n, sub, h);
                // Each stream its own days under quotas of their own; else both the longer.
                required = document.Plan().fields.streamQuotas
                               ? u"=ROUND((%1*%2+%3*%4)/1000,3)"_s.arg(
                                     main, at(days), u"%1*%2*0.45*%3"_s.arg(n, sub, h), subDays)
                               : u"=ROUND((%1*%3+%2*%3)/1000,3)"_s.arg(
                                     main, u"%1*%2*0.45*%3"_s.arg(n, sub, h),
                                     u"MAX(%1,%2)"_s.arg(at(days), subDays));
                ++subStreams;
            }
            // Each entry holds a heading to locate the column, the report column whose figure the
            // cached value must equal, and the exact formula text.
            const QList<std::tuple<QString, QStringView, QString>> figures = {
                {u"带宽(Mbit/s)"_s, g::kBandwidth, u"=ROUND(%1*%2,2)"_s.arg(n, streams)},
                {u"每天存储(GB)"_s, g::kDayStorage, u"=ROUND(%1%2,1)"_s.arg(main, subDay)},
                {u"所需容量(TB)"_s, g::kRequired, required},
            };
            if (model::CountsEvents(of)) {
                // The clips' share is a formula of its own, which the storage follows.
                const QJsonObject cell = CellAt(sheet, group + 1, share.front().unicode() - u'A');
                // Clip seconds per day over the recorded seconds, as a percentage: count × seconds
                // / (hours × 3600) × 100, which simplifies to /(hours × 36). For example, 60 clips
                // of 30 s in 10 hours give 1800/360 = 5, and MIN caps the result at 100.
                QCOMPARE(cell.value(u"value"_s).toString(),
                         u"=MIN(100,%1*%2/(%3*36))"_s.arg(at(letter(u"每天事件次数"_s)),
                                                          at(letter(u"每次录像(秒)"_s)), h));
                QCOMPARE(cell.value(u"cached"_s).toDouble(),
                         report::ShownValue(report.groups.At(group, g::kEventShare)));
                ++clips;
            }
            for (const auto& [heading, id, formula] : figures) {
                const QJsonObject cell =
                    CellAt(sheet, group + 1, letter(heading).front().unicode() - u'A');
                QVERIFY2(cell.value(u"formula"_s).toBool(), qPrintable(heading + row));
                QCOMPARE(cell.value(u"value"_s).toString(), formula);
                // The cached result must equal the program's own figure, so a spreadsheet that
                // opens without recalculating shows the window's numbers.
                QCOMPARE(cell.value(u"cached"_s).toDouble(),
                         report::ShownValue(report.groups.At(group, id)));
            }
        }
        // The factory's groups are not guaranteed to use sub-streams or clips. The two-stream
        // sites must reach both branches.
        if (site != u"factory") {
            QVERIFY(subStreams > 0 && clips > 0);
        }
    }

    // The order's money: a line's amount its quantity times its price, the subtotal the sum of
    // the amounts, the tax the subtotal at 13% to the fen, the total the two added, each
    // carrying the quote's figure and shown to the fen.
    void orderMoneyIsFormulas() {
        document::PlanDocument document;
        QVERIFY(OpenPricedFactory(&document));
        const report::PlanReport report = report::MakePlanReport(document, ".", kToday);
        QVERIFY(report.quote.has_value());
        QJsonObject book;
        QVERIFY(WrittenReport(report, &book));
        const QJsonObject sheet = SheetNamed(book, u"采购清单"_s);
        // The table's heading row, under the customer's fields (项目 among them).
        int top = -1;
        // Looks for 项目 in rows 4 to 9 and stops at the first hit. Each miss sets top back to -1,
        // so the loop keeps going.
        for (int row = 4; row < 10 && top < 0; ++row) {
            top = CellAt(sheet, row, 0).value(u"value"_s).toString() == u"项目" ? row : -1;
        }
        QVERIFY(top >= 0);
        QMap<QString, int> columns;
        for (int column = 0; column < 10; ++column) {
            // Maps each heading text to its column across the first ten columns. Empty cells all
            // map to the key "".
            columns[CellAt(sheet, top, column).value(u"value"_s).toString()] = column;
        }
        const int quantity = columns.value(u"数量"_s, -1);
        const int price = columns.value(u"单价(元)"_s, -1);
        const int amount = columns.value(u"金额(元)"_s, -1);
        QVERIFY(quantity >= 0 && price >= 0 && amount >= 0);
        const auto name = [](int column, int row) -> QString {
            // Builds a spreadsheet reference with a 1-based row. For example, column 2 and
            // zero-based row 6 give "C7".
            return ColumnLetter(column) + QString::number(row + 1);
        };
        // The workbook lists every order row, including those the window leaves out. Sheet rows
        // follow this list one to one, starting below the heading.
        const QList<qsizetype> rows = report::RowsIn(report.order, report::kWorkbook);
        QList<int> priced;
        QMap<report::MoneySum, int> sums;
        double amounts = 0;
        for (qsizetype at = 0; at < rows.size(); ++at) {
            const report::Row& from = report.order.rows.at(rows.at(at));
            const int row = top + 1 + int(at);
            const QJsonObject cell = CellAt(sheet, row, amount);
            // Subtotal, tax and total rows are recorded by kind for the checks after the loop and
            // are not counted as priced lines.
            if (from.money != report::MoneySum::None) {
                sums[from.money] = row;
                continue;
            }
            // A line with no amount cell has no price and is left out of the sums.
            if (cell.isEmpty()) {
                continue;
            }
            QCOMPARE(cell.value(u"value"_s).toString(),
                     u"=%1*%2"_s.arg(name(quantity, row), name(price, row)));
            const double worked = ShownOf(CellAt(sheet, row, quantity)).toDouble() *
                                  ShownOf(CellAt(sheet, row, price)).toDouble();
            // Allows up to half a fen of difference, since the cached amount and the product of
            // the shown cells can differ in binary fractions.
            QVERIFY(qAbs(cell.value(u"cached"_s).toDouble() - worked) < 0.005);
            QCOMPARE(cell.value(u"format"_s).toString(), u"0.00"_s);
            QCOMPARE(CellAt(sheet, row, price).value(u"format"_s).toString(), u"0.00"_s);
            amounts += worked;
            priced << row;
        }
        // The recorders, the disks and the installation.
        QCOMPARE(priced.size(), 3);
        const model::Quote& quote = *report.quote;
        // The priced amounts, converted to fen and rounded, must add up to the quote's subtotal.
        QCOMPARE(qRound64(amounts * 100), quote.subtotalFen);
        const int subtotal = sums.value(report::MoneySum::Subtotal, -1);
        const int tax = sums.value(report::MoneySum::Tax, -1);
        const int total = sums.value(report::MoneySum::Total, -1);
        // The money rows must come after the last priced line, in the order subtotal, tax, total,
        // which the formulas below rely on.
        QVERIFY(subtotal > priced.last() && tax > subtotal && total > tax);
        const QList<std::tuple<int, QString, std::int64_t>> expected = {
            {subtotal,
             u"=SUM(%1:%2)"_s.arg(name(amount, priced.first()), name(amount, priced.last())),
             quote.subtotalFen},
            {tax, u"=ROUND(%1*13/100,2)"_s.arg(name(amount, subtotal)), quote.taxFen},
            {total, u"=%1+%2"_s.arg(name(amount, subtotal), name(amount, tax)), quote.totalFen},
        };
        for (const auto& [row, formula, fen] : expected) {
            const QJsonObject cell = CellAt(sheet, row, amount);
            QCOMPARE(cell.value(u"value"_s).toString(), formula);
            // Comparing rounded fen avoids floating-point noise in the cached decimal.
            QCOMPARE(qRound64(cell.value(u"cached"_s).toDouble() * 100), fen);
            QCOMPARE(cell.value(u"format"_s).toString(), u"0.00"_s);
        }
    }

    // Dated by the plan's day, not the clock: the same plan gives the same bytes.
    void samePlanSameBytes() {
        const model::SitePlan site = SiteNamed(u"three groups"_s);
        const auto document = DocumentOf(site);
        QString error;
        const QByteArray first = exports::PlanXlsx(*document, kToday, &error);
        QVERIFY2(!first.isEmpty(), qPrintable(error));
        // A second export of the same document on the same day must be identical byte for byte.
        QCOMPARE(exports::PlanXlsx(*document, kToday, &error), first);
        // Moving the day by one must change the bytes, which shows that the day, not the clock, is
        // what gets written.
        QVERIFY(exports::PlanXlsx(*document, kToday.addDays(1), &error) != first);
        QJsonObject book;
        QVERIFY(Written(site, &book));
        // The workbook's creation property is midnight of the plan's day.
        QCOMPARE(book.value(u"created"_s).toString(), u"2026-12-13T00:00:00"_s);
    }

    // A text no box lets in but a plan in memory could still hold never breaks the workbook:
    // what XML cannot carry is replaced, and a spreadsheet reads the rest.
    void textsXmlForbidsAreNeverWritten_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("read");
        // U+FFFF and U+FFFE are excluded from XML 1.0 characters. The reader should see U+FFFD in
        // their place while the surrounding text is kept.
        QTest::addRow("U+FFFF") << u"华东\uFFFF物流"_s << u"华东\uFFFD物流"_s;
        QTest::addRow("U+FFFE") << u"\uFFFE华东"_s << u"\uFFFD华东"_s;
    }

    void textsXmlForbidsAreNeverWritten() {
        QFETCH(QString, text);
        QFETCH(QString, read);
        model::SitePlan site = SiteNamed(u"three groups"_s);
        site.fields.customer = text.toStdString();
        site.groups[0].name = text.toStdString();
        QJsonObject book;
        QVERIFY(Written(site, &book));
        // The customer field is on order row 0, column 1, and the first group's name is on groups
        // row 1, column 0, so both the field path and the table path are covered.
        QCOMPARE(CellAt(SheetNamed(book, u"采购清单"_s), 0, 1).value(u"value"_s).toString(), read);
        QCOMPARE(CellAt(SheetNamed(book, u"分组"_s), 1, 0).value(u"value"_s).toString(), read);
    }

    void failedWriteSaysWhyAndLeavesNothing() {
        // A plain file stands where the target's folder should be, so the write cannot create its
        // file.
        QFile plain(folder_->filePath(u"plain"_s));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.write("text");
        plain.close();
        const auto document = DocumentOf(SiteNamed(u"three groups"_s));
        QString error;
        QVERIFY(!exports::WriteExport(exports::ExportKind::Xlsx,
                                      folder_->filePath(u"plain/方案.xlsx"_s), *document, kToday,
                                      &error));
        QVERIFY2(error.startsWith(u"无法保存Excel文件：\n"_s), qPrintable(error));
        QVERIFY2(error.contains(u"是文件，不是文件夹"_s), qPrintable(error));
        // After the failure the folder must hold only the plain file, with no partial or temporary
        // workbook beside it.
        QCOMPARE(QDir(folder_->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{u"plain"_s});
        QVERIFY(plain.open(QIODevice::ReadOnly));
        // The file in the way must keep its bytes untouched.
        QCOMPARE(plain.readAll(), QByteArray("text"));
    }

private:
    // The report's workbook, written and read back.
    bool WrittenReport(const report::PlanReport& report, QJsonObject* book) {
        QString error;
        // This writes the bytes itself rather than going through WriteExport, so a report built
        // from any document, such as the priced factory, can be read back.
        const QByteArray bytes = exports::PlanXlsx(report, &error);
        const QString path = folder_->filePath(u"报价.xlsx"_s);
        QFile file(path);
        // A short write counts as a failure just like an empty workbook.
        if (bytes.isEmpty() || !file.open(QIODevice::WriteOnly) ||
            file.write(bytes) != bytes.size()) {
            qWarning("%s", qPrintable(error));
            return false;
        }
        file.close();
        // ReadXlsx fills book with the workbook as JSON, which is what CellAt and SheetNamed read.
        return ReadXlsx(path, book);
    }

    // The site's workbook written through the export as the window and the command line
    // write it, and read back.
    bool Written(const model::SitePlan& site, QJsonObject* book) {
        const auto document = DocumentOf(site);
        // Every call writes to the same path. This works because init gives each test its own
        // empty folder.
        const QString path = folder_->filePath(u"方案.xlsx"_s);
        QString error;
        // The day is always kToday, so cells and properties that depend on the day can be compared
        // to fixed values.
        if (!exports::WriteExport(exports::ExportKind::Xlsx, path, *document, kToday, &error)) {
            qWarning("%s", qPrintable(error));
            return false;
        }
        return ReadXlsx(path, book);
    }

    // Created again before each test by init and removed along with its contents when replaced or
    // destroyed.
    std::unique_ptr<QTemporaryDir> folder_;
};

// Runs the tests without a GUI application, since writing and reading workbooks needs no window.
QTEST_GUILESS_MAIN(PlanXlsxTest)
#include "plan_xlsx_test.moc"
