// What start-up leaves on screen before the window is first shown.
#include "sorvanta/build_info.h"
#include "ui/main_window/main_window.h"
#include "window_driver.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <stdexcept>

using namespace Qt::StringLiterals;
using sorvanta::ui::MainWindow;
using sorvanta::ui::SystemSettings;
using namespace sorvanta::ui::testing;

namespace {

// Converts twips to pixels at 15 twips a pixel with integer division, so 7560 gives 504 and 7410
// gives 494; a value not a multiple of 15 would be truncated.
int Px(int twips) {
    return twips / 15;
}

// Builds the expected caption from the build's version numbers; each arg fills the lowest
// remaining placeholder, so %1, %2 and %3 take major, minor and patch in that order.
QString VersionCaption() {
    return u"Sorvanta v%1.%2.%3 - All By Wexmor"_s.arg(sorvanta::build::kVersionMajor)
        .arg(sorvanta::build::kVersionMinor)
        .arg(sorvanta::build::kVersionPatch);
}

} // namespace

class MainWindowStartupTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void stateAfterStartup();
    void defaultChoices_data();
    void defaultChoices();
    void dateLine_data();
    void dateLine();
    void dateLineFollowsTheRegionalFormat();
    void finishLoadComputesTheCapacityOnceMore();
    void failingClockLeavesThePlaceholder();
    void showsCentredAtTheNarrowWidth();
};

void MainWindowStartupTest::stateAfterStartup() {
    // LoadedWindow runs Form_Load and FinishLoad but never shows the window, so every check here
    // sees the state just before first show.
    const auto window = LoadedWindow();
    QVERIFY(!window->isVisible());
    QCOMPARE(TextOf(*window, u"Text_Result"), u"2.031"_s);
    QCOMPARE(TextOf(*window, u"Text_CapacityNum"), u"1"_s);
    QCOMPARE(TextOf(*window, u"Text_Days"), u"7.4"_s);
    QCOMPARE(TextOf(*window, u"Text_CapacityNums"), u"1"_s);
    QCOMPARE(TextOf(*window, u"Text_Number"), u"2"_s);
    QCOMPARE(Find<QComboBox>(*window, u"Combo_Array")->currentText(), u"跨区卷(JBOD)"_s);

    auto* more = Find<QLabel>(*window, u"Label_More");
    QCOMPARE(more->text(), u">>"_s);
    QCOMPARE(more->toolTip(), u"点击打开更多功能"_s);
    QCOMPARE(window->windowTitle(), VersionCaption());

    // Narrow: outer 7650 twips, of which the frame takes 45 a side.
    QCOMPARE(window->width(), Px(7560));
    QCOMPARE(window->height(), Px(4815));
    // A minimum size equal to the maximum size means the window's size is fixed at the narrow
    // width.
    QCOMPARE(window->minimumSize(), window->maximumSize());
}

// Each row's tag is a combo's object name; defaultChoices reads the tag back to find the combo, so
// a tag and a control name must match exactly.
void MainWindowStartupTest::defaultChoices_data() {
    QTest::addColumn<QString>("choice");
    QTest::addRow("Combo_CameraNum") << u"8"_s;
    QTest::addRow("Combo_DaysNum") << u"15"_s;
    QTest::addRow("Combo_TimesNum") << u"24"_s;
    QTest::addRow("Combo_FormatNum") << u"H.265"_s;
    QTest::addRow("Combo_ResolvingPowerNum") << u"1080p (1920x1080)"_s;
    QTest::addRow("Combo_QualityNum") << u"中"_s;
    QTest::addRow("Combo_ActFreNum") << u"中"_s;
    QTest::addRow("Combo_FrameNum") << u"12"_s;
}

