// The plan window driven by its controls' names, with the desktop replaced by a recorder.
// Figures worked by hand: p = codec x resolution x quality x activity x frames; bitrate
// p x 2 / 9 Mbit/s, bandwidth that times the cameras, day storage p x hours x cameras / 10 GB.
#include "exports/poppler.h"
#include "plan_fixture.h"
#include "ui/plan_window/plan_window.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace sorvanta::ui;
using namespace plan_test;
using namespace Qt::StringLiterals;

namespace {

QStringList Column(const QTableView& table, int column) {
    QStringList texts;
    for (int row = 0; row < table.model()->rowCount(); ++row) {
        texts << table.model()->index(row, column).data().toString();
    }
    return texts;
}

// A cell's text as a table view shows it.
QString CellText(const QTableView& table, int row, int column) {
    return table.model()->index(row, column).data().toString();
}

QString Heading(const QTableView& table, int column) {
    return table.model()->headerData(column, Qt::Horizontal).toString();
}

QList<int> SelectedRows(const QTableView& table) {
    QList<int> rows;
    for (const QModelIndex& index : table.selectionModel()->selectedRows()) {
        rows << index.row();
    }
    return rows;
}

// The rows of a table view as it shows them, its headings first.
QList<QStringList> Shown(const QAbstractItemModel& model) {
    QList<QStringList> rows{{}};
    for (int column = 0; column < model.columnCount(); ++column) {
        // A heading shows its unit on a second line; the words are the same.
        rows.first()
            << model.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString().remove(u'\n');
    }
    for (int row = 0; row < model.rowCount(); ++row) {
        rows << QStringList{};
        for (int column = 0; column < model.columnCount(); ++column) {
            rows.last() << model.index(row, column).data(Qt::DisplayRole).toString();
        }
    }
    return rows;
}

// The groups' rows as the documents write them: the window's, less its 子码流 column where no
// group records a sub-stream (the documents leave it out then, and read as before).
QList<QStringList> DocumentGroups(const QAbstractItemModel& model) {
    QList<QStringList> rows = Shown(model);
    const qsizetype column = rows.first().indexOf(u"子码流"_s);
    if (column < 0) {
        return rows;
    }
    for (qsizetype row = 1; row < rows.size(); ++row) {
        if (rows[row][column] != u"无"_s && !rows[row][column].isEmpty()) {
            return rows;
        }
    }
    for (QStringList& row : rows) {
        row.removeAt(column);
    }
    return rows;
}

// Chinese is typed through an input method, which hands the box the finished text.
void TypeChinese(QLineEdit* box, const QString& text) {
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QCoreApplication::sendEvent(box, &commit);
}

// A site of one group from the main window's choices, with the three hand-over fields.
void FillSite(PlanWindow& window) {
    TypeChinese(Find<QLineEdit>(window, u"Text_Customer"_s), u"华东建设"_s);
    TypeChinese(Find<QLineEdit>(window, u"Text_Site"_s), u"滨江花园"_s);
    TypeChinese(Find<QLineEdit>(window, u"Text_Author"_s), u"张工"_s);
    QTest::mouseClick(Find<QAbstractButton>(window, u"Button_AddGroup"_s), Qt::LeftButton);
}

// With `streams`, the site's group records its main stream on 48 clips of 30 s a day and an
// estimated sub-stream kept 90 days.
void FillSite(PlanWindow& window, bool streams) {
    FillSite(window);
    if (streams) {
        sorvanta::model::CameraGroup group = window.SitePlan().groups.at(0);
        group.eventRecording = true;
        group.eventsPerDay = 48;
        group.secondsPerEvent = 30;
        group.subStream = sorvanta::model::SubStream();
        group.subStream->days = 90;
        window.PlanDocument().ChangeGroup(0, group);
    }
}

// The figures beside the groups as "label：figure unit", read from the window's boxes.
QStringList ShownFigures(const PlanWindow& window) {
    return {u"摄像头总数："_s + TextOf(window, u"Text_TotalCameras"_s) + u" 路"_s,
            u"总带宽："_s + TextOf(window, u"Text_Bandwidth"_s) + u" Mbit/s"_s,
            u"每天存储："_s + TextOf(window, u"Text_DayStorage"_s) + u" GB"_s,
            u"所需容量："_s + TextOf(window, u"Text_Result"_s) + u" TB"_s};
}

const QStringList kAllLayouts = {u"跨区卷(JBOD)"_s,         u"条带集(RAID 0)"_s,
                                 u"镜像(RAID 1)"_s,         u"带区集与奇偶校验(RAID5)"_s,
                                 u"条带集的镜像(RAID10)"_s, u"带区集与双重奇偶校验(RAID6)"_s};

} // namespace

class PlanWindowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() {
        folder_ = std::make_unique<QTemporaryDir>();
        QVERIFY(folder_->isValid());
        desktop_ = FakeDesktop{};
        desktop_.documents = folder_->path();
    }

    // The recorders' table leads with the place and gives each group's days by name; hardware
    // at hand that keeps fewer days than asked is said in red above the order list, the short
    // days in red, and the layouts' note no longer says the arrays were sized to the cameras.
    // The factory of three buildings: the window's recorders are the report's, row for row
    // and cell for cell, each recorder of one place, the gate's with its 90 days.
    void factoryRecordersByPlace() {
        PlanWindow window(desktop_.Services());
        QString error;
        QVERIFY2(
            window.PlanDocument().Open(QFINDTESTDATA("../../project/factory.sorvanta"), &error),
            qPrintable(error));
        window.Show(InputsFor(StartUpChoices()));
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const auto& recorders = *Find<QTableView>(window, u"Table_Recorders"_s);
        const sorvanta::report::TextTable shown =
            sorvanta::report::ShownTable(window.Report().recorders, ".");
        QCOMPARE(recorders.model()->rowCount(), shown.rows.size());
        QStringList places;
        for (int row = 0; row < recorders.model()->rowCount(); ++row) {
            for (int column = 0; column < recorders.model()->columnCount(); ++column) {
                QCOMPARE(CellText(recorders, row, column), shown.rows[row][column]);
            }
            places << CellText(recorders, row, 0);
        }
        // A's 48 domes dealt 16/16/16: three recorders alike, one row.
        QCOMPARE(places, (QStringList{u"A栋"_s, u"B栋"_s, u"B栋"_s, u"门卫室"_s}));
        QCOMPARE(CellText(recorders, 3, int(shown.headings.indexOf(u"可存天数"_s))), u"102天"_s);
        QCOMPARE(TextOf(window, u"Text_Recorders"_s), u"6"_s);
        QCOMPARE(TextOf(window, u"Text_TotalDisks"_s), u"38"_s);
    }

    void recordersShowTheirDaysAndTheShortage_data() {
        QTest::addColumn<bool>("atHand");
        QTest::addRow("four 1 TB disks each on two recorders") << true;
        QTest::addRow("arrays sized to the cameras") << false;
    }

    void recordersShowTheirDaysAndTheShortage() {
        QFETCH(bool, atHand);
        namespace model = sorvanta::model;
        model::SitePlan site;
        model::CameraGroup domes = model::DefaultGroup();
        domes.name = "半球";
        domes.cameras = 40;
        domes.days = 30;
        model::CameraGroup gate = model::DefaultGroup();
        gate.name = "门卫";
        gate.cameras = 4;
        gate.days = 90;
        site.groups = {domes, gate};
        site.fields.diskTb = 8;
        site.fields.layoutIndex = model::kLayoutRaid5;
        site.fields.recorder.channels = 32;
        site.fields.recorder.bays = 8;
        site.fields.recorder.hotSpares = 1;
        if (atHand) {
            // 2 x 2 x 1 TB: far less than either group's days need.
            site.fields.diskTb = 1;
            site.fields.disksPerRecorder = 4;
            site.fields.recorderCount = 2;
        }
        PlanWindow window(desktop_.Services());
        window.PlanDocument().Reset(site);
        window.Show(InputsFor(StartUpChoices()));
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        const auto& recorders = *Find<QTableView>(window, u"Table_Recorders"_s);
        QCOMPARE(Heading(recorders, 0), u"位置"_s);
        int daysColumn = -1;
        for (int column = 0; column < recorders.model()->columnCount(); ++column) {
            if (Heading(recorders, column) == u"可存天数") {
                daysColumn = column;
            }
        }
        QVERIFY(daysColumn >= 0);
        QVERIFY(recorders.model()->rowCount() > 0);
        int shortRows = 0;
        for (int row = 0; row < recorders.model()->rowCount(); ++row) {
            const QModelIndex days = recorders.model()->index(row, daysColumn);
            const QString text = days.data().toString();
            QVERIFY2(text.endsWith(u'天') || text.endsWith(u"不足"_s), qPrintable(text));
            const bool isShort = text.contains(u"不足"_s);
            QCOMPARE(days.data(Qt::ForegroundRole).value<QColor>() == QColor(0xb0, 0, 0), isShort);
            shortRows += isShort ? 1 : 0;
        }
        QCOMPARE(shortRows > 0, atHand);

        const auto& shortage = *Find<QLabel>(window, u"Label_Shortage"_s);
        QCOMPARE(shortage.isVisibleTo(&window), atHand);
        if (atHand) {
            // One line, whole in its tool tip, cut short with "…" where the window is narrow.
            const QString words = shortage.toolTip();
            QVERIFY2(words.startsWith(u"现有硬件不足：半球 可存"_s), qPrintable(words));
            QVERIFY(words.contains(u"；门卫 可存"_s));
            QVERIFY(words.contains(u"天，要求90天"_s));
            QVERIFY(shortage.text() == words || shortage.text().endsWith(u'…'));
            QVERIFY(words.startsWith(shortage.text().chopped(shortage.text() == words ? 0 : 1)));
        }
        QCOMPARE(Find<QLabel>(window, u"Label_CountNote"_s)->toolTip().contains(u"足额配置"_s),
                 !atHand);
    }

    void windowOfItsOwn() {
        PlanWindow window(desktop_.Services());
        window.Show(InputsFor(StartUpChoices()));
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.objectName(), u"FangAn"_s);
        // The caption names the project file; a new plan has none yet.
        QCOMPARE(window.windowTitle(), u"方案明细 - 未命名[*]"_s);
        QVERIFY(window.isWindow());
        QVERIFY(window.parentWidget() == nullptr);
        QCOMPARE(window.windowModality(), Qt::NonModal);
        QVERIFY(!window.windowIcon().availableSizes().isEmpty());
        QCOMPARE(Find<QAbstractButton>(window, u"Button_Copy"_s)->text(), u"复制"_s);
        QCOMPARE(Find<QAbstractButton>(window, u"Button_Pdf"_s)->text(), u"导出PDF…"_s);
    }

    void figuresOfTheInputs_data() {
        QTest::addColumn<QStringList>("lists");
        QTest::addColumn<QString>("diskSize");
        QTest::addColumn<int>("layout");
        QTest::addColumn<QString>("added");     // what "加入方案" would add
        QTest::addColumn<QStringList>("shown"); // result, disk size, bandwidth, day
        QTest::addColumn<QStringList>("counts");
        QTest::addColumn<QStringList>("usable");

        const MainWindowChoices startUp = StartUpChoices();
        QTest::addRow("start-up choices")
            << startUp.lists << startUp.diskSize << startUp.layout
            << u"加入方案将添加：8路 1080p (1920x1080) H.265 中 12帧 24小时 15天，每路码流1.57 Mbit/s"_s
            << QStringList{u"2.031"_s, u"1"_s, u"12.54"_s, u"135.4"_s}
            << QStringList{u"3"_s, u"3"_s, u"6"_s, u"4"_s, u"6"_s, u"5"_s}
            << QStringList(6, u"3 (约 2.73 TiB)"_s);
        // MJPEG: p = 71.851584, 15.967019 Mbit/s, x 8 = 127.73615, x 24 x 8 / 10 = 1379.5504;
        // 20.693 TB on 4 TB disks: 6 data disks, RAID 10 in pairs of them.
        QStringList mjpeg = startUp.lists;
        mjpeg[3] = u"MJPEG"_s;
        QTest::addRow("MJPEG on 4 TB, RAID 6")
            << mjpeg << u"4"_s << 5
            << u"加入方案将添加：8路 1080p (1920x1080) MJPEG 中 12帧 24小时 15天，每路码流15.97 Mbit/s"_s
            << QStringList{u"20.693"_s, u"4"_s, u"127.74"_s, u"1379.6"_s}
            << QStringList{u"6"_s, u"6"_s, u"12"_s, u"7"_s, u"12"_s, u"8"_s}
            << QStringList(6, u"24 (约 21.83 TiB)"_s);
    }

    void figuresOfTheInputs() {
        QFETCH(QStringList, lists);
        QFETCH(QString, diskSize);
        QFETCH(int, layout);
        QFETCH(QString, added);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, counts);
        QFETCH(QStringList, usable);

        // A new plan is the main window's choices, disk size and layout.
        PlanWindow window(desktop_.Services());
        window.Show(InputsFor({lists, diskSize, layout}));
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(!window.isWindowModified());

        const auto* preview = Find<QLabel>(window, u"Label_AddPreview"_s);
        QCOMPARE(preview->text(), added);
        QCOMPARE((QStringList{TextOf(window, u"Text_Result"_s), TextOf(window, u"Text_DiskSize"_s),
                              TextOf(window, u"Text_Bandwidth"_s),
                              TextOf(window, u"Text_DayStorage"_s)}),
                 shown);
        const auto& table = *Find<QTableView>(window, u"Table_Layouts"_s);
        QStringList headings;
        for (int column = 0; column < table.model()->columnCount(); ++column) {
            headings << Heading(table, column);
        }
        // What a failed disk costs each layout follows what it takes.
        QCOMPARE(headings, (QStringList{u"阵列布局"_s, u"录像机(台)"_s, u"硬盘(块)"_s,
                                        u"可用容量(TB)"_s, u"每台可坏盘数"_s, u"重建时间(小时)"_s,
                                        u"重建读错风险(%)"_s, u"每盘年写入(TB)"_s, u"推荐"_s}));
        // Without limits the site is one recorder with one array in every layout: the
        // counts of the whole requirement.
        QCOMPARE(Column(table, 0), kAllLayouts);
        QCOMPARE(Column(table, 1), QStringList(6, u"1"_s));
        QCOMPARE(Column(table, 2), counts);
        QCOMPARE(Column(table, 3), usable);
        QCOMPARE(Column(table, 4),
                 (QStringList{u"0"_s, u"0"_s, u"每对1块"_s, u"1"_s, u"每对1块"_s, u"2"_s}));
        QCOMPARE(SelectedRows(table), QList<int>{layout});
        QCOMPARE(Find<QComboBox>(window, u"Combo_Layout"_s)->currentIndex(), layout);

        // From then on the plan keeps its own: the main window's new choices show above the
        // groups, for "加入方案", and change no figure of the plan.
        QStringList other = StartUpChoices().lists;
        other[0] = u"16"_s;
        other[1] = u"30"_s;
        window.Update(InputsFor({other, u"0.5"_s, 2}));
        QCOMPARE(TextOf(window, u"Text_Result"_s), shown[0]);
        QCOMPARE(TextOf(window, u"Text_DiskSize"_s), shown[1]);
        QCOMPARE(Column(table, 2), counts);
        QVERIFY2(preview->text().startsWith(u"加入方案将添加：16路 "_s) &&
                     preview->text().contains(u" 30天，"_s),
                 qPrintable(preview->text()));
    }

    void nothingToType() {
        PlanWindow window(desktop_.Services());
        window.Show(InputsFor(StartUpChoices()));
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Only the hand-over fields, the disks and the recorder's limits take typing;
        // every figure and every choice copied from the main window is read-only.
        const QStringList inputs = {
            u"Text_DiskSize"_s,         u"Text_Customer"_s,         u"Text_Site"_s,
            u"Text_Author"_s,           u"Text_RecorderChannels"_s, u"Text_RecorderBandwidth"_s,
            u"Text_RecorderBays"_s,     u"Text_HotSpares"_s,        u"Text_Reserve"_s,
            u"Text_DisksPerRecorder"_s, u"Text_RecorderCount"_s,    u"Text_Company"_s,
            u"Text_PlanNumber"_s,       u"Text_DiskWorkload"_s,     u"Text_DiskUre"_s,
            u"Text_DiskRebuild"_s};
        int readOnly = 0;
        for (QLineEdit* box : window.findChildren<QLineEdit*>()) {
            if (box->objectName().isEmpty()) {
                continue; // a spin box's own editor
            }
            QVERIFY2(box->isReadOnly() != inputs.contains(box->objectName()),
                     qPrintable(box->objectName()));
            readOnly += box->isReadOnly() ? 1 : 0;
        }
        QCOMPARE(readOnly, 6);
        auto* table = Find<QTableView>(window, u"Table_Layouts"_s);
        QCOMPARE(table->editTriggers(), QAbstractItemView::NoEditTriggers);
        QTest::keyClicks(Find<QLineEdit>(window, u"Text_Bandwidth"_s), u"9"_s);
        QCOMPARE(TextOf(window, u"Text_Bandwidth"_s), u"12.54"_s);
    }

    // A click on a layout's row chooses it for the plan, as the list beside it does; an
    // undo takes it back.
    void clickOnALayoutChoosesIt() {
        PlanWindow window(desktop_.Services());
        window.Show(InputsFor(StartUpChoices()));
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* table = Find<QTableView>(window, u"Table_Layouts"_s);
        QCOMPARE(SelectedRows(*table), QList<int>{0});
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                          table->visualRect(table->model()->index(3, 1)).center());
        QCOMPARE(SelectedRows(*table), QList<int>{3});
        QCOMPARE(Find<QComboBox>(window, u"Combo_Layout"_s)->currentIndex(), 3);
        QCOMPARE(window.SitePlan().fields.layoutIndex, 3);
        QVERIFY(window.isWindowModified());
        window.PlanDocument().History().undo();
        QCOMPARE(SelectedRows(*table), QList<int>{0});
        QCOMPARE(Find<QComboBox>(window, u"Combo_Layout"_s)->currentIndex(), 0);
        QVERIFY(!window.isWindowModified());
    }

    // The disk size is the plan's own, typed here; a size on its way changes nothing yet.
    void diskSizeTypedInThePlan_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("diskTb");
        QTest::addRow("8") << u"8"_s << 8.0;
        QTest::addRow("12345.678") << u"12345.678"_s << 12345.678;
        QTest::addRow("from a Chinese input method") << u"８．５"_s << 8.5;
        QTest::addRow("with the ideographic full stop") << u"１２。５"_s << 12.5;
        QTest::addRow("refused on the way") << u"1x"_s << 1.0;
        QTest::addRow("emptied") << QString() << 0.0;
        QTest::addRow("beyond the range") << u"200000"_s << 1.0;
    }

    void diskSizeTypedInThePlan() {
        QFETCH(QString, typed);
        QFETCH(double, diskTb);
        PlanWindow window(desktop_.Services());
        window.Show(InputsFor(StartUpChoices()));
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* box = Find<QLineEdit>(window, u"Text_DiskSize"_s);
        QCOMPARE(box->text(), u"1"_s);
        box->selectAll();
        box->insert(typed);
        QCOMPARE(window.SitePlan().fields.diskTb, diskTb);
    }

    void copyPutsThePlanOnTheClipboard_data() {
        QTest::addColumn<bool>("streams");
        QTest::addRow("one stream") << false;
        QTest::addRow("clips and a sub-stream") << true;
    }

    void copyPutsThePlanOnTheClipboard() {
        QFETCH(bool, streams);
        PlanWindow window(desktop_.Services());
        window.Show(InputsFor({StartUpChoices().lists, u"1"_s, 5}));
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        FillSite(window, streams);
        QTest::mouseClick(Find<QAbstractButton>(window, u"Button_Copy"_s), Qt::LeftButton);

        const QStringList lines = desktop_.clipboard.split(u'\n');
        QCOMPARE(lines.first(), u"视频监控存储方案"_s);
        QStringList expected = {u"客户：华东建设"_s, u"项目：滨江花园"_s, u"编制人：张工"_s,
                                u"日期：2026-12-13"_s};
        expected << ShownFigures(window);
        // The tables a line a row, cells apart by tabs, as the window's tables show them; the
        // chosen layout marked in a column of its own.
        for (const QStringList& row :
             DocumentGroups(*Find<QTableView>(window, u"Table_Groups"_s)->model())) {
            expected << row.join(u'\t');
        }
        const QList<QStringList> layouts =
            Shown(*Find<QTableView>(window, u"Table_Layouts"_s)->model());
        for (qsizetype row = 0; row < layouts.size(); ++row) {
            const QString mark = row == 0 ? u"所选"_s : row == 6 ? u"√"_s : QString();
            expected << layouts[row].join(u'\t') + u'\t' + mark;
        }
        for (const QString& line : expected) {
            QVERIFY2(lines.contains(line), qPrintable(line + u"\nnot in\n"_s + desktop_.clipboard));
        }
    }

    void copyReachesTheRealClipboard() {
        PlanServices services = PlanServices::FromSystem();
        services.today = [] { return QDate(2026, 12, 13); };
        PlanWindow window(services);
        window.Show(InputsFor(StartUpChoices()));
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        FillSite(window);
        QGuiApplication::clipboard()->clear();
        QTest::mouseClick(Find<QAbstractButton>(window, u"Button_Copy"_s), Qt::LeftButton);
        const QString required = ShownFigures(window).last();
        QTRY_VERIFY_WITH_TIMEOUT(QGuiApplication::clipboard()->text().contains(required), 5000);
        QVERIFY(QGuiApplication::clipboard()->text().contains(u"客户：华东建设"_s));
    }

    // The company's logo, chosen once, heads every page of the PDF; a file that is no PNG or
    // JPEG picture is refused with the reader's reason and changes nothing.
    void logoHeadsEveryPage() {
        PlanWindow window(desktop_.Services());
        window.Show(InputsFor(StartUpChoices()));
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QString notPicture = QDir(folder_->path()).filePath(u"标志.png"_s);
        QFile text(notPicture);
        QVERIFY(text.open(QIODevice::WriteOnly) && text.write("not a picture") > 0);
        text.close();
        desktop_.answer = notPicture;
        QTest::mouseClick(Find<QAbstractButton>(window, u"Button_Logo"_s), Qt::LeftButton);
        QCOMPARE(desktop_.warnings.size(), 1);
        QVERIFY2(desktop_.warnings.last().endsWith(u"\n\n这不是PNG或JPEG图片"_s),
                 qPrintable(desktop_.warnings.last()));
        QVERIFY(desktop_.logo.isEmpty());

        const QString picture = QDir(folder_->path()).filePath(u"logo.png"_s);
        QImage logo(120, 40, QImage::Format_RGB32);
        logo.fill(QColor(0x1F, 0x38, 0x64));
        QVERIFY(logo.save(picture, "PNG"));
        desktop_.answer = picture;
        QTest::mouseClick(Find<QAbstractButton>(window, u"Button_Logo"_s), Qt::LeftButton);
        QVERIFY(!desktop_.logo.isEmpty());

        const QString path = QDir(folder_->path()).filePath(u"plan.pdf"_s);
        desktop_.answer = path;
        QTest::mouseClick(Find<QAbstractButton>(window, u"Button_Pdf"_s), Qt::LeftButton);
        QString info;
        QVERIFY(RunPoppler(u"pdfinfo"_s, {path}, &info));
        QString images;
        QVERIFY(RunPoppler(u"pdfimages"_s, {u"-list"_s, path}, &images));
        // A line per image drawn, under two heading lines: one on each page.
        const int pages = info.section(u"Pages:"_s, 1).trimmed().section(u'\n', 0, 0).toInt();
        QVERIFY(pages >= 1);
        QCOMPARE(images.trimmed().split(u'\n').size() - 2, pages);
    }

    void pdfHoldsThePlan_data() { copyPutsThePlanOnTheClipboard_data(); }

    void pdfHoldsThePlan() {
        QFETCH(bool, streams);
        const QString path = QDir(folder_->path()).filePath(u"plan.pdf"_s);
        desktop_.answer = path;
        PlanWindow window(desktop_.Services());
        window.Show(InputsFor({StartUpChoices().lists, u"1"_s, 5}));
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        FillSite(window, streams);
        // The layouts compared, appended, with the chosen one marked.
        Find<QAbstractButton>(window, u"Check_ComparisonAppendix"_s)->click();
        QTest::mouseClick(Find<QAbstractButton>(window, u"Button_Pdf"_s), Qt::LeftButton);

        QCOMPARE(desktop_.suggested, QDir(folder_->path()).filePath(u"华东建设-20261213.pdf"_s));
        QVERIFY2(desktop_.warnings.isEmpty(), qPrintable(desktop_.warnings.value(0)));
        QCOMPARE(QDir(folder_->path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{u"plan.pdf"_s});

        // The text in the order it is drawn, blanks and line breaks taken out: a table row
        // reads as its cells one after another.
        QString text;
        QVERIFY(
            RunPoppler(u"pdftotext"_s, {u"-raw"_s, u"-enc"_s, u"UTF-8"_s, path, u"-"_s}, &text));
        text = Squeezed(text);
        QStringList expected = {u"视频监控存储方案"_s, u"客户：华东建设"_s,   u"项目：滨江花园"_s,
                                u"编制人：张工"_s,     u"日期：2026-12-13"_s, u"第1页/共"_s};
        for (const QString& figure : ShownFigures(window)) {
            expected << Squeezed(QString(figure).remove(u'：'));
        }
        for (const QStringList& row :
             DocumentGroups(*Find<QTableView>(window, u"Table_Groups"_s)->model())) {
            expected << Squeezed(row.join(QString()));
        }
        // The order list and the recorders, cell for cell as the window shows them.
        for (const QString& name : {u"Table_Order"_s, u"Table_Recorders"_s}) {
            for (const QStringList& row : Shown(*Find<QTableView>(window, name)->model())) {
                expected << Squeezed(row.join(QString()));
            }
        }
        const auto& layouts = *Find<QTableView>(window, u"Table_Layouts"_s);
        QStringList chosen;
        for (int column = 0; column < layouts.model()->columnCount(); ++column) {
            chosen << CellText(layouts, 5, column);
        }
        expected << Squeezed(chosen.join(QString()) + u"√"_s);
        for (const QString& part : expected) {
            QVERIFY2(text.contains(part), qPrintable(part + u"\nnot in\n"_s + text));
        }

        QString fonts;
        QVERIFY(RunPoppler(u"pdffonts"_s, {path}, &fonts));
        QVERIFY2(AllFontsEmbedded(fonts), qPrintable(fonts));
    }

    void unwritablePathLeavesNoFile() {
        // A path below a plain file can be written by no one, not even the superuser.
        const QString blocker = QDir(folder_->path()).filePath(u"blocker"_s);
        QFile file(blocker);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        const QString path = QDir(blocker).filePath(u"plan.pdf"_s);
        desktop_.answer = path;
        PlanWindow window(desktop_.Services());
        window.Show(InputsFor(StartUpChoices()));
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::mouseClick(Find<QAbstractButton>(window, u"Button_Pdf"_s), Qt::LeftButton);

        QCOMPARE(desktop_.warnings.size(), 1);
        QVERIFY2(desktop_.warnings.first().contains(QDir::toNativeSeparators(path)),
                 qPrintable(desktop_.warnings.first()));
        QVERIFY(!QFileInfo::exists(path));
        QCOMPARE(QDir(folder_->path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{u"blocker"_s});
    }

    // Every file dialog of the window asks for its own kind of file, and a file to save is
    // suggested with the suffix the dialog gives.
    void fileDialogsAskForTheirKind_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("suffix"); // none: a file to open
        QTest::addRow("CSV") << u"Button_Csv"_s << u"导出CSV"_s << u"CSV 文件 (*.csv)"_s
                             << u"csv"_s;
        QTest::addRow("workbook") << u"Button_Xlsx"_s << u"导出Excel"_s
                                  << u"Excel 工作簿 (*.xlsx)"_s << u"xlsx"_s;
        QTest::addRow("PDF") << u"Button_Pdf"_s << u"导出PDF"_s << u"PDF 文件 (*.pdf)"_s
                             << u"pdf"_s;
        QTest::addRow("project to save") << u"Button_Save"_s << u"保存方案"_s
                                         << u"Sorvanta 方案 (*.sorvanta)"_s << u"sorvanta"_s;
        QTest::addRow("project to open")
            << u"Button_Open"_s << u"打开方案"_s << u"Sorvanta 方案 (*.sorvanta)"_s << QString();
        QTest::addRow("groups to import")
            << u"Button_Import"_s << u"导入分组"_s << u"CSV 文件 (*.csv)"_s << QString();
        QTest::addRow("logo") << u"Button_Logo"_s << u"选择标志"_s << u"图片 (*.png *.jpg *.jpeg)"_s
                              << QString();
    }

    void fileDialogsAskForTheirKind() {
        QFETCH(QString, button);
        QFETCH(QString, title);
        QFETCH(QString, filter);
        QFETCH(QString, suffix);
        desktop_.unsavedAnswer = PlanServices::UnsavedAnswer::Discard;
        PlanWindow window(desktop_.Services());
        window.Show(InputsFor(StartUpChoices()));
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::mouseClick(Find<QAbstractButton>(window, button), Qt::LeftButton);
        QCOMPARE(desktop_.question.title, title);
        QCOMPARE(desktop_.question.filter, filter);
        QCOMPARE(desktop_.question.suffix, suffix);
        if (suffix.isEmpty()) {
            QCOMPARE(desktop_.suggested, folder_->path());
        } else {
            QCOMPARE(desktop_.suggested,
                     QDir(folder_->path()).filePath(u"Sorvanta方案-20261213."_s + suffix));
        }
    }

    void cancelledDialogWritesNothing() {
        PlanWindow window(desktop_.Services());
        window.Show(InputsFor(StartUpChoices()));
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::mouseClick(Find<QAbstractButton>(window, u"Button_Pdf"_s), Qt::LeftButton);
        QVERIFY(!desktop_.suggested.isEmpty());
        QVERIFY(desktop_.warnings.isEmpty());
        QVERIFY(QDir(folder_->path()).isEmpty(QDir::Files | QDir::Hidden));
    }

private:
    std::unique_ptr<QTemporaryDir> folder_;
    FakeDesktop desktop_;
};

QTEST_MAIN(PlanWindowTest)
#include "plan_window_test.moc"
