// The recorder settings sheet of a site of two buildings, a group split over two recorders,
// one with a sub-stream and one on event clips: the window's table, the copy, the CSV, the
// workbook and the PDF give the same cells, and the PDF appends the sheet only when asked.
#include "exports/plan_documents.h"
#include "plan_fixture.h"
#include "report/plan_report.h"
#include "ui/plan_window/plan_window.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QJsonArray>
#include <QRegularExpression>
#include <QTabBar>
#include <QTableView>
#include <QTest>

using namespace sorvanta;
using namespace plan_test;
using namespace Qt::StringLiterals;

namespace {

model::SitePlan TwoBuildings() {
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
    lobby.subStream = model::SubStream();
    lobby.subStream->days = 60;
    model::CameraGroup gate = model::DefaultGroup();
    gate.name = "门卫";
    gate.location = "B栋";
    gate.cameras = 1;
    gate.days = 90;
    site.groups = {domes, park, lobby, gate};
    site.fields.customer = "华东建设";
    site.fields.diskTb = 8;
    site.fields.layoutIndex = model::kLayoutRaid5;
    site.fields.recorder.channels = 8;
    site.fields.recorder.hotSpares = 1;
    return site;
}

QStringList Headings(const QAbstractItemModel& model) {
    QStringList headings;
    for (int column = 0; column < model.columnCount(); ++column) {
        headings << model.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    }
    return headings;
}

QList<QStringList> Rows(const QAbstractItemModel& model) {
    QList<QStringList> rows;
    for (int row = 0; row < model.rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < model.columnCount(); ++column) {
            cells << model.data(model.index(row, column), Qt::DisplayRole).toString();
        }
        rows << cells;
    }
    return rows;
}

// A window's cell as a sheet holds its figure: the days' unit and the mark of days short
// left to the heading and the colour; no figure as the sheet marks it (the CSV leaves the
// cell empty, the workbook keeps the dash).
QString AsInSheet(const QString& shown, const QString& noFigure) {
    QString text = shown;
    if (text == u"—"_s) {
        return noFigure;
    }
    text.remove(u" 不足"_s);
    if (text.endsWith(u" 天"_s) && text.chopped(2).toInt() > 0) {
        text.chop(2);
    }
    return text;
}

// The window's headings as a sheet's: 录像方式 split into the mode and its figures.
const QStringList kRecordingInSheets = {u"录像方式"_s, u"事件占比(%)"_s, u"每天事件次数"_s,
                                        u"每次录像(秒)"_s};

QStringList HeadingsInSheets(const QStringList& headings) {
    QStringList out;
    for (const QString& heading : headings) {
        out << (heading == u"录像方式"_s ? kRecordingInSheets : QStringList{heading});
    }
    return out;
}

// A window's row as a sheet's: "事件 150次×30秒" the mode 事件 and its clips, "事件 20%" the mode
// and its share, every other cell as AsInSheet gives it.
QStringList RowInSheets(const QStringList& headings, const QStringList& row,
                        const QString& noFigure) {
    static const QRegularExpression clips(u"^事件 (\\d+)次×(\\d+)秒$"_s);
    static const QRegularExpression share(u"^事件 (\\d+)%$"_s);
    QStringList out;
    for (qsizetype column = 0; column < row.size(); ++column) {
        const QString& cell = row.at(column);
        if (headings.at(column) != u"录像方式"_s) {
            out << AsInSheet(cell, noFigure);
            continue;
        }
        const QRegularExpressionMatch clip = clips.match(cell);
        const QRegularExpressionMatch percent = share.match(cell);
        if (clip.hasMatch()) {
            out << u"事件"_s << QString() << clip.captured(1) << clip.captured(2);
        } else if (percent.hasMatch()) {
            out << u"事件"_s << percent.captured(1) << QString() << QString();
        } else {
            out << cell << QString() << QString() << QString();
        }
    }
    return out;
}

