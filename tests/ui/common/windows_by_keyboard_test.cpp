// The windows with the keyboard alone: Tab walks each window's controls in a fixed order and
// passes over what the window's width hides, the link labels answer Enter, Return and Space
// and show where the focus is, and Escape closes the sponsor window. CTest runs it at scale
// 1, 1.5 and 2.
#include "ui/common/focus_walk.h" // tests/ on the include path
#include "ui/main_window/main_window.h"
#include "ui/main_window/window_driver.h" // tests/ on the include path
#include "ui/sponsor_window/sponsor_window.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <memory>

using namespace Qt::StringLiterals;
using sorvanta::ui::MainWindow;
using sorvanta::ui::SponsorWindow;
using namespace sorvanta::ui::testing;

namespace {

const QStringList kNarrowChain = {
    u"Combo_CameraNum"_s,
    u"Combo_DaysNum"_s,
    u"Combo_TimesNum"_s,
    u"Combo_FormatNum"_s,
    u"Combo_ResolvingPowerNum"_s,
    u"Combo_QualityNum"_s,
    u"Combo_ActFreNum"_s,
    u"Combo_FrameNum"_s,
    u"Text_Result"_s,
    u"Label_More"_s,
    u"Lab_ZanZhu"_s,
    u"Lab_FangAn"_s,
};

const QStringList kWideChain = {
    u"Combo_CameraNum"_s,
    u"Combo_DaysNum"_s,
    u"Combo_TimesNum"_s,
    u"Combo_FormatNum"_s,
    u"Combo_ResolvingPowerNum"_s,
    u"Combo_QualityNum"_s,
    u"Combo_ActFreNum"_s,
    u"Combo_FrameNum"_s,
    u"Text_Result"_s,
    u"Label_More"_s,
    u"Text_CapacityNum"_s,
    u"Text_Days"_s,
    u"Text_CapacityNums"_s,
    u"Combo_Array"_s,
    u"Text_Number"_s,
    u"Lab_ZanZhu"_s,
    u"Lab_FangAn"_s,
};

std::unique_ptr<QWidget> MakeWindow(const QString& which) {
    if (which == u"sponsor"_s) {
        return std::make_unique<SponsorWindow>();
    }
    auto window = LoadedWindow();
    if (which == u"main wide"_s) {
        QTest::mouseClick(Find<QLabel>(*window, u"Label_More"), Qt::LeftButton);
    }
    return window;
}

bool ShowActive(QWidget& window) {
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

QImage Picture(QWidget& widget) {
    return widget.grab().toImage();
}

} // namespace

class WindowsByKeyboardTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void tabChain_data();
    void tabChain();
    void linkLabelsAnswerTheKeyboard_data();
    void linkLabelsAnswerTheKeyboard();
    void linkLabelsShowTheFocus();
    void narrowingTakesTheFocusOutOfTheHiddenPanel();
    void escapeClosesTheSponsorWindow();
};

void WindowsByKeyboardTest::tabChain_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("chain");

    // The right-hand panel's boxes only while it is in sight; the sponsor window has nothing
    // to act on.
    QTest::addRow("main narrow") << u"main narrow"_s << kNarrowChain;
    QTest::addRow("main wide") << u"main wide"_s << kWideChain;
    QTest::addRow("sponsor") << u"sponsor"_s << QStringList();
}

// The first control has the focus when the window comes up; Tab visits the chain and comes
// back round to it, and Shift+Tab walks the same ring the other way.
void WindowsByKeyboardTest::tabChain() {
    QFETCH(QString, window);
    QFETCH(QStringList, chain);

    const auto shown = MakeWindow(window);
    QVERIFY(ShowActive(*shown));
    QCOMPARE(FocusName(), chain.value(0));

    const qsizetype presses = qMax(chain.size(), qsizetype(1));
    QStringList forward = chain.mid(1);
    forward << chain.value(0);
    QCOMPARE(Walk(*shown, presses, true), forward);

    QStringList backward(chain.crbegin(), chain.crend());
    if (backward.isEmpty()) {
        backward << QString();
    }
    QCOMPARE(Walk(*shown, presses, false), backward);
}

void WindowsByKeyboardTest::linkLabelsAnswerTheKeyboard_data() {
    QTest::addColumn<Qt::Key>("key");
    QTest::addRow("Enter") << Qt::Key_Enter;
    QTest::addRow("Return") << Qt::Key_Return;
    QTest::addRow("Space") << Qt::Key_Space;
}

