// Groups read from a CSV: the plan's own export read back, a table made in a spreadsheet, and
// the files refused, each with the row and column of its first bad value.
#include "exports/group_import.h"
#include "exports/plan_export.h"
#include "model/model.h"
#include "project/project_file.h"
#include "project/project_reader.h"
#include "project/project_writer.h"
#include "report/plan_report.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace sorvanta;
using namespace Qt::StringLiterals;

namespace {

// The columns a hand-made table needs, and the optional ones after them.
const QString kHeadings =
    u"名称,数量,压缩格式,分辨率,视频质量,场景活动,帧数,每天录像(小时),存储天数,"
    u"录像方式,事件占比(%),码流来源,每路码流(Mbit/s)"_s;
// One row matching kHeadings, 13 cells, the last one empty. It is the same group Hall() builds.
// The refusal rows swap substrings such as "大厅,8," or "连续,," in it, so those have to stay unique
// in the row.
const QString kHall = u"大厅,8,H.265,1080p (1920x1080),中,中,12,24,30,连续,,估算,"_s;

// A file as Excel saves "CSV UTF-8": a byte-order mark and CR LF after every row.
QByteArray ExcelCsv(const QStringList& rows) {
    // The mark is the three UTF-8 bytes of U+FEFF. The joined rows get one more CR LF, so the last
    // row ends like the others.
    return QByteArray("\xEF\xBB\xBF") + (rows.join(u"\r\n"_s) + u"\r\n"_s).toUtf8();
}

// The eight choices are set in the order of kHeadings' required columns after the name. A choice
// SetChoice refuses records a failure, but the group is still returned.
model::CameraGroup Group(const std::string& name, const QStringList& choices) {
    model::CameraGroup group;
    group.name = name;
    const QList<model::ListId> order = {model::ListId::CameraNum,         model::ListId::FormatNum,
                                        model::ListId::ResolvingPowerNum, model::ListId::QualityNum,
                                        model::ListId::ActFreNum,         model::ListId::FrameNum,
                                        model::ListId::TimesNum,          model::ListId::DaysNum};
    for (qsizetype i = 0; i < order.size(); ++i) {
        if (model::SetChoice(group, order[i], choices.value(i).toStdString()) !=
            model::ChoiceProblem::None) {
            QTest::qFail(qPrintable(u"not a choice: "_s + choices.value(i)), __FILE__, __LINE__);
        }
    }
    return group;
}

model::CameraGroup Hall() {
    return Group("大厅", {u"8"_s, u"H.265"_s, u"1080p (1920x1080)"_s, u"中"_s, u"中"_s, u"12"_s,
                          u"24"_s, u"30"_s});
}

// Each group's figures are worked out alone and turned into the report, then into the CSV the
// program exports, with a fixed date.
QByteArray PlanCsvOf(const model::SitePlan& plan) {
    std::vector<model::GroupFigures> figures;
    for (const model::CameraGroup& group : plan.groups) {
        figures.push_back(model::CalculateGroup(group));
    }
    return exports::PlanCsv(report::MakePlanReport(plan, figures, ".", QDate(2026, 12, 13)));
}

// If the file cannot be read, this gives an empty plan. The data function checks for three groups;
// groupFiguresAreNumbers checks for four table rows.
model::SitePlan ThreeGroupSite() {
    const project::ProjectReadResult read =
        project::OpenProjectFile(QFINDTESTDATA("../project/three_group_site.sorvanta"));
    return read.plan.value_or(model::SitePlan());
}

} // namespace

// Lets a vector of groups be a QTest data column.
Q_DECLARE_METATYPE(std::vector<sorvanta::model::CameraGroup>)

class GroupImportTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The plan's CSV imported into an empty plan gives its groups back: names, choices, event
    // recording and share, measured bitrates, names a CSV quotes or guards.
    void exportedPlanReadsBack_data() {
        QTest::addColumn<model::SitePlan>("plan");
        const model::SitePlan site = ThreeGroupSite();
        QVERIFY(site.groups.size() == 3);
        QTest::addRow("the three-group site") << site;
        model::SitePlan odd = site;
        // A name starting with "=" that holds a comma and quotes, so the CSV has to quote it and
        // guard it, and the import has to undo both. 4.005 has to come back without rounding.
        odd.groups[0].name = "=停车场, \"东\"";
        odd.groups[0].measuredBitrate = 4.005;
        odd.groups[1].name = "'-1层";
        // 0.01 and, below, 100000 are the ends of the bitrate range given in the refusals.
        odd.groups[1].measuredBitrate = 0.01;
        // A name padded with blanks and, below, one that is exactly the total row's word. Both
        // have to read back as groups, even though the import skips a total row.
        odd.groups[2].name = " 合计 ";
        // A share of 1, the lowest of the 1 to 100 range.
        odd.groups[2].eventShare = 1;
        odd.groups.push_back(Hall());
        odd.groups.back().name = "合计";
        odd.groups.back().measuredBitrate = 100000;
        QTest::addRow("measured bitrates, quoted and guarded names") << odd;
        model::SitePlan placed = site;
        placed.groups[0].location = "A栋机房";
        placed.groups[1].location = "=门卫室, \"东\"";
        QTest::addRow("places, one a CSV quotes and guards") << placed;
        model::SitePlan streams = site;
        streams.groups[0].eventRecording = true;
        streams.groups[0].eventsPerDay = 48;
        streams.groups[0].secondsPerEvent = 30;
        streams.groups[1].subStream = model::SubStream();
        streams.groups[1].subStream->resolution =
            *model::ListEntry<model::ListId::ResolvingPowerNum>::Of("720p (1280x720)");
        streams.groups[1].subStream->frames = *model::ListEntry<model::ListId::FrameNum>::Of("12");
        streams.groups[1].subStream->days = 90;
        // 0 events a day of 86400 seconds each: the low end of one range and the high end of the
        // other, as the refusals state them.
        streams.groups[2].eventsPerDay = 0;
        streams.groups[2].secondsPerEvent = 86400;
        streams.groups[2].subStream = model::SubStream();
        // A measured sub-stream sets only a bitrate and days, and keeps the default choices.
        streams.groups[2].subStream->measuredBitrate = 1.005;
        streams.groups[2].subStream->days = 180;
        QTest::addRow("event clips, an estimated and a measured sub-stream") << streams;
    }

    void exportedPlanReadsBack() {
        QFETCH(model::SitePlan, plan);
        // The exported CSV is read back by the import exactly as written, so any column the export
        // writes has to be one the import knows.
        const QByteArray csv = PlanCsvOf(plan);
        const exports::ImportResult read = exports::ImportGroupsCsv(csv);
        QCOMPARE(read.error, QString());
        // A group counting clips writes the share they give; the percentage it would record
        // by without them is not in the sheet, and reads back as the start-up 100.
        std::vector<model::CameraGroup> expected = plan.groups;
        for (model::CameraGroup& group : expected) {
            if (model::CountsEvents(group)) {
                group.eventShare = model::kEventShareMost;
            }
        }
        QVERIFY(read.groups == expected);
        // No figure in the CSV's tables is a text around a number; the notes under them are
        // sentences, a line of one cell each.
        for (const QString& line : QString::fromUtf8(csv).split(u"\r\n"_s)) {
            if (!line.contains(u',')) {
                continue;
            }
            for (const QString& word : {u"约"_s, u"实测 "_s, u"事件 "_s, u" 不足"_s}) {
                // The usable capacity is its TB, a number; the TiB a recorder displays is
                // said in words in its 说明.
                const bool tibNote = word == u"约"_s && line.startsWith(u"可用容量合计,"_s);
                QVERIFY2(tibNote || !line.contains(word), qPrintable(word + u" in "_s + line));
            }
        }
    }

    // The figures of the groups' table read as numbers, and add up to the total row's.
    void groupFiguresAreNumbers() {
        const model::SitePlan site = ThreeGroupSite();
        std::vector<model::GroupFigures> figures;
        for (const model::CameraGroup& group : site.groups) {
            figures.push_back(model::CalculateGroup(group));
        }
        const report::TextTable table = report::CsvTable(
            report::MakePlanReport(site, figures, ".", QDate(2026, 12, 13)).groups);
        // Three groups, then the total row last.
        QCOMPARE(table.rows.size(), 4);
        for (const QString& heading :
             {u"数量"_s, u"事件占比(%)"_s, u"每路码流(Mbit/s)"_s, u"带宽(Mbit/s)"_s,
              u"每天存储(GB)"_s, u"所需容量(TB)"_s, u"可存天数"_s}) {
            const qsizetype column = table.headings.indexOf(heading);
            QVERIFY2(column >= 0, qPrintable(heading));
            double sum = 0;
            // Every cell above the total has to parse as a number. The total may differ from the
            // sum by up to 0.06, since each cell is rounded for display.
            for (qsizetype row = 0; row + 1 < table.rows.size(); ++row) {
                bool ok = false;
                sum += table.rows[row].at(column).toDouble(&ok);
                QVERIFY2(ok, qPrintable(heading + u": "_s + table.rows[row].at(column)));
            }
            const QString total = table.rows.last().at(column);
            // A total left empty, for a column that has no sum, is not compared.
            if (!total.isEmpty()) {
                QVERIFY2(qAbs(total.toDouble() - sum) < 0.06, qPrintable(heading));
            }
        }
        const qsizetype recording = table.headings.indexOf(u"录像方式"_s);
        // The site's third group records on events at a 20% share. It is written as the plain word
        // and the plain number.
        QCOMPARE(table.rows.at(2).at(recording), u"事件"_s);
        QCOMPARE(table.rows.at(2).at(table.headings.indexOf(u"事件占比(%)"_s)), u"20"_s);
    }

    // A table made in a spreadsheet: the columns in any order, unknown and empty ones beside
    // them, the optional ones left out, with or without the byte-order mark and CR.
    void spreadsheetTablesImport_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<std::vector<model::CameraGroup>>("groups");
        model::CameraGroup events = Hall();
        events.name = "车库, B区";
        events.eventRecording = true;
        events.eventShare = 30;
        events.measuredBitrate = 2.5;
        // Lines before the heading row (a title, a customer, a blank line, a section name) are
        // passed over. A trailing empty column, a row of commas only and a one-cell note after the
        // table give no group.
        QTest::addRow("Excel's template, a trailing empty column")
            << ExcelCsv({u"视频监控存储方案"_s, u"客户,华东物流园"_s, u""_s, u"摄像头分组"_s,
                         kHeadings + u","_s, kHall + u","_s, u",,,,,,,,,,,,,"_s, u"备注"_s})
            << std::vector<model::CameraGroup>{Hall()};
        // The notes are the groups' own.
        model::CameraGroup hallNoted = Hall();
        hallNoted.note = "东门";
        // Headings are matched by name, not position. Here they are reversed, with 备注 first; the
        // second row quotes a name that holds a comma.
        QTest::addRow("columns in another order, a column of notes")
            << ExcelCsv({u"备注,存储天数,每天录像(小时),帧数,场景活动,视频质量,分辨率,压缩格式,"
                         u"数量,名称,每路码流(Mbit/s),码流来源,事件占比(%),录像方式"_s,
                         u"东门,30,24,12,中,中,1080p (1920x1080),H.265,8,大厅,,,,"_s,
                         u",30,24,12,中,中,1080p (1920x1080),H.265,8,\"车库, B区\",2.5,实测,"
                         u"30,事件"_s})
            << std::vector<model::CameraGroup>{hallNoted, events};
        model::CameraGroup hallPlaced = Hall();
        hallPlaced.location = "A栋机房";
        model::CameraGroup eventsAtGate = events;
        eventsAtGate.location = "门卫室";
        QTest::addRow("a column of places")
            << ExcelCsv({kHeadings + u",位置"_s, kHall + u",A栋机房"_s,
                         u"\"车库, B区\",8,H.265,1080p (1920x1080),中,中,12,24,30,事件,30,实测,"
                         u"2.5,门卫室"_s})
            << std::vector<model::CameraGroup>{hallPlaced, eventsAtGate};
        // Only the nine required columns, LF line ends and no mark still give the same Hall group.
        QTest::addRow("the required columns alone, line feeds, no byte-order mark")
            << u"名称,数量,压缩格式,分辨率,视频质量,场景活动,帧数,每天录像(小时),存储天数\n"
               u"大厅,8,H.265,1080p (1920x1080),中,中,12,24,30"_s.toUtf8()
            << std::vector<model::CameraGroup>{Hall()};
        model::CameraGroup guarded = Hall();
        guarded.name = "=A1 \"门\"";
        // The quoted name unescapes its doubled quotes and drops the leading apostrophe guard to
        // give =A1 "门". The full-width ８ and the blanks around 8 and 连续 are accepted.
        QTest::addRow("a guarded name with doubled quotes, full-width digits, blanks")
            << ExcelCsv({kHeadings, u"\"'=A1 \"\"门\"\"\", ８ ,H.265,1080p (1920x1080),中,中,"
                                    u"12,24,30, 连续 ,,,"_s})
            << std::vector<model::CameraGroup>{guarded};
        // A U+FEFF pasted before the guard is dropped along with it.
        QTest::addRow("a name pasted with a byte-order mark before its guard")
            << ExcelCsv({kHeadings, u"\"\uFEFF'=A1 \"\"门\"\"\",8,H.265,1080p (1920x1080),中,中,12,"
                                    u"24,30,连续,,,"_s})
            << std::vector<model::CameraGroup>{guarded};
        model::CameraGroup clipped = Hall();
        clipped.eventRecording = true;
        clipped.eventsPerDay = 48;
        clipped.secondsPerEvent = 30;
        clipped.subStream = model::SubStream();
        clipped.subStream->measuredBitrate = 0.5;
        clipped.subStream->days = 60;
        // Only the source, bitrate and days are filled for the sub-stream. The imported group
        // still equals one whose sub-stream keeps its default resolution and frames.
        QTest::addRow("clips on an event row; a measured sub-stream keeps the default choices")
            << ExcelCsv({kHeadings + u",每天事件次数,每次录像(秒),子码流来源,子码流(Mbit/s),"
                                     u"子码流存储天数"_s,
                         QString(kHall).replace(u"连续"_s, u"事件"_s) + u",48,30,实测,0.5,60"_s})
            << std::vector<model::CameraGroup>{clipped};
        // 48 clips × 30 s = 1440 s of 86400 s, or 1.6667%. The full-width "１.６６７" written beside
        // the clips matches that, so it is accepted. The sheet has no sub-stream columns, so the
        // expected group has none.
        QTest::addRow("clips beside the share they give, full-width")
            << ExcelCsv({kHeadings + u",每天事件次数,每次录像(秒)"_s,
                         QString(kHall).replace(u"连续,"_s, u"事件,１.６６７"_s) + u",48,30"_s})
            << std::vector<model::CameraGroup>{[clipped] {
                   model::CameraGroup group = clipped;
                   group.subStream.reset();
                   return group;
               }()};
        // A row named 合计 after the groups is taken as the total and gives no group.
        QTest::addRow("the total row skipped")
            << ExcelCsv({kHeadings, kHall, u"合计,8,,,,,,,,,,,"_s})
            << std::vector<model::CameraGroup>{Hall()};
    }

    void spreadsheetTablesImport() {
        QFETCH(QByteArray, file);
        QFETCH(std::vector<model::CameraGroup>, groups);
        const exports::ImportResult read = exports::ImportGroupsCsv(file);
        QCOMPARE(read.error, QString());
        QCOMPARE(read.groups.size(), groups.size());
        for (std::size_t i = 0; i < groups.size(); ++i) {
            // Comparing the names first prints a readable difference before the whole groups are
            // compared.
            QCOMPARE(QString::fromStdString(read.groups[i].name),
                     QString::fromStdString(groups[i].name));
            QVERIFY(read.groups[i] == groups[i]);
        }
    }

    // A file that cannot be used is refused whole, with its first problem.
    void refusals_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("message");
        const auto withHall = [](const QString& replace, const QString& by) {
            return ExcelCsv(
                {u"摄像头分组"_s, kHeadings, kHall, QString(kHall).replace(replace, by)});
        };
        QTest::addRow("unknown resolution")
            << withHall(u"1080p (1920x1080)"_s, u"9K"_s) << u"第4行“分辨率”列的“9K”不在列表中"_s;
        // Camera counts have to be whole numbers from 1 to 9999.
        QTest::addRow("no cameras")
            << withHall(u"大厅,8,"_s, u"大厅,0,"_s) << u"第4行“数量”列的“0”不在1到9999之间"_s;
        QTest::addRow("cameras not whole")
            << withHall(u"大厅,8,"_s, u"大厅,8.5,"_s) << u"第4行“数量”列的“8.5”不是整数"_s;
        // Replacing the first ",中,中," empties the quality cell and leaves the activity cell as 中.
        QTest::addRow("empty choice")
            << withHall(u",中,中,"_s, u",,中,"_s) << u"第4行“视频质量”列为空"_s;
        // A required heading that is missing is reported on the heading row itself.
        QTest::addRow("missing column")
            << ExcelCsv({u"名称,数量,压缩格式,分辨率,视频质量,场景活动,每天录像(小时),存储天数"_s,
                         u"大厅,8,H.265,1080p (1920x1080),中,中,24,30"_s})
            << u"第1行缺少“帧数”列"_s;
        QTest::addRow("name over forty characters")
            << withHall(u"大厅"_s, QString(41, u'门')) << u"第4行“名称”列超过40个字符"_s;
        QTest::addRow("place over forty characters")
            << ExcelCsv({u"摄像头分组"_s, kHeadings + u",位置"_s, kHall + u",A栋"_s,
                         kHall + u","_s + QString(41, u'房')})
            << u"第4行“位置”列超过40个字符"_s;
        // The share cell follows 录像方式, so "连续,," becomes 事件 with the share put in.
        QTest::addRow("share over 100") << withHall(u"连续,,"_s, u"事件,120,"_s)
                                        << u"第4行“事件占比(%)”列的“120”不在1到100之间"_s;
        QTest::addRow("share not whole")
            << withHall(u"连续,,"_s, u"事件,3.5,"_s) << u"第4行“事件占比(%)”列的“3.5”不是整数"_s;
        QTest::addRow("recording neither word") << withHall(u"连续,,"_s, u"定时,,"_s)
                                                << u"第4行“录像方式”列的“定时”应为“连续”或“事件”"_s;
        // The bitrate is the 13th cell, right after its source, so "估算," turns into the source 实测
        // followed by the bitrate under test.
        QTest::addRow("bitrate not a number")
            << withHall(u"估算,"_s, u"实测,4 Mbit/s"_s)
            << u"第4行“每路码流(Mbit/s)”列的“4 Mbit/s”不是有效的数字"_s;
        QTest::addRow("bitrate below its range")
            << withHall(u"估算,"_s, u"实测,0.001"_s)
            << u"第4行“每路码流(Mbit/s)”列的“0.001”不在0.01到100000之间"_s;
        QTest::addRow("measured without a bitrate")
            << withHall(u"估算,"_s, u"实测,"_s) << u"第4行“每路码流(Mbit/s)”列为空"_s;
        const QString streams = u",每天事件次数,每次录像(秒),子码流来源,子码流分辨率,子码流帧数,"
                                u"子码流(Mbit/s),子码流存储天数"_s;
        const auto withStreams = [&streams](const QString& cells) {
            return ExcelCsv({kHeadings + streams, kHall + u",,,,,,,"_s, kHall + cells});
        };
        QTest::addRow("events without their seconds")
            << withStreams(u",48,,,,,,"_s)
            << u"第3行“每次录像(秒)”列为空，而“每天事件次数”列已填写"_s;
        QTest::addRow("seconds without their events")
            << withStreams(u",,30,,,,,"_s)
            << u"第3行“每天事件次数”列为空，而“每次录像(秒)”列已填写"_s;
        // Events a day run from 0 to 86400, the seconds in a day; 86401 is the first value
        // refused.
        QTest::addRow("events over a day's seconds")
            << withStreams(u",86401,30,,,,,"_s)
            << u"第3行“每天事件次数”列的“86401”不在0到86400之间"_s;
        QTest::addRow("no seconds per event")
            << withStreams(u",48,0,,,,,"_s) << u"第3行“每次录像(秒)”列的“0”不在1到86400之间"_s;
        QTest::addRow("events not whole")
            << withStreams(u",4.5,30,,,,,"_s) << u"第3行“每天事件次数”列的“4.5”不是整数"_s;
        // 录像方式 decides: clips count only on an event row, a share beside them must be theirs,
        // and a sub-stream is there only with its source.
        const QString clipsOnContinuous =
            u"第3行“每天事件次数”列和“每次录像(秒)”列已填写，而“录像方式”列不是“事件”：连续录像不按事件次数计算。请将录像方式改为“事件”，或清空这两列"_s;
        QTest::addRow("clips on a continuous row")
            << withStreams(u",48,30,,,,,"_s) << clipsOnContinuous;
        QTest::addRow("clips on a row whose recording is empty")
            << ExcelCsv({kHeadings + streams, kHall + u",,,,,,,"_s,
                         QString(kHall).replace(u"连续"_s, QString()) + u",48,30,,,,,"_s})
            << clipsOnContinuous;
        const auto events = [&streams](const QString& share, const QString& cells) {
            return ExcelCsv({kHeadings + streams, kHall + u",,,,,,,"_s,
                             QString(kHall).replace(u"连续,"_s, u"事件,"_s + share) + cells});
        };
        // 48 × 30 s of 86400 s gives 1.667%, so a typed 5 is refused. 1.67 is refused too, even
        // though it is that share rounded.
        QTest::addRow("a typed share beside clips")
            << events(u"5"_s, u",48,30,,,,,"_s)
            << u"第3行“事件占比(%)”列的“5”与“每天事件次数”和“每次录像(秒)”列算出的占比1.667不符：按事件次数计算时占比由这两列算出，请清空“事件占比(%)”列或这两列"_s;
        QTest::addRow("a share beside clips rounded to two decimals")
            << events(u"1.67"_s, u",48,30,,,,,"_s)
            << u"第3行“事件占比(%)”列的“1.67”与“每天事件次数”和“每次录像(秒)”列算出的占比1.667不符：按事件次数计算时占比由这两列算出，请清空“事件占比(%)”列或这两列"_s;
        QTest::addRow("a share beside clips that is no number")
            << events(u"全天"_s, u",48,30,,,,,"_s)
            << u"第3行“事件占比(%)”列的“全天”不是有效的数字"_s;
        // Each sub-stream column filled without 子码流来源 is refused by name: resolution, frames,
        // bitrate and days.
        QTest::addRow("a sub-stream without its source")
            << withStreams(u",,,,D1 (704x480),6,,90"_s)
            << u"第3行“子码流来源”列为空，而“子码流分辨率”列已填写"_s;
        QTest::addRow("sub-stream frames without their source")
            << withStreams(u",,,,,6,,"_s) << u"第3行“子码流来源”列为空，而“子码流帧数”列已填写"_s;
        QTest::addRow("a sub-stream bitrate without its source")
            << withStreams(u",,,,,,0.5,"_s)
            << u"第3行“子码流来源”列为空，而“子码流(Mbit/s)”列已填写"_s;
        QTest::addRow("sub-stream days without their source")
            << withStreams(u",,,,,,,90"_s)
            << u"第3行“子码流来源”列为空，而“子码流存储天数”列已填写"_s;
        QTest::addRow("sub-stream source neither word")
            << withStreams(u",,,主码流,D1 (704x480),6,,90"_s)
            << u"第3行“子码流来源”列的“主码流”应为“估算”或“实测”"_s;
        QTest::addRow("sub-stream resolution not in the list")
            << withStreams(u",,,估算,9K,6,,90"_s) << u"第3行“子码流分辨率”列的“9K”不在列表中"_s;
        QTest::addRow("estimated sub-stream without its resolution")
            << withStreams(u",,,估算,,6,,90"_s) << u"第3行“子码流分辨率”列为空"_s;
        // Frames of 6 pass in the rows above; 15 is not one of the list's values.
        QTest::addRow("sub-stream frames not in the list")
            << withStreams(u",,,估算,D1 (704x480),15,,90"_s)
            << u"第3行“子码流帧数”列的“15”不在列表中"_s;
        QTest::addRow("measured sub-stream without its bitrate")
            << withStreams(u",,,实测,,,,90"_s) << u"第3行“子码流(Mbit/s)”列为空"_s;
        // The sub-stream's bitrate has the same 0.01 to 100000 range as the main stream's.
        QTest::addRow("measured sub-stream over its range")
            << withStreams(u",,,实测,,,100001,90"_s)
            << u"第3行“子码流(Mbit/s)”列的“100001”不在0.01到100000之间"_s;
        // Sub-stream days run from 1 to 3650.
        QTest::addRow("sub-stream days out of range")
            << withStreams(u",,,估算,D1 (704x480),6,,0"_s)
            << u"第3行“子码流存储天数”列的“0”不在1到3650之间"_s;
        QTest::addRow("sub-stream without its days")
            << withStreams(u",,,估算,D1 (704x480),6,,"_s) << u"第3行“子码流存储天数”列为空"_s;
        QTest::addRow("empty file") << QByteArray() << u"文件是空的"_s;
        // A mark and blank lines alone count as an empty file.
        QTest::addRow("byte-order mark and blank lines")
            << QByteArray("\xEF\xBB\xBF\r\n\r\n") << u"文件是空的"_s;
        // These bytes are not valid UTF-8, so the file is refused before any heading is looked
        // for.
        QTest::addRow("not UTF-8: saved by Excel as plain CSV (GBK)")
            << QByteArray("\xC3\xFB\xB3\xC6,\xCA\xFD\xC1\xBF\r\n")
            << u"文件不是UTF-8编码。请在Excel中另存为“CSV UTF-8(逗号分隔)”，或在WPS中保存为UTF-8编码的CSV，再导入。"_s;
        // The table starts at the first row holding both 名称 and 数量. A file split by semicolons or
        // headed in English has no such row.
        const QString noTable =
            u"找不到分组表：没有一行同时含有“名称”和“数量”两列。分隔符应为逗号；表头应为中文列名，可先导出一份CSV作为模板。"_s;
        QTest::addRow("no heading row")
            << ExcelCsv({u"视频监控存储方案"_s, u"客户,华东"_s}) << noTable;
        QTest::addRow("semicolons between the cells")
            << ExcelCsv(
                   {QString(kHeadings).replace(u',', u';'), QString(kHall).replace(u',', u';')})
            << noTable;
        QTest::addRow("English headings")
            << ExcelCsv({u"Name,Cameras,Codec,Resolution,Quality,Activity,FPS,Hours,Days"_s, kHall})
            << noTable;
        // 2,000,000 'a's with each "aa" turned into "a\n" gives a million one-letter lines. Not
        // one of them is a heading, so the whole file is searched and refused.
        QTest::addRow("a million one-letter lines")
            << QByteArray(2 * 1000 * 1000, 'a').replace("aa", "a\n") << noTable;
        QTest::addRow("an unclosed quote")
            << ExcelCsv({u"摄像头分组"_s, kHeadings, kHall, u"\"大厅,8,H.265"_s, kHall})
            << u"第4行有未闭合的引号"_s;
        QTest::addRow("an unclosed quote above the table")
            << ExcelCsv({u"\"摄像头分组"_s, kHeadings, kHall}) << u"第1行有未闭合的引号"_s;
        QTest::addRow("a noncharacter in a name")
            << withHall(u"大厅"_s, u"大\uFFFF厅"_s)
            << u"第4行“名称”列含有不能写入文件的非字符（如U+FFFE、U+FFFF）"_s;
        QTest::addRow("a right-to-left override in a name")
            << withHall(u"大厅"_s, u"\u202E厅大"_s)
            << u"第4行“名称”列含有改变文字方向的控制字符（U+202A–U+202E、U+2066–U+2069）"_s;
        QTest::addRow("the template, not filled in")
            << ExcelCsv({u"视频监控存储方案"_s, QString(), kHeadings, QString(), u"汇总"_s})
            << u"第3行的标题下没有分组"_s;
        QTest::addRow("a heading twice")
            << ExcelCsv({kHeadings + u",数量"_s, kHall}) << u"第1行有两列“数量”"_s;
        // One byte over kMostImportBytes is refused on size alone. The file here is all spaces.
        QTest::addRow("over 10 MB")
            << QByteArray(exports::kMostImportBytes + 1, ' ') << u"文件超过10 MB，不是分组表"_s;
        QStringList many = {kHeadings};
        // The loop runs kMostImportGroups + 1 times: one group over the limit.
        for (int i = 0; i <= exports::kMostImportGroups; ++i) {
            many << kHall;
        }
        QTest::addRow("10,001 groups") << ExcelCsv(many) << u"分组超过10000个"_s;
    }

    void refusals() {
        QFETCH(QByteArray, file);
        QFETCH(QString, message);
        // A refused file gives no groups at all, not even the good rows above its first problem.
        const exports::ImportResult read = exports::ImportGroupsCsv(file);
        QCOMPARE(read.error, message);
        QVERIFY(read.groups.empty());
    }

    // One combination of 录像方式, share and clips, in a project file the program writes and in
    // a CSV row: the reader keeps what the file holds and the import reads what the row says
    // or refuses it, and neither records the group for another share than the other does.
    void readerAndImportDecideAlike_data() {
        QTest::addColumn<bool>("events");
        QTest::addColumn<int>("share");
        // With 0, the group's clip fields are left as Hall() has them.
        QTest::addColumn<int>("eventsPerDay"); // 0 for no clips
        QTest::addColumn<QString>("csvShare");
        QTest::addColumn<QString>("recorded");
        QTest::addColumn<QString>("refusal");
        // The group's dialog keeps the clips of a group switched to continuous, and the file
        // writes them; a sheet never does.
        QTest::addRow("continuous, with clips")
            << false << 100 << 48 << QString() << u"连续"_s
            << u"第2行“每天事件次数”列和“每次录像(秒)”列已填写，而“录像方式”列不是“事件”：连续录像不按事件次数计算。请将录像方式改为“事件”，或清空这两列"_s;
        // With clips set, the share of 100 is not used: the group records 1.7% from 48 × 30 s, and
        // the CSV row has to give 1.667.
        QTest::addRow("events by clips")
            << true << 100 << 48 << u"1.667"_s << u"事件 48次×30秒 = 1.7%"_s << QString();
        // The file keeps the typed 20 but records the clips' 1.7%. A CSV row with 20 beside the
        // clips is refused.
        QTest::addRow("events by clips, a share typed beside them")
            << true << 20 << 48 << u"20"_s << u"事件 48次×30秒 = 1.7%"_s
            << u"第2行“事件占比(%)”列的“20”与“每天事件次数”和“每次录像(秒)”列算出的占比1.667不符：按事件次数计算时占比由这两列算出，请清空“事件占比(%)”列或这两列"_s;
        QTest::addRow("events by a share")
            << true << 20 << 0 << u"20"_s << u"事件 20%"_s << QString();
    }

    void readerAndImportDecideAlike() {
        QFETCH(bool, events);
        QFETCH(int, share);
        QFETCH(int, eventsPerDay);
        QFETCH(QString, csvShare);
        QFETCH(QString, recorded);
        QFETCH(QString, refusal);
        // The same group goes through WriteProject and ReadProject. It has to come back equal, and
        // its recording text gives the expected wording.
        model::CameraGroup group = Hall();
        group.eventRecording = events;
        group.eventShare = share;
        if (eventsPerDay > 0) {
            group.eventsPerDay = eventsPerDay;
            group.secondsPerEvent = 30;
        }
        model::SitePlan plan;
        plan.groups = {group};
        const project::ProjectReadResult file = project::ReadProject(project::WriteProject(plan));
        QCOMPARE(file.message, QString());
        QVERIFY(file.plan && file.plan->groups == plan.groups);
        const model::CameraGroup& kept = file.plan->groups.front();
        QCOMPARE(QString::fromStdString(model::RecordingText(kept)), recorded);

        // The two clip cells: "48,30", or two empty cells when the group has none.
        const QString clips = eventsPerDay > 0 ? u"%1,30"_s.arg(eventsPerDay) : u","_s;
        const exports::ImportResult read = exports::ImportGroupsCsv(ExcelCsv(
            {kHeadings + u",每天事件次数,每次录像(秒)"_s,
             QString(kHall).replace(u"连续,"_s, (events ? u"事件,"_s : u"连续,"_s) + csvShare) +
                 u","_s + clips}));
        // An empty refusal means the row is expected to import.
        QCOMPARE(read.error, refusal);
        // A refused row gives no groups, so these checks only run when the row is read. The
        // imported group must then record the same main share and text as the file's.
        for (const model::CameraGroup& imported : read.groups) {
            QCOMPARE(model::MainShare(imported), model::MainShare(kept));
            QCOMPARE(QString::fromStdString(model::RecordingText(imported)), recorded);
        }
    }

    // The file's own problems in the user's words, before its bytes are read.
    void unreadableFiles() {
        QTemporaryDir folder;
        // A missing path and a folder are reported before any bytes are read.
        QCOMPARE(exports::ImportGroupsCsvFile(folder.filePath(u"missing.csv"_s)).error,
                 u"文件不存在"_s);
        QCOMPARE(exports::ImportGroupsCsvFile(folder.path()).error, u"这是文件夹，不是CSV文件"_s);
        QFile file(folder.filePath(u"groups.csv"_s));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(ExcelCsv({kHeadings, kHall}));
        file.close();
        // A file on disk reads the same as its bytes passed to ImportGroupsCsv.
        const exports::ImportResult read = exports::ImportGroupsCsvFile(file.fileName());
        QCOMPARE(read.error, QString());
        QVERIFY(read.groups == std::vector<model::CameraGroup>{Hall()});
    }
};

QTEST_GUILESS_MAIN(GroupImportTest)
#include "group_import_test.moc"
