// The window answering the user: list choices, the two calculators' boxes, the panel
// toggle and the sponsor label. The figures themselves are the model's to get right and
// its tests hold their tables; the rows here show that each control reaches its part of the
// model and that what comes back lands in the right box. Expected figures are the
// published worked examples, or worked by hand where a comment says so.
#include "model/model.h"
#include "ui/main_window/main_window.h"
#include "window_driver.h"

#include <QColor>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;
using sorvanta::ui::MainWindow;
using namespace sorvanta::ui::testing;

Q_DECLARE_METATYPE(sorvanta::model::ListId)

namespace {

int Px(int twips) {
    return twips / 15;
}

} // namespace

class MainWindowBehaviourTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void eachListReachesItsOwnValue_data();
    void eachListReachesItsOwnValue();
    void choiceRefreshesBothCalculators_data();
    void choiceRefreshesBothCalculators();
    void choiceEmptiesBoxesWhoseTextIsRefused();
    void refusedTextIsMarked_data();
    void refusedTextIsMarked();
    void keyboardChoiceInAList();
    void retentionWhileTyping_data();
    void retentionWhileTyping();
    void diskCountWhileTyping_data();
    void diskCountWhileTyping();
    void diskCountFollowsTheLayoutList();
    void panelToggleThereAndBack();
    void numbersUseTheRegionalDecimalSeparator();
    void sponsorLabelOpensTheSponsorWindow();
    void sponsorLabelWithoutOpenerDoesNothing();
};

void MainWindowBehaviourTest::eachListReachesItsOwnValue_data() {
    QTest::addColumn<QString>("list");
    QTest::addColumn<sorvanta::model::ListId>("id");
    QTest::addColumn<QString>("choice");

    using sorvanta::model::ListId;
    QTest::addRow("cameras") << u"Combo_CameraNum"_s << ListId::CameraNum << u"64"_s;
    QTest::addRow("days") << u"Combo_DaysNum"_s << ListId::DaysNum << u"365"_s;
    QTest::addRow("hours") << u"Combo_TimesNum"_s << ListId::TimesNum << u"1"_s;
    QTest::addRow("codec") << u"Combo_FormatNum"_s << ListId::FormatNum << u"MJPEG"_s;
    QTest::addRow("resolution") << u"Combo_ResolvingPowerNum"_s << ListId::ResolvingPowerNum
                                << u"33.2MP (8K)"_s;
    // The same text in the two lists that share their texts, each with its own factor.
    QTest::addRow("quality") << u"Combo_QualityNum"_s << ListId::QualityNum << u"低"_s;
    QTest::addRow("activity") << u"Combo_ActFreNum"_s << ListId::ActFreNum << u"低"_s;
    QTest::addRow("frames") << u"Combo_FrameNum"_s << ListId::FrameNum << u"30"_s;
}

// A choice in a list shows the capacity that the model gives for that list's value on top
// of the default choices: a list wired to another list's value would show another figure.
void MainWindowBehaviourTest::eachListReachesItsOwnValue() {
    QFETCH(QString, list);
    QFETCH(sorvanta::model::ListId, id);
    QFETCH(QString, choice);

    namespace model = sorvanta::model;
    model::EstimationState state;
    for (const model::ListId parameter : model::ParameterLists()) {
        const model::OptionList& options = model::GetOptionList(parameter);
        model::ApplyListChoice(state, parameter,
                               options.texts.at(std::size_t(options.defaultIndex)));
    }
    const auto expected = model::ApplyListChoice(state, id, choice.toStdString());
    QVERIFY(expected.has_value());
    QVERIFY(*expected != "2.031"); // the choice changes the figure

    const auto window = LoadedWindow();
    Choose(*window, list, choice);
    QCOMPARE(TextOf(*window, u"Text_Result"), QString::fromStdString(*expected));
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

// A choice recomputes both calculators; where the typed text is refused there is no figure
// of the new inputs, and the box is emptied rather than left with one of older inputs.
void MainWindowBehaviourTest::choiceEmptiesBoxesWhoseTextIsRefused() {
    const auto window = LoadedWindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    TypeInto(*window, u"Text_CapacityNum", u"abc"_s);
    // "1" on the way gives its count; "1x" keeps it while typing.
    TypeInto(*window, u"Text_CapacityNums", u"1x"_s);
    QCOMPARE(TextOf(*window, u"Text_Days"), u"7.4"_s);
    QCOMPARE(TextOf(*window, u"Text_Number"), u"2"_s);

    Choose(*window, u"Combo_CameraNum", u"64"_s);
    QCOMPARE(TextOf(*window, u"Text_Result"), u"16.249"_s);
    QCOMPARE(TextOf(*window, u"Text_Days"), QString());
    QCOMPARE(TextOf(*window, u"Text_Number"), QString());
    Find<QComboBox>(*window, u"Combo_Array")->setCurrentIndex(2);
    QCOMPARE(TextOf(*window, u"Text_Number"), QString());

    // Numbers typed afterwards are figured with the new parameters (worked by hand).
    TypeInto(*window, u"Text_CapacityNum", u"1"_s);
    TypeInto(*window, u"Text_CapacityNums", u"4"_s);
    QCOMPARE(TextOf(*window, u"Text_Days"), u"0.9"_s);
    QCOMPARE(TextOf(*window, u"Text_Number"), u"10"_s);
}

void MainWindowBehaviourTest::refusedTextIsMarked_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("refused");
    QTest::addRow("capacity: letters") << u"Text_CapacityNum"_s << u"abc"_s << true;
    QTest::addRow("capacity: negative") << u"Text_CapacityNum"_s << u"-5"_s << true;
    QTest::addRow("capacity: a number") << u"Text_CapacityNum"_s << u"5"_s << false;
    QTest::addRow("disk: letters") << u"Text_CapacityNums"_s << u"1x"_s << true;
    QTest::addRow("disk: negative") << u"Text_CapacityNums"_s << u"-4"_s << true;
    QTest::addRow("disk: zero") << u"Text_CapacityNums"_s << u"0"_s << true;
    QTest::addRow("disk: a number") << u"Text_CapacityNums"_s << u"4"_s << false;
}