// Each link label does by key what it does by click: ">>" widens and "<<" narrows, the two
// bottom links open their windows. The mouse leaves the focus where it was.
void WindowsByKeyboardTest::linkLabelsAnswerTheKeyboard() {
    QFETCH(Qt::Key, key);

    auto window = LoadedWindow();
    int sponsorOpened = 0;
    int planOpened = 0;
    window->SetSponsorOpener([&sponsorOpened] { ++sponsorOpened; });
    window->SetPlanOpener([&planOpened](const sorvanta::ui::PlanInputs&) { ++planOpened; });
    QVERIFY(ShowActive(*window));
    const int narrow = window->width();

    auto* more = Find<QLabel>(*window, u"Label_More");
    Walk(*window, kNarrowChain.indexOf(u"Label_More"_s), true);
    QCOMPARE(FocusName(), u"Label_More"_s);
    QTest::keyClick(more, key);
    QVERIFY(window->width() > narrow);
    QCOMPARE(more->text(), u"<<"_s);
    QCOMPARE(FocusName(), u"Label_More"_s);
    QTest::keyClick(more, key);
    QCOMPARE(window->width(), narrow);
    QCOMPARE(more->text(), u">>"_s);

    // A held key repeats: the panel must not flicker open and shut.
    QTest::keyPress(more, key);
    QKeyEvent repeat(QEvent::KeyPress, key, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(more, &repeat);
    QCOMPARE(more->text(), u"<<"_s);
    QTest::keyRelease(more, key);
    QTest::mouseClick(more, Qt::LeftButton);
    QCOMPARE(more->text(), u">>"_s);
    QCOMPARE(FocusName(), u"Label_More"_s);

    Walk(*window, 1, true);
    QCOMPARE(FocusName(), u"Lab_ZanZhu"_s);
    QTest::keyClick(QApplication::focusWidget(), key);
    QCOMPARE(sponsorOpened, 1);
    Walk(*window, 1, true);
    QCOMPARE(FocusName(), u"Lab_FangAn"_s);
    QTest::keyClick(QApplication::focusWidget(), key);
    QCOMPARE(planOpened, 1);
    QCOMPARE(sponsorOpened, 1);

    // Clicked with the mouse, a link opens its window but does not take the focus.
    Find<QWidget>(*window, u"Combo_CameraNum")->setFocus();
    QTest::mouseClick(Find<QLabel>(*window, u"Lab_ZanZhu"), Qt::LeftButton);
    QCOMPARE(sponsorOpened, 2);
    QCOMPARE(FocusName(), u"Combo_CameraNum"_s);
}

// With the focus a link label is marked; without it, it looks exactly as it did before it
// ever had the focus, text and size unchanged.
void WindowsByKeyboardTest::linkLabelsShowTheFocus() {
    auto window = LoadedWindow();
    QVERIFY(ShowActive(*window));
    for (const QString& name : {u"Label_More"_s, u"Lab_ZanZhu"_s, u"Lab_FangAn"_s}) {
        Find<QWidget>(*window, u"Combo_CameraNum")->setFocus();
        auto* label = Find<QLabel>(*window, name);
        const QString text = label->text();
        const QSize size = label->size();
        const QImage plain = Picture(*label);

        Walk(*window, kNarrowChain.indexOf(name), true);
        QCOMPARE(FocusName(), name);
        QVERIFY2(Picture(*label) != plain, qPrintable(name + u" shows no focus mark"_s));

        Walk(*window, 1, true);
        QVERIFY(!label->hasFocus());
        QCOMPARE(Picture(*label), plain);
        QCOMPARE(label->text(), text);
        QCOMPARE(label->size(), size);
    }
}

// "<<" clicked while a box of the panel has the focus: the focus moves to the label, and what
// is typed next changes no box out of sight.
void WindowsByKeyboardTest::narrowingTakesTheFocusOutOfTheHiddenPanel() {
    auto window = LoadedWindow();
    QVERIFY(ShowActive(*window));
    auto* more = Find<QLabel>(*window, u"Label_More");
    QTest::mouseClick(more, Qt::LeftButton);
    auto* capacity = Find<QLineEdit>(*window, u"Text_CapacityNum");
    QTest::mouseClick(capacity, Qt::LeftButton);
    QCOMPARE(FocusName(), u"Text_CapacityNum"_s);

    QTest::mouseClick(more, Qt::LeftButton);
    QCOMPARE(more->text(), u">>"_s);
    QCOMPARE(FocusName(), u"Label_More"_s);
    QTest::keyClicks(QApplication::focusWidget(), u"5"_s);
    QCOMPARE(capacity->text(), u"1"_s);
}

void WindowsByKeyboardTest::escapeClosesTheSponsorWindow() {
    SponsorWindow window;
    QVERIFY(ShowActive(window));
    QTest::keyClick(&window, Qt::Key_A);
    QVERIFY(window.isVisible());
    QTest::keyClick(&window, Qt::Key_Escape);
    QVERIFY(!window.isVisible());
}

QTEST_MAIN(WindowsByKeyboardTest)
#include "windows_by_keyboard_test.moc"