void MainWindowStartupTest::defaultChoices() {
    QFETCH(QString, choice);
    const auto window = LoadedWindow();
    // findChild is used here instead of Find, because Find calls qFatal and would abort the whole
    // run instead of failing only this row.
    auto* combo = window->findChild<QComboBox*>(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(combo != nullptr);
    QCOMPARE(combo->currentText(), choice);
}

// The rows 2 to 8 June 2024 run Sunday through Saturday and cover each weekday once; 29 February
// 2028 checks a leap day.
void MainWindowStartupTest::dateLine_data() {
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QString>("line");
    QTest::addRow("Sunday") << QDate(2024, 6, 2) << u"[2024/6/2] 星期天"_s;
    QTest::addRow("Monday") << QDate(2024, 6, 3) << u"[2024/6/3] 星期一"_s;
    QTest::addRow("Tuesday") << QDate(2024, 6, 4) << u"[2024/6/4] 星期二"_s;
    QTest::addRow("Wednesday") << QDate(2024, 6, 5) << u"[2024/6/5] 星期三"_s;
    QTest::addRow("Thursday") << QDate(2024, 6, 6) << u"[2024/6/6] 星期四"_s;
    QTest::addRow("Friday") << QDate(2024, 6, 7) << u"[2024/6/7] 星期五"_s;
    QTest::addRow("Saturday") << QDate(2024, 6, 8) << u"[2024/6/8] 星期六"_s;
    QTest::addRow("leap day") << QDate(2028, 2, 29) << u"[2028/2/29] 星期二"_s;
}

// "[", the short date, "] " and the weekday; the label keeps its right edge at 7410 twips.
void MainWindowStartupTest::dateLine() {
    QFETCH(QDate, today);
    QFETCH(QString, line);
    // FixedSettings pins the clock to the row's date and reads it in the Chinese regional
    // settings.
    const auto window = LoadedWindow(FixedSettings(today));
    auto* time = Find<QLabel>(*window, u"Label_Time");
    QCOMPARE(time->text(), line);
    // The label's right edge stays at 494 pixels while its width follows its size hint, so a
    // longer date grows the label leftward.
    QCOMPARE(time->x() + time->width(), Px(7410));
    QCOMPARE(time->y(), Px(4560));
    QCOMPARE(time->size(), time->sizeHint());
}

void MainWindowStartupTest::dateLineFollowsTheRegionalFormat() {
    const QDate today(2024, 6, 2);
    const auto window = LoadedWindow(SystemSettings{
        [today] { return today; }, QLocale(QLocale::English, QLocale::UnitedStates)});
    // The short date follows the United States format, 6/2/24, while the weekday stays in Chinese.
    QCOMPARE(Find<QLabel>(*window, u"Label_Time")->text(), u"[6/2/24] 星期天"_s);
}

// Form_Load stops where the update check comes in: caption and date line written, window
// hidden. FinishLoad then computes the capacity once more.
void MainWindowStartupTest::finishLoadComputesTheCapacityOnceMore() {
    // The window is built directly, not through LoadedWindow, so that Form_Load and FinishLoad can
    // be called apart with checks in between.
    MainWindow window(FixedSettings());
    window.Form_Load();
    QCOMPARE(window.windowTitle(), VersionCaption());
    QCOMPARE(Find<QLabel>(window, u"Label_Time")->text(), u"[2024/6/2] 星期天"_s);
    QVERIFY(!window.isVisible());

    // Blanked here, the capacity can only come back from FinishLoad.
    Find<QLineEdit>(window, u"Text_Result")->clear();
    window.FinishLoad();
    QCOMPARE(TextOf(window, u"Text_Result"), u"2.031"_s);
    QVERIFY(!window.isVisible());
}

// A clock that fails leaves the label's placeholder and start-up goes on.
void MainWindowStartupTest::failingClockLeavesThePlaceholder() {
    // Every call to the clock throws, so the date line can never be written.
    MainWindow window(SystemSettings{[]() -> QDate { throw std::runtime_error("no clock"); },
                                     QLocale(QLocale::Chinese, QLocale::China)});
    window.Form_Load();
    window.FinishLoad();
    QCOMPARE(Find<QLabel>(window, u"Label_Time")->text(), u"加载中..."_s);
    QCOMPARE(TextOf(window, u"Text_Result"), u"2.031"_s);
}

void MainWindowStartupTest::showsCentredAtTheNarrowWidth() {
    const auto window = LoadedWindow();
    window->show();
    // Waits until the window is exposed, so its geometry and its screen are those of the shown
    // window.
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QCOMPARE(window->width(), Px(7560));
    const QRect screen = window->screen()->availableGeometry();
    const QPoint offset = window->frameGeometry().center() - screen.center();
    // Allows up to 2 pixels of combined offset from the screen's centre, for rounding when halving
    // odd sizes.
    QVERIFY2(offset.manhattanLength() <= 2,
             qPrintable(u"%1, %2"_s.arg(offset.x()).arg(offset.y())));
}

// QTEST_MAIN supplies main and runs every private slot in turn; the moc include is needed because
// the Q_OBJECT class is declared in this source file.
QTEST_MAIN(MainWindowStartupTest)
#include "main_window_startup_test.moc"
