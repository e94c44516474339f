// The installer's price list in the plan window: 价格表… (Ctrl+L) opens it window-modal, every
// cell checked as typed, 确定 putting the list into the plan's prices as one step, and only
// 设为我的价格表 storing it as the installer's own in the settings; the recorder model chosen
// from the plan's prices with the limits it comes with; the layouts' appendix as a flag of the
// plan; and the installer's note kept in the settings for the PDF.
#include "plan_fixture.h"
#include "project/project.h"
#include "ui/common/focus_walk.h" // tests/ on the include path
#include "ui/plan_window/installer_note_dialog.h"
#include "ui/plan_window/plan_window.h"
#include "ui/plan_window/price_list_dialog.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QUndoStack>

using namespace sorvanta;
using namespace sorvanta::ui;
using namespace plan_test;
using namespace Qt::StringLiterals;
using sorvanta::ui::testing::FocusName;
using sorvanta::ui::testing::Walk;

namespace {

// The installer's list the factory is quoted with.
model::PriceList FactoryPrices() {
    model::PriceList prices;
    prices.recorders = {{"NVR-32-8", 32, 256, 8, 6800}, {"NVR-16-4", 16, 160, 4, 3200}};
    prices.disks = {{"HDD-8T", 8, 1350}};
    prices.lines = {{"安装调试", "路", model::PriceBasis::Camera, 1, 80}};
    prices.taxPercent = 13;
    return prices;
}

// A quote's own list, as a project file sent to a customer keeps it.
model::PriceList QuotedPrices() {
    model::PriceList prices;
    prices.recorders = {{"NVR-64-16", 64, 512, 16, 15800}};
    prices.disks = {{"HDD-16T", 16, 2600}};
    prices.taxPercent = 9;
    return prices;
}

// A window with a new plan, made from the main window's choices and the settings' list.
struct Site {
    explicit Site(const model::PriceList& settings = FactoryPrices()) {
        desktop.priceList = settings;
        window = std::make_unique<PlanWindow>(desktop.Services());
        window->Show(InputsFor(StartUpChoices()));
    }
    FakeDesktop desktop;
    std::unique_ptr<PlanWindow> window;

    const model::PlanFields& Fields() const { return window->SitePlan().fields; }
    QUndoStack& History() const { return window->PlanDocument().History(); }
};

// The price list opened on the window by its keys, once it is active; none where none opened.
PriceListDialog* OpenPrices(PlanWindow& window) {
    if (!QTest::qWaitForWindowActive(&window)) {
        return nullptr;
    }
    QTest::keyClick(&window, Qt::Key_L, Qt::ControlModifier);
    auto* dialog = window.findChild<PriceListDialog*>(u"Dialog_PriceList"_s);
    if (dialog == nullptr || !QTest::qWaitForWindowExposed(dialog)) {
        return nullptr;
    }
    return dialog;
}

// Types over a cell as a user does: to its page, the cell, F2, the text.
void TypeCell(PriceListDialog& dialog, const QString& subject, int row, int column,
              const QString& text) {
    auto* table = Find<QTableWidget>(dialog, u"Table_Price"_s + subject);
    Find<QTabWidget>(dialog, u"Tab_PriceList"_s)->setCurrentWidget(table->parentWidget());
    table->setFocus();
    table->setCurrentCell(row, column);
    QTest::keyClick(table, Qt::Key_F2);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    if (editor == nullptr) {
        qFatal("no editor on %s %d,%d", qPrintable(subject), row, column);
    }
    editor->selectAll();
    QTest::keyClick(editor, Qt::Key_Delete);
    bool ascii = true;
    for (const QChar c : text) {
        ascii = ascii && c.unicode() < 0x80;
    }
    if (ascii) {
        QTest::keyClicks(editor, text);
        return;
    }
    // Chinese is typed through an input method, which hands the box the finished text.
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QCoreApplication::sendEvent(editor, &commit);
}

void Click(const QWidget& window, const QString& button) {
    QTest::mouseClick(Find<QAbstractButton>(window, button), Qt::LeftButton);
}

void TypeTax(PriceListDialog& dialog, const QString& text) {
    auto* tax = Find<QLineEdit>(dialog, u"Text_TaxPercent"_s);
    tax->setFocus(Qt::OtherFocusReason);
    tax->selectAll();
    QTest::keyClicks(tax, text);
}

void Press(PriceListDialog* dialog, const QString& button) {
    const QPointer<PriceListDialog> open(dialog);
    QTest::mouseClick(Find<QPushButton>(*dialog, button), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(open.isNull() || !open->isVisible(), 5000);
}

} // namespace

Q_DECLARE_METATYPE(sorvanta::model::PriceList)

class PriceListTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A new plan is quoted with the settings' list; a plan opened keeps the prices it holds.
    void newPlanTakesTheSettingsList() {
        Site site;
        QCOMPARE(site.Fields().prices, FactoryPrices());
        model::SitePlan opened = site.window->SitePlan();
        opened.fields.prices = {};
        opened.fields.prices.disks = {{"HDD-4T", 4, 700}};
        site.window->PlanDocument().Reset(opened);
        QCOMPARE(site.Fields().prices, opened.fields.prices);
    }

