// The program's windows as they are wired together: start-up around a check of its own, the
// "[赞助]" label that opens the one sponsor window, and closing the main window, which takes
// the sponsor window with it.
#include "app/program.h"
#include "assets/program_icon.h"
#include "event_loop.h"
#include "ui/main_window/window_driver.h" // tests/ on the include path

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <memory>
#include <stdexcept>

using namespace Qt::StringLiterals;
using sorvanta::app::Program;
using sorvanta::app::StartupCheck;
using sorvanta::app::testing::kGaveUp;
using sorvanta::app::testing::RunEventLoop;
using sorvanta::ui::testing::FixedSettings;
using sorvanta::ui::testing::TextOf;

namespace {

QWidget* MainWindowAnywhere() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == u"Dravelin"_s) {
            return window;
        }
    }
    return nullptr;
}

// A check whose two stages end when the test says so, and that can fail where it is told to.
class ScriptedCheck final : public StartupCheck {
public:
    enum class Failure { None, Begin, Finish };

    explicit ScriptedCheck(Failure failure = Failure::None) : failure_(failure) {}

    void Begin(std::function<void()> ready) override {
        mainWindowAtBegin = MainWindowAnywhere() != nullptr;
        if (failure_ == Failure::Begin) {
            throw std::runtime_error("no network");
        }
        ready_ = std::move(ready);
    }

    void Finish(std::function<void()> over) override {
        ++finishes;
        const QWidget* window = MainWindowAnywhere();
        mainWindowShownAtFinish = window != nullptr && window->isVisible();
        if (window != nullptr) {
            // Blanked here, the capacity can only come back from start-up's last step.
            window->findChild<QLineEdit*>(u"Text_Result"_s)->clear();
        }
        over_ = std::move(over);
        if (failure_ == Failure::Finish) {
            throw std::runtime_error("no display");
        }
    }

    // Ends a stage as the network or the user would.
    void Ready() { std::exchange(ready_, nullptr)(); }
    void Over() { std::exchange(over_, nullptr)(); }
    bool begun() const { return bool(ready_); }

    bool mainWindowAtBegin = true;
    bool mainWindowShownAtFinish = true;
    int finishes = 0;

private:
    Failure failure_;
    std::function<void()> ready_;
    std::function<void()> over_;
};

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

QLabel* Find(Program& program, QStringView name) {
    return sorvanta::ui::testing::Find<QLabel>(program.Window(), name);
}

void ClickSponsorLabel(Program& program) {
    auto* label = program.Window().findChild<QLabel*>(u"Lab_ZanZhu"_s);
    QVERIFY(label != nullptr);
    QTest::mouseClick(label, Qt::LeftButton);
}

// What a user sees of the main window, to check that the sponsor window leaves it alone.
QStringList MainWindowState(const Program& program) {
    const QWidget& window = const_cast<Program&>(program).Window();
    QStringList state{window.windowTitle(), QString::number(window.width()),
                      QString::number(window.isVisible())};
    for (const QLineEdit* box : window.findChildren<QLineEdit*>()) {
        state << box->objectName() + u'=' + box->text();
    }
    return state;
}

// Counts, for each widget of a window, the paintings it had before the window was shown.
class PaintsBeforeShown final : public QObject {
public:
    explicit PaintsBeforeShown(QWidget& window) : window_(window) {
        widgets_ = window.findChildren<QWidget*>();
        widgets_.append(&window);
        for (QWidget* widget : widgets_) {
            widget->installEventFilter(this);
        }
    }

    // The widgets, shown with the window, that were painted before it was.
    int painted() const { return int(painted_.size()); }
    // The widgets that the window shows.
    int shown() const {
        int count = 0;
        for (const QWidget* widget : widgets_) {
            count += widget->isVisibleTo(&window_) ? 1 : 0;
        }
        return count;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !window_.isVisible()) {
            painted_.insert(watched);
        }
        return false;
    }

