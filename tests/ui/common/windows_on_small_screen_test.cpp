// Both windows on a 1280 x 800 screen (CTest runs it at scale 1, 1.5 and 2; at 2 the wide
// main window is wider than the screen): every window stays inside the screen's free area,
// widening included, and every control can be reached, by the mouse and by Tab.
#include "ui/main_window/main_window.h"
#include "ui/main_window/window_driver.h" // tests/ on the include path
#include "ui/sponsor_window/sponsor_window.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QTest>

using namespace Qt::StringLiterals;
using sorvanta::ui::SponsorWindow;
using namespace sorvanta::ui::testing;

namespace {

QRect FreeArea(const QWidget& window) {
    return window.screen()->availableGeometry();
}

QString Describe(const QRect& r) {
    return u"%1,%2 %3x%4"_s.arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Checks that the window's frame is inside the screen's free area.
bool OnScreen(const QWidget& window, QString& why) {
    why = Describe(window.frameGeometry()) + u" on "_s + Describe(FreeArea(window));
    return FreeArea(window).contains(window.frameGeometry());
}

// The part of the window where its controls show, in window coordinates.
QRect Shown(const QWidget& window) {
    const QWidget* viewport = window.findChild<QScrollArea*>()->viewport();
    return QRect(viewport->mapTo(&window, QPoint(0, 0)), viewport->size());
}

// The controls a user acts on: those that take the focus, within the client area's width.
QList<QWidget*> Controls(QWidget& window) {
    QList<QWidget*> found;
    const QWidget* client = Find<QWidget>(window, u"Frame1")->parentWidget();
    for (QWidget* control : client->findChildren<QWidget*>()) {
        const QRect place(control->mapTo(client, QPoint(0, 0)), control->size());
        if ((control->focusPolicy() & Qt::TabFocus) && client->rect().contains(place)) {
            found << control;
        }
    }
    return found;
}

} // namespace

class WindowsOnSmallScreenTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void theScreenIsTheSmallOne();
    void mainWindowStaysOnScreenWhenWidened_data();
    void mainWindowStaysOnScreenWhenWidened();
    void everyControlCanBeReached_data();
    void everyControlCanBeReached();
    void sponsorWindowOnScreen();
};

void WindowsOnSmallScreenTest::theScreenIsTheSmallOne() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double scale = qEnvironmentVariable("QT_SCALE_FACTOR", u"1"_s).toDouble();
    QCOMPARE(screen->devicePixelRatio(), scale);
    QCOMPARE(screen->geometry().size() * scale, QSize(1280, 800));
}

void WindowsOnSmallScreenTest::mainWindowStaysOnScreenWhenWidened_data() {
    QTest::addColumn<bool>("atTheRightEdge");
    QTest::addRow("centred") << false;
    QTest::addRow("moved to the right edge first") << true;
}

// Shown, widened and narrowed again, the window is inside the free area each time; one
// that the user put at the screen's right edge moves left to widen.
void WindowsOnSmallScreenTest::mainWindowStaysOnScreenWhenWidened() {
    QFETCH(bool, atTheRightEdge);

    const auto window = LoadedWindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QString why;
    QVERIFY2(OnScreen(*window, why), qPrintable(why));
    if (atTheRightEdge) {
        const QRect area = FreeArea(*window);
        window->move(area.right() + 1 - window->frameGeometry().width(),
                     window->frameGeometry().y());
        QTRY_VERIFY(window->frameGeometry().right() == area.right());
    }

    auto* more = Find<QLabel>(*window, u"Label_More");
    QTest::mouseClick(more, Qt::LeftButton);
    QCOMPARE(more->text(), u"<<"_s);
    QVERIFY2(OnScreen(*window, why), qPrintable(why));
    // The panel that was asked for is in sight.
    for (const QStringView name : {u"Frame3", u"Frame4"}) {
        const QWidget* frame = Find<QWidget>(*window, name);
        const QRect place(frame->mapTo(window.get(), QPoint(0, 0)), frame->size());
        QVERIFY2(Shown(*window).contains(place), qPrintable(name.toString()));
    }

    QTest::mouseClick(more, Qt::LeftButton);
    QCOMPARE(more->text(), u">>"_s);
    QVERIFY2(OnScreen(*window, why), qPrintable(why));
}

void WindowsOnSmallScreenTest::everyControlCanBeReached_data() {
    QTest::addColumn<bool>("wide");
    QTest::addRow("narrow") << false;
    QTest::addRow("wide") << true;
}

// Each control the user acts on can be brought into sight and clicked there, and Tab
// brings each into sight as it gives it the focus.
void WindowsOnSmallScreenTest::everyControlCanBeReached() {
    QFETCH(bool, wide);

    const auto window = LoadedWindow();
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    if (wide) {
        QTest::mouseClick(Find<QLabel>(*window, u"Label_More"), Qt::LeftButton);
    }
    auto* view = window->findChild<QScrollArea*>();
    const QList<QWidget*> controls = Controls(*window);
    QCOMPARE(controls.size(), wide ? 17 : 12);

    for (QWidget* control : controls) {
        view->ensureWidgetVisible(control, 0, 0);
        const QRect place(control->mapTo(window.get(), QPoint(0, 0)), control->size());
        QVERIFY2(Shown(*window).contains(place),
                 qPrintable(control->objectName() + u" at "_s + Describe(place)));
        QCOMPARE(window->childAt(place.center()), control);
    }

    QWidget* first = QApplication::focusWidget();
    QVERIFY(first != nullptr);
    for (qsizetype i = 0; i < controls.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        const QWidget* focus = QApplication::focusWidget();
        const QRect place(focus->mapTo(window.get(), QPoint(0, 0)), focus->size());
        QVERIFY2(Shown(*window).contains(place),
                 qPrintable(focus->objectName() + u" out of sight"_s));
    }
    QCOMPARE(QApplication::focusWidget(), first);
}

void WindowsOnSmallScreenTest::sponsorWindowOnScreen() {
    SponsorWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QString why;
    QVERIFY2(OnScreen(window, why), qPrintable(why));
    // Nothing of it is cut: it is shown at its full size.
    QCOMPARE(window.size(), QSize(480, 200));
}

QTEST_MAIN(WindowsOnSmallScreenTest)
#include "windows_on_small_screen_test.moc"