    // A price typed over and 确定: the plan is quoted with it as one step named 修改价格表, the
    // settings keep the installer's list as it was, and undo gives the plan its prices back.
    void editedListIsThePlansOneStep() {
        Site site;
        PriceListDialog* dialog = OpenPrices(*site.window);
        QVERIFY(dialog != nullptr);
        QVERIFY(dialog->isModal());
        QCOMPARE(dialog->windowModality(), Qt::WindowModal);
        TypeCell(*dialog, u"Recorder"_s, 0, 4, u"7200"_s);
        TypeCell(*dialog, u"Disk"_s, 0, 2, QString()); // no price: quoted without one
        QVERIFY(Find<QPushButton>(*dialog, u"Button_PriceOk"_s)->isEnabled());
        const int steps = site.History().count();
        Press(dialog, u"Button_PriceOk"_s);

        model::PriceList expected = FactoryPrices();
        expected.recorders[0].price = 7200;
        expected.disks[0].price.reset();
        QCOMPARE(site.Fields().prices, expected);
        QCOMPARE(site.desktop.priceList, FactoryPrices());
        QCOMPARE(site.History().count(), steps + 1);
        QCOMPARE(site.History().text(steps), u"修改价格表"_s);
        site.History().undo();
        QCOMPARE(site.Fields().prices, FactoryPrices());
    }

    // A plan's prices edited, 确定, then 撤销, in a quote opened from its file or in a plan
    // without a list of its own (the dialog shows the installer's): the plan's list changes as
    // one step and 撤销 gives back what it held; the installer's list in the settings is
    // never touched, and 新建 afterwards is quoted with it.
    void planEditLeavesMyList_data() {
        QTest::addColumn<model::PriceList>("own");
        QTest::addColumn<model::PriceList>("edited");
        model::PriceList quoted = QuotedPrices();
        quoted.taxPercent = 6;
        model::PriceList mine = FactoryPrices();
        mine.taxPercent = 6;
        QTest::addRow("quote opened") << QuotedPrices() << quoted;
        QTest::addRow("plan without a list") << model::PriceList{} << mine;
    }

