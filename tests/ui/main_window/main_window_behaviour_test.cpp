// The window answering the user: list choices, the two calculators' boxes, the panel
// toggle and the sponsor label. Expected figures are the published worked examples, or
// worked by hand from the calculator's formulas where a comment says so. Disk counts
// take the whole required capacity: floor(capacity / disk size + 0.95) data disks, one
// more for parity in RAID5 (three at least), twice the disks of half the capacity in
// RAID10, two more for parity in RAID6 (four at least).
#include "ui/main_window/main_window.h"
#include "window_driver.h"

#include <QComboBox>
#include <QLabel>
#include <QTest>

using namespace Qt::StringLiterals;
using sorvanta::ui::MainWindow;
using namespace sorvanta::ui::testing;

namespace {

int Px(int twips) {
    return twips / 15;
}

} // namespace

class MainWindowBehaviourTest : public QObject {
    Q_OBJECT

private slots:
    void capacityFollowsChoices_data();
    void capacityFollowsChoices();
    void choiceRefreshesBothCalculators_data();
    void choiceRefreshesBothCalculators();
    void calculatorsKeepFiguresWhileTheirTextIsNotANumber();
    void keyboardChoiceInAList();
    void retentionWhileTyping_data();
    void retentionWhileTyping();
    void diskCountWhileTyping_data();
    void diskCountWhileTyping();
    void diskCountPerLayout_data();
    void diskCountPerLayout();
    void panelToggleThereAndBack();
    void numbersUseTheRegionalDecimalSeparator();
    void sponsorLabelOpensTheSponsorWindow();
    void sponsorLabelWithoutOpenerDoesNothing();
};

void MainWindowBehaviourTest::capacityFollowsChoices_data() {
    QTest::addColumn<QStringList>("choices"); // days, cameras, hours, codec, resolution,
                                              // quality, activity, frames
    QTest::addColumn<QString>("result");

    // clang-format off
    QTest::addRow("defaults") << QStringList{u"15"_s, u"8"_s, u"24"_s, u"H.265"_s, u"1080p (1920x1080)"_s, u"中"_s, u"中"_s, u"12"_s} << u"2.031"_s;
    QTest::addRow("rounds to a whole") << QStringList{u"30"_s, u"64"_s, u"24"_s, u"H.265+"_s, u"CIF (352x240)"_s, u"中"_s, u"中"_s, u"30"_s} << u"3"_s;
    QTest::addRow("one decimal") << QStringList{u"1"_s, u"1"_s, u"24"_s, u"H.264"_s, u"8MP (4K)"_s, u"中"_s, u"中"_s, u"12"_s} << u"0.1"_s;
    QTest::addRow("two decimals") << QStringList{u"1"_s, u"1"_s, u"24"_s, u"MJPEG"_s, u"4MP (2688x1520)"_s, u"中"_s, u"中"_s, u"12"_s} << u"0.34"_s;
    QTest::addRow("five digits") << QStringList{u"30"_s, u"64"_s, u"24"_s, u"MJPEG"_s, u"33.2MP (8K)"_s, u"中"_s, u"中"_s, u"30"_s} << u"13244.62"_s;
    QTest::addRow("largest") << QStringList{u"365"_s, u"64"_s, u"24"_s, u"MJPEG"_s, u"33.2MP (8K)"_s, u"高"_s, u"高"_s, u"30"_s} << u"301709.8"_s;
    QTest::addRow("below a thousandth") << QStringList{u"1"_s, u"1"_s, u"24"_s, u"MJPEG"_s, u"CIF (352x240)"_s, u"低"_s, u"中"_s, u"1"_s} << u"0"_s;
    // clang-format on
}

void MainWindowBehaviourTest::capacityFollowsChoices() {
    QFETCH(QStringList, choices);
    QFETCH(QString, result);

    const auto window = LoadedWindow();
    const QStringView lists[] = {
        u"Combo_DaysNum",           u"Combo_CameraNum",  u"Combo_TimesNum",  u"Combo_FormatNum",
        u"Combo_ResolvingPowerNum", u"Combo_QualityNum", u"Combo_ActFreNum", u"Combo_FrameNum"};
    for (qsizetype i = 0; i < choices.size(); ++i) {
        Choose(*window, lists[i], choices.at(i));
    }
    QCOMPARE(TextOf(*window, u"Text_Result"), result);
}

