// The program's windows as they are wired together: the "[赞助]" label opens the one
// sponsor window, and closing the main window takes the sponsor window with it.
#include "app/program.h"
#include "assets/program_icon.h"
#include "ui/main_window/window_driver.h" // tests/ on the include path

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <memory>

using namespace Qt::StringLiterals;
using sorvanta::app::Program;
using sorvanta::ui::testing::FixedSettings;

namespace {

QWidget* SponsorWindowOnScreen() {
    QWidget* found = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == u"ZanZhu"_s && window->isVisible()) {
            if (found != nullptr) {
                qFatal("more than one sponsor window on screen");
            }
            found = window;
        }
    }
    return found;
}

int SponsorWindowCount() {
    int count = 0;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        count += window->objectName() == u"ZanZhu"_s ? 1 : 0;
    }
    return count;
}

void ClickSponsorLabel(Program& program) {
    auto* label = program.mainWindow().findChild<QLabel*>(u"Lab_ZanZhu"_s);
    QVERIFY(label != nullptr);
    QTest::mouseClick(label, Qt::LeftButton);
}

// What a user sees of the main window, to check that the sponsor window leaves it alone.
QStringList MainWindowState(const Program& program) {
    const QWidget& window = const_cast<Program&>(program).mainWindow();
    QStringList state{window.windowTitle(), QString::number(window.width()),
                      QString::number(window.isVisible())};
    for (const QLineEdit* box : window.findChildren<QLineEdit*>()) {
        state << box->objectName() + u'=' + box->text();
    }
    return state;
}

} // namespace

class ProgramTest : public QObject {
    Q_OBJECT

private slots:
    void startShowsTheLoadedMainWindow() {
        Program program({}, FixedSettings());
        program.Start();
        QVERIFY(QTest::qWaitForWindowExposed(&program.mainWindow()));
        QCOMPARE(program.mainWindow().findChild<QLineEdit*>(u"Text_Result"_s)->text(), u"2.031"_s);
        QCOMPARE(SponsorWindowOnScreen(), nullptr);
    }

    void bothWindowsShowTheProgramIcon() {
        Program program({}, FixedSettings());
        program.Start();
        ClickSponsorLabel(program);
        const QIcon expected = sorvanta::assets::ProgramIcon();
        for (const QWidget* window :
             {static_cast<QWidget*>(&program.mainWindow()), SponsorWindowOnScreen()}) {
            QVERIFY(window != nullptr);
            QCOMPARE(window->windowIcon().availableSizes(), expected.availableSizes());
            QCOMPARE(window->windowIcon().pixmap(16).toImage(), expected.pixmap(16).toImage());
        }
    }

    void twoClicksLeaveOneSponsorWindow() {
        Program program({}, FixedSettings());
        program.Start();
        ClickSponsorLabel(program);
        QWidget* first = SponsorWindowOnScreen();
        QVERIFY(first != nullptr);
        ClickSponsorLabel(program);
        QCOMPARE(SponsorWindowOnScreen(), first);
        QCOMPARE(SponsorWindowCount(), 1);
        // Modeless and without an owner: the main window stays usable.
        QCOMPARE(first->parentWidget(), nullptr);
        QVERIFY(!first->isModal());
        QVERIFY(program.mainWindow().isEnabled());
    }

    void closingTheSponsorWindowLeavesTheMainWindowAsItWas() {
        Program program({}, FixedSettings());
        program.Start();
        QVERIFY(QTest::qWaitForWindowExposed(&program.mainWindow()));
        const QStringList before = MainWindowState(program);
        ClickSponsorLabel(program);
        QWidget* sponsor = SponsorWindowOnScreen();
        QVERIFY(sponsor != nullptr);
        QSignalSpy quit(qApp, &QCoreApplication::aboutToQuit);
        QVERIFY(sponsor->close());
        QCOMPARE(SponsorWindowOnScreen(), nullptr);
        QCOMPARE(MainWindowState(program), before);
        QCOMPARE(quit.count(), 0);

        // A click after closing shows it anew.
        ClickSponsorLabel(program);
        QVERIFY(SponsorWindowOnScreen() != nullptr);
        QCOMPARE(SponsorWindowCount(), 1);
    }

    void closingTheMainWindowClosesTheSponsorWindow() {
        Program program({}, FixedSettings());
        program.Start();
        ClickSponsorLabel(program);
        QVERIFY(SponsorWindowOnScreen() != nullptr);
        QVERIFY(program.mainWindow().close());
        QCOMPARE(SponsorWindowOnScreen(), nullptr);
        QVERIFY(!program.mainWindow().isVisible());
    }
};

QTEST_MAIN(ProgramTest)
#include "program_test.moc"