    void planEditLeavesMyList() {
        QFETCH(model::PriceList, own);
        QFETCH(model::PriceList, edited);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        Site site;
        model::SitePlan plan = site.window->SitePlan();
        plan.fields.prices = own;
        const QString path = folder.filePath(u"报价.sorvanta"_s);
        QString error;
        QVERIFY2(project::SaveProjectFile(path, plan, &error), qPrintable(error));
        QVERIFY(QTest::qWaitForWindowActive(site.window.get()));
        site.desktop.answer = path;
        Click(*site.window, u"Button_Open"_s);
        QCOMPARE(site.window->PlanDocument().Path(), QFileInfo(path).absoluteFilePath());
        QCOMPARE(site.Fields().prices, own);

        PriceListDialog* dialog = OpenPrices(*site.window);
        QVERIFY(dialog != nullptr);
        TypeTax(*dialog, u"6"_s);
        Press(dialog, u"Button_PriceOk"_s);
        QCOMPARE(site.Fields().prices, edited);
        QCOMPARE(site.History().count(), 1);
        QCOMPARE(site.History().text(0), u"修改价格表"_s);
        QCOMPARE(site.desktop.priceList, FactoryPrices());

        Click(*site.window, u"Button_Undo"_s);
        QCOMPARE(site.Fields().prices, own);
        QVERIFY(!site.window->isWindowModified());
        QCOMPARE(site.desktop.priceList, FactoryPrices());

        Click(*site.window, u"Button_New"_s);
        QVERIFY(site.desktop.asked.isEmpty()); // nothing unsaved, nothing asked
        QCOMPARE(site.window->PlanDocument().Path(), QString());
        QCOMPARE(site.Fields().prices, FactoryPrices());
    }

    // 设为我的价格表 stores the list as the cells hold it as the installer's own and says so,
    // leaving the plan and its history alone; 新建 is then quoted with it. Settings that do
    // not keep it are said to, with their reason, and the installer's list stays as it was.
    // A change after either takes the words back.
    void saveAsMineStoresTheList_data() {
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QString>("said");
        QTest::addRow("kept") << QString() << u"已设为我的价格表，之后新建的方案按它报价"_s;
        QTest::addRow("not kept") << u"无法写入设置文件"_s
                                  << u"未能设为我的价格表：无法写入设置文件。我的价格表未改变。"_s;
    }

    void saveAsMineStoresTheList() {
        QFETCH(QString, refusal);
        QFETCH(QString, said);
        Site site;
        site.desktop.priceListRefusal = refusal;
        PriceListDialog* dialog = OpenPrices(*site.window);
        QVERIFY(dialog != nullptr);
        auto* save = Find<QPushButton>(*dialog, u"Button_SaveAsMine"_s);
        auto* saved = Find<QLabel>(*dialog, u"Label_PriceSaved"_s);
        QVERIFY(save->isVisible());
        TypeCell(*dialog, u"Recorder"_s, 0, 4, u"7200"_s);
        TypeTax(*dialog, u"6"_s);
        QTest::mouseClick(save, Qt::LeftButton);

        model::PriceList mine = FactoryPrices();
        mine.recorders[0].price = 7200;
        mine.taxPercent = 6;
        const model::PriceList kept = refusal.isEmpty() ? mine : FactoryPrices();
        QCOMPARE(site.desktop.priceList, kept);
        QCOMPARE(saved->text(), said);
        QVERIFY(dialog->isVisible());
        TypeTax(*dialog, u"7"_s);
        QCOMPARE(saved->text(), QString());

        Press(dialog, u"Button_PriceCancel"_s);
        QCOMPARE(site.Fields().prices, FactoryPrices());
        QCOMPARE(site.History().count(), 0);
        Click(*site.window, u"Button_New"_s);
        QCOMPARE(site.Fields().prices, kept);
    }

    // A cell the model would not take turns 确定 off and says which and why; typed right, it
    // turns on again.
    void refusedCellTurnsOkOff_data() {
        QTest::addColumn<QString>("subject");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("refused");
        QTest::addColumn<QString>("said");
        QTest::addColumn<QString>("right");
        QTest::addRow("no model") << u"Recorder"_s << 0 << u" "_s << u"录像机第1行型号"_s
                                  << u"NVR-8"_s;
        QTest::addRow("channels 0")
            << u"Recorder"_s << 1 << u"0"_s << u"路数应为1–9999"_s << u"64"_s;
        QTest::addRow("bandwidth beyond")
            << u"Recorder"_s << 2 << u"1000001"_s << u"接入带宽应为0.01–1000000"_s << u"320"_s;
        QTest::addRow("bays not whole")
            << u"Recorder"_s << 3 << u"8.5"_s << u"盘位应为1–999"_s << u"16"_s;
        QTest::addRow("price past the fen")
            << u"Recorder"_s << 4 << u"6800.001"_s << u"最多两位小数"_s << u"6800.5"_s;
        QTest::addRow("price a hair past the fen")
            << u"Recorder"_s << 4 << u"6800.000000001"_s << u"最多两位小数"_s << u"6800.5"_s;
        QTest::addRow("model of the second row") << u"Recorder"_s << 0 << u" NVR-16-4 "_s
                                                 << u"录像机第2行型号与第1行相同"_s << u"NVR-8"_s;
        QTest::addRow("price below 0")
            << u"Disk"_s << 2 << u"-1"_s << u"硬盘第1行单价(元)"_s << u"1200"_s;
        QTest::addRow("disk of no size")
            << u"Disk"_s << 1 << u"0"_s << u"单盘容量应为"_s << u"16"_s;
        QTest::addRow("not a number") << u"Line"_s << 4 << u"八十"_s << u"不是数字"_s << u"90"_s;
        QTest::addRow("quantity 0") << u"Line"_s << 3 << u"0"_s << u"数量应为1–1000000"_s << u"2"_s;
    }