void MainWindowBehaviourTest::choiceRefreshesBothCalculators_data() {
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("days");
    QTest::addColumn<QString>("disks");

    // From the defaults, with 1 TB known and 1 TB disks in JBOD. Worked by hand: the
    // capacity scales with the cameras (2.0310786 TB for 8), and the days for 1 TB are
    // 1 / (capacity / days kept).
    // clang-format off
    QTest::addRow("64 cameras") << u"Combo_CameraNum"_s << u"64"_s << u"16.249"_s << u"0.9"_s << u"17"_s;
    QTest::addRow("16 cameras") << u"Combo_CameraNum"_s << u"16"_s << u"4.062"_s << u"3.7"_s << u"5"_s;
    QTest::addRow("1 camera") << u"Combo_CameraNum"_s << u"1"_s << u"0.254"_s << u"59.1"_s << u"1"_s;
    // Days kept change the capacity but not the days a known capacity holds.
    QTest::addRow("30 days") << u"Combo_DaysNum"_s << u"30"_s << u"4.062"_s << u"7.4"_s << u"5"_s;
    // clang-format on
}

// A planner who changes a parameter reads figures of the new parameters in every box.
void MainWindowBehaviourTest::choiceRefreshesBothCalculators() {
    QFETCH(QString, list);
    QFETCH(QString, choice);
    QFETCH(QString, result);
    QFETCH(QString, days);
    QFETCH(QString, disks);

    const auto window = LoadedWindow();
    Choose(*window, list, choice);
    QCOMPARE(TextOf(*window, u"Text_Result"), result);
    QCOMPARE(TextOf(*window, u"Text_Days"), days);
    QCOMPARE(TextOf(*window, u"Text_Number"), disks);
}

void MainWindowBehaviourTest::calculatorsKeepFiguresWhileTheirTextIsNotANumber() {
    const auto window = LoadedWindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    TypeInto(*window, u"Text_CapacityNum", u"abc"_s);
    TypeInto(*window, u"Text_CapacityNums", u"-"_s);
    Choose(*window, u"Combo_CameraNum", u"64"_s);
    QCOMPARE(TextOf(*window, u"Text_Result"), u"16.249"_s);
    QCOMPARE(TextOf(*window, u"Text_Days"), u"7.4"_s);
    QCOMPARE(TextOf(*window, u"Text_Number"), u"2"_s);

    // Numbers typed afterwards are figured with the new parameters (worked by hand).
    TypeInto(*window, u"Text_CapacityNum", u"1"_s);
    TypeInto(*window, u"Text_CapacityNums", u"4"_s);
    QCOMPARE(TextOf(*window, u"Text_Days"), u"0.9"_s);
    QCOMPARE(TextOf(*window, u"Text_Number"), u"5"_s);
}

// Down arrow in the focused camera list picks 9 cameras, as a user does.
void MainWindowBehaviourTest::keyboardChoiceInAList() {
    const auto window = LoadedWindow();
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    auto* cameras = Find<QComboBox>(*window, u"Combo_CameraNum");
    cameras->setFocus();
    QTest::keyClick(cameras, Qt::Key_Down);
    QCOMPARE(cameras->currentText(), u"9"_s);
    // 9/8 of the default capacity, worked by hand.
    QCOMPARE(TextOf(*window, u"Text_Result"), u"2.285"_s);
    QCOMPARE(TextOf(*window, u"Text_Days"), u"6.6"_s);
    QCOMPARE(TextOf(*window, u"Text_Number"), u"3"_s);
}

