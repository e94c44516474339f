// The plan window driven by its controls' names, with the desktop replaced by a recorder.
// Figures worked by hand: p = codec x resolution x quality x activity x frames; bitrate
// p x 2 / 9 Mbit/s, bandwidth that times the cameras, day storage p x hours x cameras / 10 GB.
#include "plan_fixture.h"
#include "ui/plan_window/plan_window.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace sorvanta::ui;
using namespace plan_test;
using namespace Qt::StringLiterals;

namespace {

template <typename T> T* Find(const QWidget& window, const QString& name) {
    auto* child = window.findChild<T*>(name);
    if (child == nullptr) {
        qFatal("no control %s", qPrintable(name));
    }
    return child;
}

QString TextOf(const QWidget& window, const QString& name) {
    return Find<QLineEdit>(window, name)->text();
}

QStringList Column(const QTableWidget& table, int column) {
    QStringList texts;
    for (int row = 0; row < table.rowCount(); ++row) {
        texts << table.item(row, column)->text();
    }
    return texts;
}

QList<int> SelectedRows(const QTableWidget& table) {
    QList<int> rows;
    for (const QModelIndex& index : table.selectionModel()->selectedRows()) {
        rows << index.row();
    }
    return rows;
}

// Runs a poppler tool on a file; no value when the tool is not installed.
std::optional<QString> Poppler(const QString& tool, const QStringList& arguments) {
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty()) {
        return std::nullopt;
    }
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        qWarning("%s failed: %s", qPrintable(tool), process.readAllStandardError().constData());
        return QString();
    }
    return QString::fromUtf8(process.readAllStandardOutput());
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

    void windowOfItsOwn() {
        PlanWindow window(desktop_.Services());
        window.Show(InputsFor(StartUpChoices()));
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.objectName(), u"FangAn"_s);
        QCOMPARE(window.windowTitle(), u"方案明细"_s);
        QVERIFY(window.isWindow());
        QVERIFY(window.parentWidget() == nullptr);
        QCOMPARE(window.windowModality(), Qt::NonModal);
        QVERIFY(!window.windowIcon().availableSizes().isEmpty());
        QCOMPARE(Find<QPushButton>(window, u"Button_Copy"_s)->text(), u"复制"_s);
        QCOMPARE(Find<QPushButton>(window, u"Button_Pdf"_s)->text(), u"导出PDF…"_s);
    }

    void figuresOfTheInputs_data() {
        QTest::addColumn<QStringList>("lists");
        QTest::addColumn<QString>("diskSize");
        QTest::addColumn<int>("layout");
        QTest::addColumn<QStringList>("shown"); // result, disk size, bitrate, bandwidth, day
        QTest::addColumn<QStringList>("counts");
        QTest::addColumn<QStringList>("usable");

        const MainWindowChoices startUp = StartUpChoices();
        QTest::addRow("start-up choices")
            << startUp.lists << startUp.diskSize << startUp.layout
            << QStringList{u"2.031"_s, u"1"_s, u"1.57"_s, u"12.54"_s, u"135.4"_s}
            << QStringList{u"3"_s, u"3"_s, u"6"_s, u"4"_s, u"6"_s, u"5"_s}
            << QStringList(6, u"3 (约 2.73 TiB)"_s);
        // MJPEG: p = 71.851584, 15.967019 Mbit/s, x 8 = 127.73615, x 24 x 8 / 10 = 1379.5504;
        // 20.693 TB on 4 TB disks: 6 data disks, RAID 10 in pairs of them.
        QStringList mjpeg = startUp.lists;
        mjpeg[3] = u"MJPEG"_s;
        QTest::addRow("MJPEG on 4 TB, RAID 6")
            << mjpeg << u"4"_s << 5
            << QStringList{u"20.693"_s, u"4"_s, u"15.97"_s, u"127.74"_s, u"1379.6"_s}
            << QStringList{u"6"_s, u"6"_s, u"12"_s, u"7"_s, u"12"_s, u"8"_s}
            << QStringList(6, u"24 (约 21.83 TiB)"_s);
    }

    void figuresOfTheInputs() {
        QFETCH(QStringList, lists);
        QFETCH(QString, diskSize);
        QFETCH(int, layout);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, counts);
        QFETCH(QStringList, usable);

        PlanWindow window(desktop_.Services());
        // Shown once with other inputs first, so that every figure below is a new one.
        window.Show(InputsFor({StartUpChoices().lists, u"0.5"_s, 2}));
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.Update(InputsFor({lists, diskSize, layout}));

        const QStringList names = {u"Text_CameraNum"_s,         u"Text_DaysNum"_s,
                                   u"Text_TimesNum"_s,          u"Text_FormatNum"_s,
                                   u"Text_ResolvingPowerNum"_s, u"Text_QualityNum"_s,
                                   u"Text_ActFreNum"_s,         u"Text_FrameNum"_s};
        for (qsizetype i = 0; i < names.size(); ++i) {
            QCOMPARE(TextOf(window, names[i]), lists[i]);
        }
        QCOMPARE(
            (QStringList{TextOf(window, u"Text_Result"_s), TextOf(window, u"Text_CapacityNums"_s),
                         TextOf(window, u"Text_Bitrate"_s), TextOf(window, u"Text_Bandwidth"_s),
                         TextOf(window, u"Text_DayStorage"_s)}),
            shown);
        const auto& table = *Find<QTableWidget>(window, u"Table_Layouts"_s);
        QCOMPARE(table.columnCount(), 4);
        QStringList headings;
        for (int column = 0; column < table.columnCount(); ++column) {
            headings << table.horizontalHeaderItem(column)->text();
        }
        QCOMPARE(headings,
                 (QStringList{u"阵列布局"_s, u"硬盘数"_s, u"可用容量(TB)"_s, u"可坏盘数"_s}));
        QCOMPARE(Column(table, 0), kAllLayouts);
        QCOMPARE(Column(table, 1), counts);
        QCOMPARE(Column(table, 2), usable);
        QCOMPARE(Column(table, 3),
                 (QStringList{u"0"_s, u"0"_s, u"每对1块"_s, u"1"_s, u"每对1块"_s, u"2"_s}));
        QCOMPARE(SelectedRows(table), QList<int>{layout});
    }

    void nothingToType() {
        PlanWindow window(desktop_.Services());
        window.Show(InputsFor(StartUpChoices()));
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Only the hand-over fields and the recorder's limits take typing; every figure and
        // every choice copied from the main window is read-only.
        const QStringList inputs = {u"Text_Customer"_s,
                                    u"Text_Site"_s,
                                    u"Text_Author"_s,
                                    u"Text_RecorderChannels"_s,
                                    u"Text_RecorderBandwidth"_s,
                                    u"Text_RecorderBays"_s,
                                    u"Text_HotSpares"_s};
        int readOnly = 0;
        for (QLineEdit* box : window.findChildren<QLineEdit*>()) {
            if (box->objectName().isEmpty()) {
                continue; // a spin box's own editor
            }
            QVERIFY2(box->isReadOnly() != inputs.contains(box->objectName()),
                     qPrintable(box->objectName()));
            readOnly += box->isReadOnly() ? 1 : 0;
        }
        QCOMPARE(readOnly, 15);
        auto* table = Find<QTableWidget>(window, u"Table_Layouts"_s);
        QCOMPARE(table->editTriggers(), QAbstractItemView::NoEditTriggers);
        // A click elsewhere in the table leaves the chosen layout selected.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                          table->visualItemRect(table->item(3, 1)).center());
        QCOMPARE(SelectedRows(*table), QList<int>{0});
        QTest::keyClicks(Find<QLineEdit>(window, u"Text_Bitrate"_s), u"9"_s);
        QCOMPARE(TextOf(window, u"Text_Bitrate"_s), u"1.57"_s);
    }

    void noLayoutChosenSelectsNoRow() {
        PlanWindow window(desktop_.Services());
        window.Update(InputsFor({StartUpChoices().lists, u"1"_s, -1}));
        QVERIFY(SelectedRows(*Find<QTableWidget>(window, u"Table_Layouts"_s)).isEmpty());
    }

    void copyPutsThePlanOnTheClipboard() {
        PlanWindow window(desktop_.Services());
        window.Show(InputsFor({StartUpChoices().lists, u"1"_s, 5}));
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::mouseClick(Find<QPushButton>(window, u"Button_Copy"_s), Qt::LeftButton);

        const QStringList lines = desktop_.clipboard.split(u'\n');
        for (const QString& expected :
             {u"2026-12-13"_s, u"摄像头数量：8"_s, u"存储天数：15"_s, u"每天录像时间：24"_s,
              u"视频压缩格式：H.265"_s, u"分辨率：1080p (1920x1080)"_s, u"视频质量：中"_s,
              u"场景活动频率：中"_s, u"每秒帧数：12"_s, u"储存设备预计容量：2.031 TB"_s,
              u"单个储存设备容量：1 TB"_s, u"所选阵列布局：带区集与双重奇偶校验(RAID6)"_s,
              u"每路码流：1.57 Mbit/s"_s, u"总带宽：12.54 Mbit/s"_s, u"每天存储：135.4 GB"_s,
              u"主窗口的快速估算不计使用不足5%的最后一块硬盘"_s}) {
            QVERIFY2(desktop_.clipboard.contains(expected), qPrintable(expected));
        }
        QVERIFY(lines.first().contains(u"方案明细"_s));

        // The table: a heading line, then one line per layout, cells apart by blanks, each
        // cell as the window's table shows it.
        const auto& table = *Find<QTableWidget>(window, u"Table_Layouts"_s);
        const qsizetype heading = lines.indexOf(QRegularExpression(u"阵列布局 .*"_s));
        QVERIFY2(heading > 0, qPrintable(desktop_.clipboard));
        const QRegularExpression gap(u" {2,}"_s);
        QCOMPARE(lines[heading].split(gap),
                 (QStringList{u"阵列布局"_s, u"硬盘数"_s, u"可用容量(TB)"_s, u"可坏盘数"_s}));
        for (int row = 0; row < table.rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < table.columnCount(); ++column) {
                cells << table.item(row, column)->text();
            }
            QCOMPARE(lines.value(heading + 1 + row).split(gap), cells);
        }
    }

    void copyReachesTheRealClipboard() {
        PlanServices services = PlanServices::FromSystem();
        services.today = [] { return QDate(2026, 12, 13); };
        PlanWindow window(services);
        window.Show(InputsFor(StartUpChoices()));
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QGuiApplication::clipboard()->clear();
        QTest::mouseClick(Find<QPushButton>(window, u"Button_Copy"_s), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(
            QGuiApplication::clipboard()->text().contains(u"每路码流：1.57 Mbit/s"_s), 5000);
    }

    void pdfHoldsThePlan() {
        const QString path = QDir(folder_->path()).filePath(u"plan.pdf"_s);
        desktop_.answer = path;
        PlanWindow window(desktop_.Services());
        window.Show(InputsFor({StartUpChoices().lists, u"1"_s, 5}));
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::mouseClick(Find<QPushButton>(window, u"Button_Pdf"_s), Qt::LeftButton);

        QCOMPARE(desktop_.suggested,
                 QDir(folder_->path()).filePath(u"Sorvanta方案-20261213.pdf"_s));
        QVERIFY2(desktop_.warnings.isEmpty(), qPrintable(desktop_.warnings.value(0)));
        QVERIFY(QFileInfo(path).size() > 0);
        QCOMPARE(QDir(folder_->path()).entryList(QDir::Files), QStringList{u"plan.pdf"_s});

        const auto text = Poppler(u"pdftotext"_s, {u"-enc"_s, u"UTF-8"_s, path, u"-"_s});
        const auto fonts = Poppler(u"pdffonts"_s, {path});
        const auto info = Poppler(u"pdfinfo"_s, {path});
        if (!text || !fonts || !info) {
            QSKIP("poppler-utils (pdftotext, pdffonts, pdfinfo) are not installed");
        }
        for (const QString& expected :
             {u"Sorvanta 方案明细"_s, u"摄像头数量：8"_s, u"分辨率：1080p (1920x1080)"_s,
              u"每路码流：1.57 Mbit/s"_s, u"总带宽：12.54 Mbit/s"_s, u"每天存储：135.4 GB"_s,
              u"2026-12-13"_s, u"带区集与双重奇偶校验(RAID6)"_s, u"每对1块"_s,
              u"硬盘数可容纳全部所需容量"_s}) {
            QVERIFY2(text->contains(expected), qPrintable(expected + u" in\n"_s + *text));
        }
        QVERIFY2(info->contains(QRegularExpression(u"Pages:\\s+1\\n"_s)), qPrintable(*info));
        QVERIFY2(info->contains(
                     QRegularExpression(u"Page size:\\s+595(\\.\\d+)? x 84[12](\\.\\d+)? pts"_s)),
                 qPrintable(*info));
        // pdffonts: two heading lines, then one line per font with "emb" as its fifth-last
        // column.
        const QStringList fontLines = fonts->split(u'\n', Qt::SkipEmptyParts).mid(2);
        QVERIFY2(!fontLines.isEmpty(), qPrintable(*fonts));
        for (const QString& line : fontLines) {
            const QStringList columns = line.split(u' ', Qt::SkipEmptyParts);
            QVERIFY2(columns.size() >= 5 && columns.at(columns.size() - 5) == u"yes"_s,
                     qPrintable(*fonts));
        }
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
        QTest::mouseClick(Find<QPushButton>(window, u"Button_Pdf"_s), Qt::LeftButton);

        QCOMPARE(desktop_.warnings.size(), 1);
        QVERIFY2(desktop_.warnings.first().contains(QDir::toNativeSeparators(path)),
                 qPrintable(desktop_.warnings.first()));
        QVERIFY(!QFileInfo::exists(path));
        QCOMPARE(QDir(folder_->path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{u"blocker"_s});
    }

    void cancelledDialogWritesNothing() {
        PlanWindow window(desktop_.Services());
        window.Show(InputsFor(StartUpChoices()));
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::mouseClick(Find<QPushButton>(window, u"Button_Pdf"_s), Qt::LeftButton);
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