    void refusedCellTurnsOkOff() {
        QFETCH(QString, subject);
        QFETCH(int, column);
        QFETCH(QString, refused);
        QFETCH(QString, said);
        QFETCH(QString, right);
        Site site;
        PriceListDialog* dialog = OpenPrices(*site.window);
        QVERIFY(dialog != nullptr);
        auto* ok = Find<QPushButton>(*dialog, u"Button_PriceOk"_s);
        auto* reason = Find<QLabel>(*dialog, u"Label_PriceRefusal"_s);
        QVERIFY(ok->isEnabled());
        auto* save = Find<QPushButton>(*dialog, u"Button_SaveAsMine"_s);
        TypeCell(*dialog, subject, 0, column, refused);
        QVERIFY(!ok->isEnabled());
        QVERIFY(!save->isEnabled());
        QVERIFY2(reason->text().contains(said), qPrintable(reason->text()));
        // Enter on the refused list closes nothing.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(dialog->isVisible());
        TypeCell(*dialog, subject, 0, column, right);
        QVERIFY(ok->isEnabled());
        QVERIFY(save->isEnabled());
        QCOMPARE(reason->text(), QString());
        Press(dialog, u"Button_PriceOk"_s);
        QVERIFY(site.Fields().prices != FactoryPrices());
    }

    // Rows added and removed, the tax rate typed, or nothing changed; 取消 and a list closed
    // unchanged leave the plan, its history and the settings as they were.
    void cancelOrNoChangeLeavesAll_data() {
        QTest::addColumn<bool>("edit");
        QTest::addColumn<QString>("button");
        QTest::addRow("edited, cancelled") << true << u"Button_PriceCancel"_s;
        QTest::addRow("unchanged, OK") << false << u"Button_PriceOk"_s;
    }

    void cancelOrNoChangeLeavesAll() {
        QFETCH(bool, edit);
        QFETCH(QString, button);
        Site site;
        site.desktop.priceList = {}; // what is kept would be told by a write
        PriceListDialog* dialog = OpenPrices(*site.window);
        QVERIFY(dialog != nullptr);
        if (edit) {
            Find<QTableWidget>(*dialog, u"Table_PriceRecorder"_s)->selectRow(1);
            QTest::mouseClick(Find<QPushButton>(*dialog, u"Button_RemovePriceRecorder"_s),
                              Qt::LeftButton);
            QCOMPARE(Find<QTableWidget>(*dialog, u"Table_PriceRecorder"_s)->rowCount(), 1);
            Find<QLineEdit>(*dialog, u"Text_TaxPercent"_s)->setText(u"6"_s);
        }
        const int steps = site.History().count();
        Press(dialog, button);
        QCOMPARE(site.Fields().prices, FactoryPrices());
        QCOMPARE(site.History().count(), steps);
        QCOMPARE(site.desktop.priceList, model::PriceList{});
    }