// A refused text gets a quiet mark, a tool tip that says what is accepted and no figure;
// the mark goes as soon as the text is usable again.
void MainWindowBehaviourTest::refusedTextIsMarked() {
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(bool, refused);

    const auto window = LoadedWindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    auto* edit = Find<QLineEdit>(*window, box);
    const QString ownTip = edit->toolTip();
    // The left edge of the frame, half-way down.
    const auto frameIsRed = [edit] {
        const QImage image = edit->grab().toImage();
        const QColor edge = image.pixelColor(0, image.height() / 2);
        return edge.red() > 150 && edge.green() < 100 && edge.blue() < 100;
    };
    QVERIFY(!frameIsRed());

    TypeInto(*window, box, typed);
    QCOMPARE(edit->toolTip(), refused ? u"请输入大于0的数字"_s : ownTip);
    QCOMPARE(frameIsRed(), refused);
    QVERIFY(!TextOf(*window, u"Text_Days").startsWith(u'-'));
    QVERIFY(!TextOf(*window, u"Text_Number").startsWith(u'-'));

    TypeInto(*window, box, u"1"_s);
    QCOMPARE(edit->toolTip(), ownTip);
    QVERIFY(!frameIsRed());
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

    QTest::addRow("2") << u"2"_s << u"14.8"_s;
    // "." on the way is not a number and leaves the figure; ".5" is.
    QTest::addRow(".5") << u".5"_s << u"3.7"_s;
    // Not a number: the figure from start-up stays.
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
    // "0" and "0." on the way give no count and leave the figure; "0.5" does.
    QTest::addRow("0.5") << u"0.5"_s << u"5"_s;
    // Not a number: the count from start-up stays.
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

// The selected layout reaches the count: 2.031 TB on 0.5 TB disks.
void MainWindowBehaviourTest::diskCountFollowsTheLayoutList() {
    // JBOD to RAID10, then RAID6
    const QStringList counts = {u"5"_s, u"5"_s, u"10"_s, u"6"_s, u"8"_s, u"7"_s};

    const auto window = LoadedWindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    TypeInto(*window, u"Text_CapacityNums", u"0.5"_s);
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
    // Each widening is told once it has happened, so that a window beside it can make room;
    // narrowing is not.
    QList<int> widthsTold;
    QObject::connect(window.get(), &sorvanta::ui::MainWindow::Widened, window.get(),
                     [&widthsTold, &window] { widthsTold << window->width(); });

    for (int round = 0; round < 12; ++round) {
        QTest::mouseClick(more, Qt::LeftButton);
        QCOMPARE(widthsTold, QList<int>(round + 1, Px(11400 - 90)));
        QCOMPARE(window->width(), Px(11400 - 90));
        QCOMPARE(window->minimumSize(), window->maximumSize());
        QCOMPARE(more->text(), u"<<"_s);
        QCOMPARE(more->toolTip(), u"关闭右边窗口"_s);
        QCOMPARE(time->x() + time->width(), Px(11145));
        QVERIFY(window->rect().contains(frame3->geometry()));
        QVERIFY(window->rect().contains(frame4->geometry()));

        QTest::mouseClick(more, Qt::LeftButton);
        QCOMPARE(widthsTold.size(), round + 1);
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
    window->SetSponsorOpener([&] { ++opened; });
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
