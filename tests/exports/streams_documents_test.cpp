// A plan whose groups record event clips and sub-streams: the copy, the CSV, the workbook and
// the PDF give each group the same recording, sub-stream and figures as the window, and the
// PDF's groups stay on its landscape page.
#include "document/plan_document.h"
#include "exports/plan_export.h"
#include "exports/plan_pdf.h"
#include "exports/plan_xlsx.h"
#include "model/model.h"
#include "plan_documents.h"
#include "poppler.h"
#include "report/group_columns.h"
#include "report/plan_report.h"
#include "xlsx_reader.h"

#include <QFile>
#include <QJsonArray>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace sorvanta;
using namespace plan_test;
using namespace Qt::StringLiterals;

namespace {

namespace g = report::group_column;

// A car park on event clips with an estimated sub-stream kept longer, and a lobby recording
// continuously with a measured sub-stream, on 8 TB disks.
model::SitePlan StreamsSite() {
    model::SitePlan site;
    model::CameraGroup park = model::DefaultGroup();
    park.name = "停车场";
    park.cameras = 12;
    park.days = 30;
    park.eventRecording = true;
    park.eventsPerDay = 48;
    park.secondsPerEvent = 30;
    park.subStream = model::SubStream();
    park.subStream->days = 90;
    model::CameraGroup lobby = model::DefaultGroup();
    lobby.name = "大厅";
    lobby.cameras = 6;
    lobby.days = 15;
    lobby.subStream = model::SubStream();
    lobby.subStream->measuredBitrate = 0.75;
    lobby.subStream->days = 60;
    site.groups = {park, lobby};
    site.fields.diskTb = 8;
    return site;
}

QString Shown(const report::Table& table, qsizetype row, QStringView column) {
    return report::ShownText(table.At(row, column), ".");
}

QString Plain(const report::Table& table, qsizetype row, QStringView column) {
    return report::PlainText(table.At(row, column));
}

// The sheet's rows by the name in their first cell, each cell's value under its heading.
QMap<QString, QMap<QString, QJsonValue>> SheetRows(const QJsonObject& sheet) {
    QMap<int, QMap<int, QJsonValue>> cells;
    for (const QJsonValue cell : sheet.value(u"cells"_s).toArray()) {
        const QJsonObject object = cell.toObject();
        cells[object.value(u"row"_s).toInt()][object.value(u"column"_s).toInt()] = ShownOf(object);
    }
    QMap<int, QString> headings;
    QMap<QString, QMap<QString, QJsonValue>> rows;
    for (auto row = cells.cbegin(); row != cells.cend(); ++row) {
        if (row->value(0).toString() == report::csv::kName) {
            headings.clear();
            for (auto cell = row->cbegin(); cell != row->cend(); ++cell) {
                headings[cell.key()] = cell->toString();
            }
            continue;
        }
        if (headings.isEmpty()) {
            continue;
        }
        QMap<QString, QJsonValue>& byHeading = rows[row->value(0).toString()];
        for (auto cell = row->cbegin(); cell != row->cend(); ++cell) {
            byHeading[headings.value(cell.key())] = *cell;
        }
    }
    return rows;
}

// The right edges of the PDF's words beyond their page's width, and whether every page lies.
bool WordsOnLandscapePages(const QString& path, QStringList* outside) {
    QString boxes;
    if (!RunPoppler(u"pdftotext"_s, {u"-bbox"_s, u"-enc"_s, u"UTF-8"_s, path, u"-"_s}, &boxes)) {
        return false;
    }
    static const QRegularExpression page(u"<page width=\"([0-9.]+)\" height=\"([0-9.]+)\""_s);
    static const QRegularExpression word(u"<word xMin=\"([0-9.]+)\" [^>]*xMax=\"([0-9.]+)\""
                                         u"[^>]*>([^<]*)</word>"_s);
    double width = 0;
    bool landscape = true;
    bool anyPage = false;
    for (const QString& line : boxes.split(u'\n')) {
        const QRegularExpressionMatch pageMatch = page.match(line);
        if (pageMatch.hasMatch()) {
            anyPage = true;
            width = pageMatch.captured(1).toDouble();
            landscape = landscape && width > pageMatch.captured(2).toDouble();
            continue;
        }
        const QRegularExpressionMatch wordMatch = word.match(line);
        if (wordMatch.hasMatch() &&
            (wordMatch.captured(2).toDouble() > width || wordMatch.captured(1).toDouble() < 0)) {
            *outside << wordMatch.captured(3);
        }
    }
    return anyPage && landscape;
}

} // namespace

class StreamsDocumentsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        document_.Reset(StreamsSite());
        report_ = report::MakePlanReport(document_, ".", QDate(2026, 12, 13));
        QVERIFY(report_.recordersFit);
    }

    // Each group's recording, sub-stream and figures read the same in every document.
    void documentsAgree() {
        const report::Table& groups = report_.groups;
        const report::TextTable window = report::ShownTable(groups, ".");
        PlanDocuments documents;
        WriteDocuments(report_, &documents);
        if (QTest::currentTestFailed()) {
            return;
        }
        const QString& copy = documents.copy;
        const QString& csv = documents.csv;
        const QString& pdfText = documents.pdfText;
        const QJsonObject& workbook = documents.workbook;
        const auto sheet = SheetRows(SheetNamed(workbook, u"分组"_s));

        // What the plan's choices make of them, so that an agreement on wrong texts fails.
        QCOMPARE(Shown(groups, 0, g::kRecording), u"事件 48次×30秒 = 1.7%"_s);
        const QString estimated = Shown(groups, 0, g::kSubStream);
        QVERIFY2(estimated.startsWith(u"D1 (704x480) 6帧 "_s) &&
                     estimated.endsWith(u" Mbit/s 存90天"_s),
                 qPrintable(estimated));
        QCOMPARE(Shown(groups, 1, g::kSubStream), u"实测 0.75 Mbit/s 存60天"_s);

        for (qsizetype row = 0; row < 2; ++row) {
            const QString at = u"row %1"_s.arg(row);
            QVERIFY2(copy.contains(window.rows[row].join(u'\t')), qPrintable(at));
            const QString name = Shown(groups, row, g::kName);
            // The CSV: the clips and the sub-stream beside the figures, in their order.
            const QString csvLine =
                QStringList{
                    Plain(groups, row, g::kBitrateFigure),   Plain(groups, row, g::kEventsPerDay),
                    Plain(groups, row, g::kSecondsPerEvent), Plain(groups, row, g::kSubSource),
                    Plain(groups, row, g::kSubResolution),   Plain(groups, row, g::kSubFrames),
                    Plain(groups, row, g::kSubBitrate),      Plain(groups, row, g::kSubDays),
                    Plain(groups, row, g::kBandwidth),       Plain(groups, row, g::kDayStorage),
                    Plain(groups, row, g::kRequired)}
                    .join(u',');
            QVERIFY2(csv.contains(name + u',') && csv.contains(csvLine),
                     qPrintable(at + u": "_s + csvLine));
            // The workbook: numbers as the window rounds them.
            QVERIFY2(sheet.contains(name), qPrintable(name));
            const QMap<QString, QJsonValue>& cells = sheet.value(name);
            for (const auto& [column, heading] : {std::pair{g::kBandwidth, u"带宽(Mbit/s)"_s},
                                                  std::pair{g::kDayStorage, u"每天存储(GB)"_s},
                                                  std::pair{g::kRequired, u"所需容量(TB)"_s},
                                                  std::pair{g::kSubBitrate, u"子码流(Mbit/s)"_s},
                                                  std::pair{g::kSubDays, u"子码流存储天数"_s}}) {
                QVERIFY2(qAbs(cells.value(heading).toDouble(-1) -
                              report::ShownValue(groups.At(row, column))) < 1e-9,
                         qPrintable(at + u": "_s + heading));
            }
            QCOMPARE(cells.value(u"子码流来源"_s).toString(), Plain(groups, row, g::kSubSource));
            // The PDF: the window's row, its sub-stream as the window sums it up.
            for (const QStringView column : {g::kName, g::kRecording, g::kSubStream, g::kBandwidth,
                                             g::kDayStorage, g::kRequired}) {
                QVERIFY2(pdfText.contains(Squeezed(Shown(groups, row, column))),
                         qPrintable(at + u": "_s + Shown(groups, row, column)));
            }
        }
        const QMap<QString, QJsonValue>& park = sheet.value(u"停车场"_s);
        QCOMPARE(park.value(u"每天事件次数"_s).toDouble(), 48.0);
        QCOMPARE(park.value(u"每次录像(秒)"_s).toDouble(), 30.0);
        for (const QString& sentence : {u"事件录像按每天事件次数×每次录像秒数折算录像时间占比"_s,
                                        u"主码流与子码流同盘循环覆盖，按较长的存储天数计算"_s}) {
            QVERIFY2(pdfText.contains(Squeezed(sentence)), qPrintable(sentence));
            QVERIFY2(copy.contains(sentence), qPrintable(sentence));
        }
    }

    // The notes say how the recorders keep the two streams, in the words an installer sets
    // them by, and the car park (main stream 30 days, sub-stream 90) is sized and shown
    // accordingly: both streams 90 days where they roll over together, each its own apart.
    void streamsKeptTogetherOrApart_data() {
        QTest::addColumn<bool>("streamQuotas");
        QTest::addColumn<QString>("sentence");
        QTest::addRow("together") << false << u"主码流与子码流同盘循环覆盖，按较长的存储天数计算"_s;
        QTest::addRow("apart") << true << u"需在录像机上为主码流和子码流分别设置配额"_s;
    }

    void streamsKeptTogetherOrApart() {
        QFETCH(bool, streamQuotas);
        QFETCH(QString, sentence);

        model::SitePlan site = StreamsSite();
        site.fields.streamQuotas = streamQuotas;
        document::PlanDocument document;
        document.Reset(site);
        const report::PlanReport report =
            report::MakePlanReport(document, ".", QDate(2026, 12, 13));
        QVERIFY(report.recordersFit);
        QVERIFY2(std::any_of(report.assumptions.begin(), report.assumptions.end(),
                             [&](const QString& each) { return each.contains(sentence); }),
                 qPrintable(report.assumptions.join(u'\n')));
        // One figure of days for both streams, or the main stream's and the sub-stream's.
        const QString held = Shown(report.groups, 0, g::kDaysHeld);
        QCOMPARE(held.contains(u'/'), streamQuotas);
        QVERIFY2(held.section(u'/', -1).toInt() >= 90, qPrintable(held));
        const model::GroupFigures& park = document.Figures()[0];
        const double mainDay = park.dayStorageGb - park.subDayStorageGb;
        const double expected =
            streamQuotas ? mainDay * 30 + park.subDayStorageGb * 90 : park.dayStorageGb * 90;
        QCOMPARE(std::round(park.requiredTb * 1000), std::round(expected));
    }

    // The groups' table, one column more than before, still fits the landscape page.
    void groupsStayOnThePage() {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(u"streams.pdf"_s);
        QString error;
        QVERIFY2(exports::WritePlanPdf(path, report_, &error), qPrintable(error));
        QStringList outside;
        QVERIFY(WordsOnLandscapePages(path, &outside));
        QVERIFY2(outside.isEmpty(), qPrintable(outside.join(u' ')));
    }

private:
    document::PlanDocument document_;
    report::PlanReport report_;
};

QTEST_MAIN(StreamsDocumentsTest)
#include "streams_documents_test.moc"
