/*
 * Checks the fixed look and behaviour of SponsorWindow, building a fresh window in each test: its
 * window settings, icon, the two text labels, the three pictures, and that mouse and keyboard
 * input leave it unchanged. Each test finds a control by object name through the Child helper,
 * which logs the missing name and returns null, so the QVERIFY that follows fails with the name on
 * record. Data-driven tests pair a *_data method with the test of the same name, one row per
 * control. Pixel values come from twips at 15 twips per pixel, the 96 dots per inch scale.
 */
#include "assets/program_icon.h"
#include "ui/sponsor_window/sponsor_window.h"

#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using sorvanta::ui::SponsorWindow;

class SponsorWindowTest : public QObject {
    Q_OBJECT

private:
    // A template, so the same lookup serves any widget type; findChild searches recursively by
    // default, so a control nested under another widget is still found.
    template <typename T> T* Child(const SponsorWindow& window, const QString& name) {
        auto* child = window.findChild<T*>(name);
        if (child == nullptr) {
            qWarning("no control named %s", qUtf8Printable(name));
        }
        return child;
    }

private Q_SLOTS:
    void windowSettings() {
        SponsorWindow window;
        QCOMPARE(window.objectName(), u"ZanZhu"_s);
        QCOMPARE(window.windowTitle(), u"Sorvanta-赞助"_s);
        QVERIFY(window.isWindow());
        QCOMPARE(window.parentWidget(), nullptr);

        // 7200 x 3000 twips of client area, and the user cannot resize it.
        QCOMPARE(window.size(), QSize(480, 200));
        // Equal minimum and maximum sizes are what keep the window from being resized: 7200 / 15 =
        // 480 and 3000 / 15 = 200.
        QCOMPARE(window.minimumSize(), QSize(480, 200));
        QCOMPARE(window.maximumSize(), QSize(480, 200));

        const Qt::WindowFlags flags = window.windowFlags();
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        // CustomizeWindowHint turns off the platform's default title-bar buttons, so that only the
        // close button asked for above is shown.
        QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
        QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowContextHelpButtonHint));
        QCOMPARE(window.windowModality(), Qt::NonModal);
    }

    void iconIsTheProgramIcon() {
        SponsorWindow window;
        const QIcon expected = sorvanta::assets::ProgramIcon();
        const QIcon shown = window.windowIcon();
        // Checks three common icon sizes; the size is compared first because pixmap() may return a
        // smaller image when a size is missing, which would make the image comparison meaningless.
        for (const int side : {16, 32, 48}) {
            const QSize size(side, side);
            QCOMPARE(shown.pixmap(size).size(), size);
            QCOMPARE(shown.pixmap(size).toImage(), expected.pixmap(size).toImage());
        }
    }

    void heading() {
        SponsorWindow window;
        auto* heading = Child<QLabel>(window, u"Label1"_s);
        QVERIFY(heading != nullptr);
        QCOMPARE(heading->text(),
                 u"　分也是爱：1.微信支付赞助 2.支付宝付款赞助 3.领取支付宝红包福利"_s);
        // The text opens with U+3000, the full-width space, which Label2's circled digit is placed
        // over.
        QCOMPARE(heading->text().front(), QChar(0x3000));
        QCOMPARE(heading->pos(), QPoint(24, 8));
        QVERIFY(heading->alignment().testFlag(Qt::AlignLeft));
        QVERIFY(!heading->autoFillBackground());
        // Sized to its text, and all of it inside the client area above the pictures.
        QCOMPARE(heading->size(), heading->sizeHint());
        // The band from y 0 to 39 is what the pictures leave free, since they start at 600 / 15 =
        // 40.
        QVERIFY(QRect(0, 0, 480, 40).contains(heading->geometry()));
    }

    void circledDigitOverTheLeadingSpace() {
        SponsorWindow window;
        auto* heading = Child<QLabel>(window, u"Label1"_s);
        auto* digit = Child<QLabel>(window, u"Label2"_s);
        QVERIFY(heading != nullptr);
        QVERIFY(digit != nullptr);
        QCOMPARE(digit->text(), u"①"_s);
        // One pixel left of and above the heading at (24, 8), so the digit lands on the heading's
        // leading space.
        QCOMPARE(digit->pos(), QPoint(23, 7));
        QCOMPARE(digit->size(), digit->sizeHint());
        QVERIFY(!digit->autoFillBackground());
        // Above the heading in the stacking order, so the digit is painted over the space.
        const QList<QObject*> children = window.children();
        // children() lists siblings in stacking order, and later ones are painted on top, so the
        // digit must come after the heading.
        QVERIFY(children.indexOf(digit) > children.indexOf(heading));
    }

    void fonts_data() {
        QTest::addColumn<QString>("name");
        QTest::addRow("Label1") << u"Label1"_s;
        QTest::addRow("Label2") << u"Label2"_s;
    }

    void fonts() {
        QFETCH(QString, name);
        SponsorWindow window;
        auto* label = Child<QLabel>(window, name);
        QVERIFY(label != nullptr);
        const QFont font = label->font();
        QVERIFY(!font.families().isEmpty());
        QCOMPARE(font.families().front(), u"微软雅黑"_s);
        // Sized in pixels like the main window's text, so both scale with their layouts:
        // 10.5 points at 96 dots per inch.
        QCOMPARE(font.pixelSize(), 14);
        QCOMPARE(font.weight(), QFont::Normal);
        QVERIFY(!font.italic());
        QVERIFY(!font.underline());
        QVERIFY(!font.strikeOut());
    }

    void pictures_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("place");
        // Left 0, 2400 and 4800 twips; top 600; 2400 x 2400 each.
        QTest::addRow("weixin") << u"weixin"_s << QRect(0, 40, 160, 160);
        // Each picture starts where the one before ends: 2400 / 15 = 160 and 4800 / 15 = 320.
        QTest::addRow("zhifubao") << u"zhifubao"_s << QRect(160, 40, 160, 160);
        QTest::addRow("zhifubaohongbao") << u"zhifubaohongbao"_s << QRect(320, 40, 160, 160);
    }

    void pictures() {
        QFETCH(QString, name);
        QFETCH(QRect, place);
        SponsorWindow window;
        auto* picture = Child<QLabel>(window, name);
        QVERIFY(picture != nullptr);
        QCOMPARE(picture->geometry(), place);
        // Shown at its own size, unscaled.
        const QPixmap shown = picture->pixmap();
        QVERIFY(!shown.isNull());
        // A pixmap of the label's own size means the image itself is 160 by 160, so with scaled
        // contents off nothing is stretched or cropped.
        QCOMPARE(shown.size(), place.size());
        QVERIFY(!picture->hasScaledContents());
    }

    void picturesFillTheLowerPartEdgeToEdge() {
        SponsorWindow window;
        QRect covered;
        int area = 0;
        for (const QString& name : {u"weixin"_s, u"zhifubao"_s, u"zhifubaohongbao"_s}) {
            auto* picture = Child<QLabel>(window, name);
            QVERIFY(picture != nullptr);
            covered |= picture->geometry();
            // The summed areas catch overlap: 3 × 160 × 160 = 76800 must equal the union's 480 ×
            // 160.
            area += picture->width() * picture->height();
        }
        // No gap and no overlap, ending exactly at the right and bottom edges.
        QCOMPARE(covered, QRect(0, 40, 480, 160));
        QCOMPARE(area, covered.width() * covered.height());
        // rect().bottomRight() is (479, 199), the last pixel of the 480 by 200 client area.
        QCOMPARE(covered.bottomRight(), window.rect().bottomRight());
    }

    void nothingReactsToTheMouse_data() {
        QTest::addColumn<QString>("name");
        for (const char* name : {"Label1", "Label2", "weixin", "zhifubao", "zhifubaohongbao"}) {
            QTest::addRow("%s", name) << QString::fromLatin1(name);
        }
    }

    void nothingReactsToTheMouse() {
        QFETCH(QString, name);
        SponsorWindow window;
        window.show();
        // Shown and exposed first, so that grab() renders real content and the events reach a live
        // window.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* target = Child<QLabel>(window, name);
        QVERIFY(target != nullptr);
        const QString text = target->text();
        const QRect geometry = window.geometry();
        const QImage before = window.grab().toImage();

        const QPoint middle = target->rect().center();
        // A click, a double click, a right click (which would open a context menu) and a
        // press-drag-release (which would select text in a selectable label).
        QTest::mouseClick(target, Qt::LeftButton, {}, middle);
        QTest::mouseDClick(target, Qt::LeftButton, {}, middle);
        QTest::mouseClick(target, Qt::RightButton, {}, middle);
        QTest::mousePress(target, Qt::LeftButton, {}, QPoint(1, 1));
        QTest::mouseMove(target, target->rect().bottomRight());
        QTest::mouseRelease(target, Qt::LeftButton, {}, target->rect().bottomRight());
        QCoreApplication::processEvents();

        QVERIFY(window.isVisible());
        QCOMPARE(window.geometry(), geometry);
        QCOMPARE(target->text(), text);
        QVERIFY(!target->hasSelectedText());
        QVERIFY(!target->hasFocus());
        // No active popup means that no context menu opened.
        QCOMPARE(QApplication::activePopupWidget(), nullptr);
        // A pixel-equal grab shows that no hover, press or selection highlight was left behind.
        QCOMPARE(window.grab().toImage(), before);
    }

    void nothingReactsToTheKeyboard_data() {
        QTest::addColumn<int>("key");
        // Escape closes it, as its close box does (the keyboard test of both windows).
        QTest::addRow("Return") << int(Qt::Key_Return);
        QTest::addRow("Space") << int(Qt::Key_Space);
        QTest::addRow("Tab") << int(Qt::Key_Tab);
    }

    void nothingReactsToTheKeyboard() {
        QFETCH(int, key);
        SponsorWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QRect geometry = window.geometry();
        const QImage before = window.grab().toImage();

        // Sent to the window as a whole; Tab would move focus to a focusable control, and the grab
        // would show it.
        QTest::keyClick(&window, Qt::Key(key));
        QCoreApplication::processEvents();

        QVERIFY(window.isVisible());
        QCOMPARE(window.geometry(), geometry);
        QCOMPARE(window.grab().toImage(), before);
    }
};

// QTEST_MAIN creates a QApplication, which the widgets need.
QTEST_MAIN(SponsorWindowTest)
#include "sponsor_window_test.moc"