void MainWindowBehaviourTest::retentionWhileTyping_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("days");

    QTest::addRow("1") << u"1"_s << u"7.4"_s;
    QTest::addRow("2") << u"2"_s << u"14.8"_s;
    QTest::addRow("4") << u"4"_s << u"29.5"_s;
    QTest::addRow("10") << u"10"_s << u"73.9"_s;
    QTest::addRow("0") << u"0"_s << u"0.0"_s;
    QTest::addRow("-1") << u"-1"_s << u"-7.4"_s;
    QTest::addRow("1.") << u"1."_s << u"7.4"_s;
    QTest::addRow(".5") << u".5"_s << u"3.7"_s;
    // Not numbers: the figure from start-up stays.
    QTest::addRow("empty") << QString() << u"7.4"_s;
    QTest::addRow("lone minus") << u"-"_s << u"7.4"_s;
    QTest::addRow("lone point") << u"."_s << u"7.4"_s;
    QTest::addRow("letters") << u"abc"_s << u"7.4"_s;
    // The figure of the last numeric text on the way, 1.2, stays.
    QTest::addRow("two points") << u"1.2.3"_s << u"8.9"_s;
}

void MainWindowBehaviourTest::retentionWhileTyping() {
    QFETCH(QString, typed);
    QFETCH(QString, days);

    const auto window = LoadedWindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    TypeInto(*window, u"Text_CapacityNum", typed);
    QCOMPARE(TextOf(*window, u"Text_CapacityNum"), typed);
    QCOMPARE(TextOf(*window, u"Text_Days"), days);
    QCOMPARE(TextOf(*window, u"Text_Result"), u"2.031"_s);
}

void MainWindowBehaviourTest::diskCountWhileTyping_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("disks");

    QTest::addRow("4") << u"4"_s << u"1"_s;
    QTest::addRow("0.5") << u"0.5"_s << u"5"_s;
    QTest::addRow(".5") << u".5"_s << u"5"_s;
    QTest::addRow("1.") << u"1."_s << u"2"_s;
    QTest::addRow("-1") << u"-1"_s << u"-2"_s;
    // Not numbers, or zero: the count from start-up stays.
    QTest::addRow("empty") << QString() << u"2"_s;
    QTest::addRow("zero") << u"0"_s << u"2"_s;
    QTest::addRow("zero point zero") << u"0.0"_s << u"2"_s;
    QTest::addRow("lone minus") << u"-"_s << u"2"_s;
    QTest::addRow("lone point") << u"."_s << u"2"_s;
    QTest::addRow("letters") << u"abc"_s << u"2"_s;
}

void MainWindowBehaviourTest::diskCountWhileTyping() {
    QFETCH(QString, typed);
    QFETCH(QString, disks);

    const auto window = LoadedWindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    TypeInto(*window, u"Text_CapacityNums", typed);
    QCOMPARE(TextOf(*window, u"Text_Number"), disks);
    QCOMPARE(TextOf(*window, u"Text_Result"), u"2.031"_s);
}

void MainWindowBehaviourTest::diskCountPerLayout_data() {
    QTest::addColumn<QString>("diskSize");
    QTest::addColumn<QStringList>("counts"); // JBOD, RAID 0, RAID 1, RAID5, RAID10, RAID6

    // 2.031 TB required.
    QTest::addRow("1 TB disks") << u"1"_s
                                << QStringList{u"2"_s, u"2"_s, u"4"_s, u"3"_s, u"4"_s, u"4"_s};
    QTest::addRow("4 TB disks") << u"4"_s
                                << QStringList{u"1"_s, u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"4"_s};
    QTest::addRow("0.5 TB disks") << u"0.5"_s
                                  << QStringList{u"5"_s, u"5"_s, u"10"_s, u"6"_s, u"8"_s, u"7"_s};
}

void MainWindowBehaviourTest::diskCountPerLayout() {
    QFETCH(QString, diskSize);
    QFETCH(QStringList, counts);

    const auto window = LoadedWindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    TypeInto(*window, u"Text_CapacityNums", diskSize);
    auto* layouts = Find<QComboBox>(*window, u"Combo_Array");
    // Back from the last layout to the first, so that every index is a new choice.
    for (int index = layouts->count() - 1; index >= 0; --index) {
        layouts->setCurrentIndex(index);
        QCOMPARE(TextOf(*window, u"Text_Number"), counts.at(index));
    }
}

