// The sponsor window as the program keeps it: one window, made on first use.
#include "ui/common/one_window.h"
#include "ui/sponsor_window/sponsor_window.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QTest>

using namespace Qt::StringLiterals;
using sorvanta::ui::SponsorWindow;
using SponsorWindowOpener = sorvanta::ui::OneWindow<SponsorWindow>;

namespace {

// Every top-level widget named "ZanZhu", the name the sponsor window carries, so the tests can
// count how many sponsor windows exist at once.
QList<QWidget*> SponsorWindows() {
    QList<QWidget*> found;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == u"ZanZhu"_s) {
            found.append(widget);
        }
    }
    return found;
}

} // namespace

class SponsorWindowOpenerTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // An opener that was never used has made no window, and CloseWindow then still makes none.
    void nothingBeforeFirstUse() {
        SponsorWindowOpener opener;
        QCOMPARE(opener.Window(), nullptr);
        QVERIFY(SponsorWindows().isEmpty());
        // The main window closes whether or not the sponsor window was ever opened.
        opener.CloseWindow();
        QCOMPARE(opener.Window(), nullptr);
    }

    void openShowsAnIndependentModelessWindow() {
        SponsorWindowOpener opener;
        opener.Open();
        SponsorWindow* window = opener.Window();
        QVERIFY(window != nullptr);
        // Visibility is checked only once the window is exposed on screen.
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QVERIFY(window->isVisible());
        QVERIFY(window->isWindow());
        // No parent and no modality: the window stands on its own, and no modal widget exists to
        // block the rest of the program.
        QCOMPARE(window->parentWidget(), nullptr);
        QCOMPARE(window->windowModality(), Qt::NonModal);
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QCOMPARE(window->objectName(), u"ZanZhu"_s);
    }

    void twoOpensLeaveOneWindow() {
        SponsorWindowOpener opener;
        opener.Open();
        SponsorWindow* first = opener.Window();
        opener.Open();
        // The second Open gives back the window made by the first.
        QCOMPARE(opener.Window(), first);
        QCOMPARE(SponsorWindows().size(), 1);
        QVERIFY(first->isVisible());
    }

    void shownAgainAfterTheUserClosedIt() {
        SponsorWindowOpener opener;
        opener.Open();
        QPointer<SponsorWindow> first = opener.Window();
        QVERIFY(QTest::qWaitForWindowExposed(first));

        // close returns true once the window accepts the close; the QPointer staying set proves
        // the window was only hidden, not deleted.
        QVERIFY(first->close());
        QVERIFY(!first->isVisible());
        // Kept for the rest of the process, not thrown away on close.
        QVERIFY(!first.isNull());
        QCOMPARE(SponsorWindows().size(), 1);

        // Open after a close shows the same window again rather than making a new one.
        opener.Open();
        QCOMPARE(opener.Window(), first.data());
        QVERIFY(first->isVisible());
        QCOMPARE(SponsorWindows().size(), 1);
    }

    void closeWindowClosesAnOpenWindow() {
        SponsorWindowOpener opener;
        opener.Open();
        SponsorWindow* window = opener.Window();
        QVERIFY(window->isVisible());
        opener.CloseWindow();
        QVERIFY(!window->isVisible());
        // A second CloseWindow on a hidden window leaves it hidden.
        opener.CloseWindow();
        QVERIFY(!window->isVisible());
    }

    void picturesReachTheWindowThroughTheLibrary() {
        // This test links only the window's library: the pictures must come with it.
        SponsorWindowOpener opener;
        opener.Open();
        for (const QString& name : {u"weixin"_s, u"zhifubao"_s, u"zhifubaohongbao"_s}) {
            auto* picture = opener.Window()->findChild<QLabel*>(name);
            QVERIFY2(picture != nullptr, qPrintable(name));
            // A 160 by 160 pixmap in each named label shows the pictures were loaded, not left
            // empty.
            QCOMPARE(picture->pixmap().size(), QSize(160, 160));
        }
        QVERIFY(!opener.Window()->windowIcon().isNull());
    }

    void aWindowDestroyedElsewhereIsMadeAnew() {
        SponsorWindowOpener opener;
        opener.Open();
        // Deleted behind the opener's back: Window then gives null, and the next Open makes a new
        // window.
        delete opener.Window();
        QCOMPARE(opener.Window(), nullptr);
        opener.Open();
        QVERIFY(opener.Window() != nullptr);
        QVERIFY(opener.Window()->isVisible());
        QCOMPARE(SponsorWindows().size(), 1);
    }

    void theOpenerFreesTheWindow() {
        QPointer<SponsorWindow> window;
        {
            SponsorWindowOpener opener;
            opener.Open();
            window = opener.Window();
            QVERIFY(!window.isNull());
        }
        // Leaving the scope destroyed the opener and, with it, the window, so the QPointer is null
        // and no sponsor window is left.
        QVERIFY(window.isNull());
        QVERIFY(SponsorWindows().isEmpty());
    }
};

QTEST_MAIN(SponsorWindowOpenerTest)
#include "sponsor_window_opener_test.moc"