    // A kind chosen sets the model and the recorders' three limits as one step; undo gives
    // all four back; a limit typed afterwards keeps the model.
    void recorderKindFillsTheLimits() {
        Site site;
        QVERIFY(QTest::qWaitForWindowActive(site.window.get()));
        auto* kinds = Find<QComboBox>(*site.window, u"Combo_RecorderModel"_s);
        QCOMPARE(kinds->count(), 3);
        QCOMPARE(kinds->currentText(), u"（未选）"_s);
        const model::PlanFields before = site.Fields();
        const int steps = site.History().count();
        kinds->setFocus();
        QTest::keyClick(kinds, Qt::Key_Down);
        QTest::keyClick(kinds, Qt::Key_Down);
        QCOMPARE(site.Fields().recorderModel, "NVR-16-4");
        QCOMPARE(site.Fields().recorder.channels, 16);
        QCOMPARE(site.Fields().recorder.bandwidth, 160.0);
        QCOMPARE(site.Fields().recorder.bays, 4);
        QCOMPARE(TextOf(*site.window, u"Text_RecorderChannels"_s), u"16"_s);
        QCOMPARE(TextOf(*site.window, u"Text_RecorderBays"_s), u"4"_s);
        QCOMPARE(site.History().count(), steps + 2);
        QCOMPARE(site.History().text(steps), u"修改录像机型号"_s);
        site.History().undo();
        QCOMPARE(site.Fields().recorderModel, "NVR-32-8");
        QCOMPARE(site.Fields().recorder.channels, 32);
        site.History().undo();
        QCOMPARE(site.Fields(), before);
        QCOMPARE(kinds->currentText(), u"（未选）"_s);

        kinds->setCurrentIndex(1);
        Q_EMIT kinds->activated(1);
        auto* channels = Find<QLineEdit>(*site.window, u"Text_RecorderChannels"_s);
        channels->setFocus();
        channels->selectAll();
        QTest::keyClicks(channels, u"24"_s);
        QCOMPARE(site.Fields().recorder.channels, 24);
        QCOMPARE(site.Fields().recorderModel, "NVR-32-8");
        QCOMPARE(kinds->currentText(), u"NVR-32-8"_s);
    }

    // A plan naming a model its prices no longer list shows it chosen, as an entry of its own.
    void unlistedModelShowsChosen() {
        Site site;
        model::SitePlan plan = site.window->SitePlan();
        plan.fields.recorderModel = "NVR-64-16";
        site.window->PlanDocument().Reset(plan);
        auto* kinds = Find<QComboBox>(*site.window, u"Combo_RecorderModel"_s);
        QCOMPARE(kinds->currentText(), u"NVR-64-16"_s);
        QCOMPARE(kinds->count(), 4);
        Q_EMIT kinds->activated(kinds->currentIndex());
        QCOMPARE(site.History().count(), 0);
    }

    // 附：阵列比较 is off in a new plan; a click is one step, and undo unchecks it.
    void appendixIsAFlagOfThePlan() {
        Site site;
        QVERIFY(QTest::qWaitForWindowActive(site.window.get()));
        auto* appendix = Find<QCheckBox>(*site.window, u"Check_ComparisonAppendix"_s);
        QVERIFY(!appendix->isChecked());
        QVERIFY(!site.Fields().comparisonAppendix);
        appendix->setFocus();
        QTest::keyClick(appendix, Qt::Key_Space);
        QVERIFY(site.Fields().comparisonAppendix);
        QCOMPARE(site.History().count(), 1);
        QCOMPARE(site.History().text(0), u"修改附：阵列比较"_s);
        site.History().undo();
        QVERIFY(!site.Fields().comparisonAppendix);
        QVERIFY(!appendix->isChecked());
    }