// The lines of a part of the text, from the line under its heading to the first empty line.
QStringList PartLines(const QString& text, const QString& heading, const QString& lineEnd) {
    const QStringList lines = text.split(lineEnd);
    const qsizetype at = lines.indexOf(heading);
    QStringList part;
    for (qsizetype line = at + 1; at >= 0 && line < lines.size() && !lines[line].isEmpty();
         ++line) {
        part << lines[line];
    }
    return part;
}

// The workbook sheet's cells as the texts of a CSV: numbers without trailing zeros.
QList<QStringList> SheetTexts(const QJsonObject& sheet, int columns) {
    QList<QStringList> rows;
    for (const QJsonValue value : sheet.value(u"cells"_s).toArray()) {
        const QJsonObject cell = value.toObject();
        const int row = cell.value(u"row"_s).toInt();
        const int column = cell.value(u"column"_s).toInt();
        while (rows.size() <= row) {
            rows << QStringList(columns);
        }
        const QJsonValue shown = ShownOf(cell);
        if (column < columns) {
            rows[row][column] =
                shown.isDouble() ? QString::number(shown.toDouble(), 'g', 15) : shown.toString();
        }
    }
    return rows;
}

} // namespace

class RecorderSettingsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        window_ = std::make_unique<ui::PlanWindow>(desktop_.Services());
        window_->Show(InputsFor(StartUpChoices()));
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        window_->PlanDocument().Reset(TwoBuildings());
    }

    void cleanupTestCase() { window_.reset(); }

    // The table is filled when its page is first shown, and kept to the plan while it is.
    void tableFollowsThePlan() {
        auto* tabs = Find<QTabBar>(*window_, u"TabBar_Site"_s);
        auto* table = Find<QTableView>(*window_, u"Table_RecorderSettings"_s);
        tabs->setCurrentIndex(0);
        window_->PlanDocument().Reset(TwoBuildings());
        QCOMPARE(table->model()->rowCount(), 0);
        const int page = [&] {
            for (int tab = 0; tab < tabs->count(); ++tab) {
                if (tabs->tabText(tab) == u"录像机设置表"_s) {
                    return tab;
                }
            }
            return -1;
        }();
        QVERIFY(page >= 0);
        tabs->setCurrentIndex(page);
        QVERIFY(table->isVisible());
        // Three recorders' own rows, 16 cameras, the lobby's two sub-streams.
        QCOMPARE(table->model()->rowCount(), 3 + 16 + 2);
        model::SitePlan more = TwoBuildings();
        more.groups[3].cameras = 2;
        window_->PlanDocument().Reset(more);
        QCOMPARE(table->model()->rowCount(), 3 + 17 + 2);
        window_->PlanDocument().Reset(TwoBuildings());
        QCOMPARE(table->model()->rowCount(), 3 + 16 + 2);
    }

    // The window's rows, as the copy, the CSV, the workbook and the PDF give them.
    void documentsAgree() {
        Find<QTabBar>(*window_, u"TabBar_Site"_s)->setCurrentIndex(2);
        auto* box = Find<QAbstractButton>(*window_, u"Check_SettingsAppendix"_s);
        QVERIFY(!box->isChecked());
        box->click();
        QVERIFY(window_->PlanDocument().Plan().fields.settingsAppendix);
        const QAbstractItemModel& table =
            *Find<QTableView>(*window_, u"Table_RecorderSettings"_s)->model();
        const QStringList headings = Headings(table);
        const QList<QStringList> rows = Rows(table);
        QCOMPARE(rows.size(), 21);
        // What the site makes of it, so that documents agreeing on wrong cells fail.
        QCOMPARE(headings, (QStringList{u"位置"_s, u"录像机"_s, u"通道"_s, u"分组"_s, u"码流"_s,
                                        u"录像方式"_s, u"配额(GiB)"_s, u"保存天数"_s, u"阵列"_s,
                                        u"硬盘(块)"_s, u"热备盘(块)"_s, u"可用容量(GiB)"_s}));
        QCOMPARE(rows.at(0).mid(0, 3), (QStringList{u"A栋"_s, u"录像机1"_s, QString()}));
        QCOMPARE(rows.at(0).at(8), u"RAID5"_s);
        QCOMPARE(rows.at(0).at(10), u"1"_s);
        int park = 0;
        for (const QStringList& row : rows) {
            park += row.at(3) == u"停车场"_s ? 1 : 0;
            if (row.at(3) == u"停车场"_s) {
                QCOMPARE(row.at(5), u"事件 150次×30秒"_s);
            }
        }
        QCOMPARE(park, 3);

        PlanDocuments documents;
        WriteDocuments(window_->Report(), &documents);
        if (QTest::currentTestFailed()) {
            return;
        }
        // The copy: the window's texts, tab-separated.
        QStringList copied = PartLines(documents.copy, u"录像机设置表"_s, u"\n"_s);
        QCOMPARE(copied.value(0), headings.join(u'\t'));
        copied.removeFirst();
        QCOMPARE(copied.size(), rows.size());
        for (qsizetype row = 0; row < rows.size(); ++row) {
            QCOMPARE(copied.at(row), rows.at(row).join(u'\t'));
        }
        // The CSV and the workbook: the same figures, plain.
        QStringList csv = PartLines(documents.csv, u"录像机设置表"_s, u"\r\n"_s);
        const QStringList sheetHeadings = HeadingsInSheets(headings);
        QCOMPARE(csv.value(0), sheetHeadings.join(u','));
        csv.removeFirst();
        QCOMPARE(csv.size(), rows.size());
        const QList<QStringList> sheet = SheetTexts(
            SheetNamed(documents.workbook, u"录像机设置表"_s), int(sheetHeadings.size()));
        QCOMPARE(sheet.value(0), sheetHeadings);
        QCOMPARE(sheet.size(), rows.size() + 1);
        for (qsizetype row = 0; row < rows.size(); ++row) {
            QCOMPARE(csv.at(row), RowInSheets(headings, rows.at(row), QString()).join(u','));
            QCOMPARE(sheet.at(row + 1), RowInSheets(headings, rows.at(row), u"—"_s));
        }
        // The PDF: the appendix, each row cell after cell as the window shows it.
        QVERIFY(documents.pdfText.contains(Squeezed(u"附：录像机设置表"_s)));
        const qsizetype appendix = documents.pdfText.indexOf(Squeezed(u"附：录像机设置表"_s));
        for (const QStringList& row : rows) {
            const QString squeezed = Squeezed(row.join(QString()));
            QVERIFY2(documents.pdfText.indexOf(squeezed, appendix) > appendix,
                     qPrintable(squeezed));
        }
    }

    // With the box off, the customer's PDF has no appendix; the other documents keep the sheet.
    void appendixOnlyWhenAsked() {
        auto* box = Find<QAbstractButton>(*window_, u"Check_SettingsAppendix"_s);
        if (box->isChecked()) {
            box->click();
        }
        QVERIFY(!window_->PlanDocument().Plan().fields.settingsAppendix);
        PlanDocuments documents;
        WriteDocuments(window_->Report(), &documents);
        if (QTest::currentTestFailed()) {
            return;
        }
        QVERIFY(!documents.pdfText.contains(Squeezed(u"录像机设置表"_s)));
        QVERIFY(documents.csv.contains(u"\r\n录像机设置表\r\n"_s));
        QVERIFY(!SheetNamed(documents.workbook, u"录像机设置表"_s).isEmpty());
    }

private:
    FakeDesktop desktop_;
    std::unique_ptr<ui::PlanWindow> window_;
};

QTEST_MAIN(RecorderSettingsTest)
#include "recorder_settings_test.moc"