private:
    QWidget& window_;
    QList<QWidget*> widgets_;
    QSet<QObject*> painted_;
};

} // namespace

Q_DECLARE_METATYPE(ScriptedCheck::Failure)

class ProgramTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void checkBeginsBeforeTheWindowIsBuiltAndEndsBeforeItIsShown() {
        auto owned = std::make_unique<ScriptedCheck>();
        ScriptedCheck& check = *owned;
        Program program(std::move(owned), FixedSettings());

        program.Start();
        QVERIFY(check.begun());
        QVERIFY2(!check.mainWindowAtBegin, "the main window was built before the check began");
        QVERIFY(!program.Window().isVisible());
        // Start-up up to the check is done meanwhile.
        QCOMPARE(Find(program, u"Label_Time")->text(), u"[2024/6/2] 星期天"_s);
        QCOMPARE(check.finishes, 0);

        check.Ready();
        QCOMPARE(check.finishes, 1);
        QVERIFY(!check.mainWindowShownAtFinish);
        QVERIFY(!program.Window().isVisible());

        check.Over();
        QVERIFY(program.Window().isVisible());
        QCOMPARE(TextOf(program.Window(), u"Text_Result"), u"2.031"_s);
    }

    // While the check waits the hidden window is painted ahead, a widget at a time, so that an
    // answer that comes meanwhile is not kept waiting for the whole window.
    void aWaitingCheckPaintsTheWindowAhead() {
        auto owned = std::make_unique<ScriptedCheck>();
        ScriptedCheck& check = *owned;
        Program program(std::move(owned), FixedSettings());
        program.Start();
        const PaintsBeforeShown paints(program.Window());
        QVERIFY(paints.shown() > 20);

        const int status = RunEventLoop([&] {
            if (paints.painted() == paints.shown()) {
                QCoreApplication::exit(0);
            }
        });
        QCOMPARE(status, 0);
        QVERIFY(!program.Window().isVisible());

        check.Ready();
        check.Over();
        QVERIFY(program.Window().isVisible());
    }

    void anAnswerDuringThePaintingAheadShowsTheWindowAtOnce() {
        auto owned = std::make_unique<ScriptedCheck>();
        ScriptedCheck& check = *owned;
        Program program(std::move(owned), FixedSettings());
        program.Start();
        const PaintsBeforeShown paints(program.Window());
        // Comes right behind the painting ahead's start.
        QTimer::singleShot(0, &program.Window(), [&] {
            QTimer::singleShot(0, &program.Window(), [&] {
                check.Ready();
                check.Over();
            });
        });

        const int status = RunEventLoop([&] {
            if (program.Started()) {
                QCoreApplication::exit(0);
            }
        });
        QCOMPARE(status, 0);
        QVERIFY(program.Window().isVisible());
        QVERIFY2(paints.painted() <= 2, qPrintable(u"%1 of %2 widgets were painted before the "
                                                   u"window was shown"_s.arg(paints.painted())
                                                       .arg(paints.shown())));
    }

    // Whatever the check throws, start-up goes on to its end, and nothing reaches the event
    // loop (which would end the test program).
    void aFailingCheckStillEndsStartUp_data() {
        QTest::addColumn<ScriptedCheck::Failure>("failure");
        QTest::addRow("cannot begin") << ScriptedCheck::Failure::Begin;
        QTest::addRow("fails after the notice came") << ScriptedCheck::Failure::Finish;
    }

    void aFailingCheckStillEndsStartUp() {
        QFETCH(ScriptedCheck::Failure, failure);
        auto owned = std::make_unique<ScriptedCheck>(failure);
        ScriptedCheck& check = *owned;
        Program program(std::move(owned), FixedSettings());
        program.Start();
        // The notice comes from the event loop, as the network's answer does. (A check that
        // could not begin is gone.)
        if (failure != ScriptedCheck::Failure::Begin) {
            QTimer::singleShot(0, qApp, [&check] { check.Ready(); });
        }

        const int status = RunEventLoop([&program] {
            if (program.Window().isVisible()) {
                QCoreApplication::exit(0);
            }
        });
        QVERIFY2(status != kGaveUp, "the main window was never shown");
        QCOMPARE(status, 0);
        QCOMPARE(TextOf(program.Window(), u"Text_Result"), u"2.031"_s);
    }

    // A quit while the check is still under way ends the event loop with status 0 and the
    // main window never shown.
    void quitDuringTheCheckEndsCleanly() {
        auto owned = std::make_unique<ScriptedCheck>();
        ScriptedCheck& check = *owned;
        {
            Program program(std::move(owned), FixedSettings());
            program.Start();
            QTimer::singleShot(50, qApp, [] { QCoreApplication::quit(); });

            QCOMPARE(RunEventLoop([] {}), 0);
            QVERIFY(!program.Window().isVisible());
            QVERIFY(!program.Started());
            QCOMPARE(check.finishes, 0);
        }
        QCOMPARE(MainWindowAnywhere(), nullptr);
    }

    void startShowsTheLoadedMainWindow() {
        Program program({}, FixedSettings());
        program.Start();
        QVERIFY(QTest::qWaitForWindowExposed(&program.Window()));
        QCOMPARE(program.Window().findChild<QLineEdit*>(u"Text_Result"_s)->text(), u"2.031"_s);
        QCOMPARE(SponsorWindowOnScreen(), nullptr);
    }

    void bothWindowsShowTheProgramIcon() {
        Program program({}, FixedSettings());
        program.Start();
        ClickSponsorLabel(program);
        const QIcon expected = sorvanta::assets::ProgramIcon();
        for (const QWidget* window :
             {static_cast<QWidget*>(&program.Window()), SponsorWindowOnScreen()}) {
            QVERIFY(window != nullptr);
            QCOMPARE(window->windowIcon().availableSizes(), expected.availableSizes());
            QCOMPARE(window->windowIcon().pixmap(16).toImage(), expected.pixmap(16).toImage());
        }
    }

    void closingTheSponsorWindowLeavesTheMainWindowAsItWas() {
        Program program({}, FixedSettings());
        program.Start();
        QVERIFY(QTest::qWaitForWindowExposed(&program.Window()));
        const QStringList before = MainWindowState(program);
        ClickSponsorLabel(program);
        QWidget* sponsor = SponsorWindowOnScreen();
        QVERIFY(sponsor != nullptr);
        // Closed while the event loop runs, where closing a last window could end it; the
        // loop must still be running for the test to end it with its own status.
        QTimer::singleShot(0, sponsor, [sponsor] { sponsor->close(); });
        const int status = RunEventLoop([] {
            if (SponsorWindowOnScreen() == nullptr) {
                QCoreApplication::exit(7);
            }
        });
        QCOMPARE(status, 7);
        QCOMPARE(MainWindowState(program), before);

        // A click after closing shows it anew.
        ClickSponsorLabel(program);
        QVERIFY(SponsorWindowOnScreen() != nullptr);
    }

    void closingTheMainWindowClosesTheSponsorWindowAndEndsTheProgram() {
        // Another window of nobody's: the sponsor window goes because the program closes it,
        // not because every window is swept away.
        QWidget bystander;
        bystander.show();
        Program program({}, FixedSettings());
        program.Start();
        ClickSponsorLabel(program);
        QVERIFY(SponsorWindowOnScreen() != nullptr);

        QTimer::singleShot(0, &program.Window(), [&program] { program.Window().close(); });
        QCOMPARE(RunEventLoop([] {}), 0);
        QCOMPARE(SponsorWindowOnScreen(), nullptr);
        QVERIFY(!program.Window().isVisible());
        QVERIFY(bystander.isVisible());
    }
};

QTEST_MAIN(ProgramTest)
#include "program_test.moc"