void MainWindowBehaviourTest::panelToggleThereAndBack() {
    const auto window = LoadedWindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    auto* more = Find<QLabel>(*window, u"Label_More");
    auto* time = Find<QLabel>(*window, u"Label_Time");
    auto* frame3 = window->findChild<QWidget*>(u"Frame3"_s);
    auto* frame4 = window->findChild<QWidget*>(u"Frame4"_s);
    const QString dateLine = time->text();
    const int timeTop = time->y();

    for (int round = 0; round < 12; ++round) {
        QTest::mouseClick(more, Qt::LeftButton);
        QCOMPARE(window->width(), Px(11400 - 90));
        QCOMPARE(window->minimumSize(), window->maximumSize());
        QCOMPARE(more->text(), u"<<"_s);
        QCOMPARE(more->toolTip(), u"关闭右边窗口"_s);
        QCOMPARE(time->x() + time->width(), Px(11145));
        QVERIFY(window->rect().contains(frame3->geometry()));
        QVERIFY(window->rect().contains(frame4->geometry()));

        QTest::mouseClick(more, Qt::LeftButton);
        QCOMPARE(window->width(), Px(7650 - 90));
        QCOMPARE(more->text(), u">>"_s);
        QCOMPARE(more->toolTip(), u"点击打开更多功能"_s);
        QCOMPARE(time->x() + time->width(), Px(7410));
        QVERIFY(!window->rect().intersects(frame3->geometry()));
        QVERIFY(!window->rect().intersects(frame4->geometry()));
    }
    QCOMPARE(time->text(), dateLine);
    QCOMPARE(time->y(), timeTop);
    QCOMPARE(TextOf(*window, u"Text_Result"), u"2.031"_s);
}

// Under settings that write a decimal comma, figures are read and shown with a comma.
void MainWindowBehaviourTest::numbersUseTheRegionalDecimalSeparator() {
    const auto window = LoadedWindow(sorvanta::ui::SystemSettings{
        [] { return QDate(2024, 6, 2); }, QLocale(QLocale::German, QLocale::Germany)});
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QCOMPARE(TextOf(*window, u"Text_Result"), u"2,031"_s);
    QCOMPARE(TextOf(*window, u"Text_Days"), u"7,4"_s);
    TypeInto(*window, u"Text_CapacityNum", u"0,5"_s);
    QCOMPARE(TextOf(*window, u"Text_Days"), u"3,7"_s);
    TypeInto(*window, u"Text_CapacityNum", u"0.5"_s);
    // A point is no separator here: the figure of "0", typed on the way, stays.
    QCOMPARE(TextOf(*window, u"Text_Days"), u"0,0"_s);
    TypeInto(*window, u"Text_CapacityNums", u"0,5"_s);
    QCOMPARE(TextOf(*window, u"Text_Number"), u"5"_s);
}

void MainWindowBehaviourTest::sponsorLabelOpensTheSponsorWindow() {
    const auto window = LoadedWindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    int opened = 0;
    window->setSponsorOpener([&] { ++opened; });
    auto* sponsor = Find<QLabel>(*window, u"Lab_ZanZhu");
    QTest::mouseClick(sponsor, Qt::LeftButton);
    QCOMPARE(opened, 1);
    QTest::mouseClick(sponsor, Qt::RightButton);
    QCOMPARE(opened, 1);
    QTest::mouseClick(sponsor, Qt::LeftButton);
    QCOMPARE(opened, 2);
}

void MainWindowBehaviourTest::sponsorLabelWithoutOpenerDoesNothing() {
    const auto window = LoadedWindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QTest::mouseClick(Find<QLabel>(*window, u"Lab_ZanZhu"), Qt::LeftButton);
    QVERIFY(window->isVisible());
    QCOMPARE(TextOf(*window, u"Text_Result"), u"2.031"_s);
}

QTEST_MAIN(MainWindowBehaviourTest)
#include "main_window_behaviour_test.moc"