    // 方案说明… keeps the note in the settings, not in the plan, and the report carries it.
    void installerNoteIsTheSettings() {
        Site site;
        site.desktop.installerNote = u"质保三年。"_s;
        QVERIFY(QTest::qWaitForWindowActive(site.window.get()));
        QTest::mouseClick(Find<QPushButton>(*site.window, u"Button_InstallerNote"_s),
                          Qt::LeftButton);
        auto* dialog = site.window->findChild<InstallerNoteDialog*>(u"Dialog_InstallerNote"_s);
        QVERIFY(dialog != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        auto* text = Find<QPlainTextEdit>(*dialog, u"Text_InstallerNote"_s);
        QCOMPARE(text->toPlainText(), u"质保三年。"_s);
        text->moveCursor(QTextCursor::End);
        QTest::keyClick(text, Qt::Key_Return);
        QInputMethodEvent commit;
        commit.setCommitString(u"含安装调试"_s);
        QCoreApplication::sendEvent(text, &commit);
        // A paste past the most characters keeps the first of them.
        text->insertPlainText(QString(kInstallerNoteMostCharacters, u'字'));
        QCOMPARE(text->toPlainText().size(), kInstallerNoteMostCharacters);
        const QPointer<InstallerNoteDialog> open(dialog);
        QTest::mouseClick(Find<QPushButton>(*dialog, u"Button_InstallerNoteOk"_s), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(open.isNull() || !open->isVisible(), 5000);
        QVERIFY(site.desktop.installerNote.startsWith(u"质保三年。\n含安装调试字"_s));
        QCOMPARE(site.desktop.installerNote.size(), kInstallerNoteMostCharacters);
        QCOMPARE(site.window->Report().installerNote, site.desktop.installerNote);
        QCOMPARE(site.History().count(), 0);
    }

    // Tab walks the page shown, its buttons, the tax rate and the buttons, and back.
    void tabWalksTheList() {
        Site site;
        PriceListDialog* dialog = OpenPrices(*site.window);
        QVERIFY(dialog != nullptr);
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        QCOMPARE(FocusName(), u"TabBar_PriceList"_s);
        const QStringList forward = {
            u"Table_PriceRecorder"_s, u"Button_AddPriceRecorder"_s, u"Button_RemovePriceRecorder"_s,
            u"Text_TaxPercent"_s,     u"Button_SaveAsMine"_s,       u"Button_PriceOk"_s,
            u"Button_PriceCancel"_s,  u"TabBar_PriceList"_s,
        };
        const QStringList walked = Walk(*dialog, forward.size(), true);
        QCOMPARE(walked, forward);
    }

    // On the screen CTest gives it (a laptop's 1366 x 768 at twice the scale too), the list
    // lies within the screen's available area and no control is cut short.
    void fitsTheScreen() {
        Site site;
        PriceListDialog* dialog = OpenPrices(*site.window);
        QVERIFY(dialog != nullptr);
        const QRect available = dialog->screen()->availableGeometry();
        QVERIFY2(available.contains(dialog->frameGeometry()),
                 qPrintable(u"%1,%2 %3x%4 in %5x%6"_s.arg(dialog->x())
                                .arg(dialog->y())
                                .arg(dialog->width())
                                .arg(dialog->height())
                                .arg(available.width())
                                .arg(available.height())));
        for (QWidget* control : dialog->findChildren<QWidget*>()) {
            // A table's headers take the size the table gives them; the headings are checked
            // whole below.
            if (!control->isVisible() || control->objectName().startsWith(u"qt_"_s) ||
                qobject_cast<QHeaderView*>(control) != nullptr) {
                continue;
            }
            const QSize least = control->minimumSizeHint();
            QVERIFY2(control->width() >= least.width() && control->height() >= least.height(),
                     qPrintable(control->objectName() + u" "_s +
                                QString::fromLatin1(control->metaObject()->className())));
        }
        // Every heading of the recorders whole.
        auto* table = Find<QTableWidget>(*dialog, u"Table_PriceRecorder"_s);
        const QHeaderView* header = table->horizontalHeader();
        for (int column = 0; column < header->count(); ++column) {
            QVERIFY2(header->sectionSize(column) >= header->sectionSizeHint(column),
                     qPrintable(header->model()->headerData(column, Qt::Horizontal).toString()));
        }
        QVERIFY2(header->length() <= table->viewport()->width(),
                 qPrintable(u"%1 in %2"_s.arg(header->length()).arg(table->viewport()->width())));
    }
};

QTEST_MAIN(PriceListTest)
#include "price_list_test.moc"
