// Both windows on a screen that is not the 96-dpi one they are drawn for: Qt scaling by
// QT_SCALE_FACTOR, or a desktop that reports another logical dpi (CTest runs this at 1.5, at 2
// and at 144 dpi). Every caption keeps its ink inside its box, the layout keeps its
// proportions, and the sponsor pictures still meet edge to edge.
#include "ui/main_window/main_window.h"
#include "ui/main_window/window_driver.h" // tests/ on the include path
#include "ui/sponsor_window/sponsor_window.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScreen>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>
#include <QTest>

using namespace Qt::StringLiterals;
using sorvanta::ui::SponsorWindow;
using namespace sorvanta::ui::testing;

namespace {

int Px(int twips) {
    return twips / 15;
}

double Scale(const QWidget& window) {
    return window.devicePixelRatioF();
}

// Draws the text unclipped into an image at the window's scale and reports the first
// device pixel of ink that falls outside `box`; an empty text when all of it is inside.
// A line centred in a box of whole logical pixels can land on half a device pixel at a
// fractional scale; the anti-aliased edge that then crosses the box by less than one device
// pixel is not a clipped stroke, so the box is taken one device pixel larger all round.
QString InkOutside(const QWidget& widget, const QRect& box, int flags, const QString& text) {
    constexpr int kMargin = 40;
    const double scale = Scale(*widget.window());
    const QSize logical = box.size() + QSize(2 * kMargin, 2 * kMargin);
    QImage image(qCeil(logical.width() * scale), qCeil(logical.height() * scale),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setFont(widget.font());
        painter.setPen(Qt::black);
        painter.drawText(QRect(QPoint(kMargin, kMargin), box.size()), flags | Qt::TextDontClip,
                         text);
    }
    const QRectF inside =
        QRectF(kMargin * scale, kMargin * scale, box.width() * scale, box.height() * scale)
            .adjusted(-1, -1, 1, 1);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) > 0 && !inside.contains(x + 0.5, y + 0.5)) {
                return u"%1: ink at device pixel %2, %3 outside %4 x %5 at scale %6"_s.arg(
                    widget.objectName(), QString::number(x - qRound(kMargin * scale)),
                    QString::number(y - qRound(kMargin * scale)), QString::number(inside.width()),
                    QString::number(inside.height()), QString::number(scale));
            }
        }
    }
    return {};
}

// Every label, group box caption and text box of the window shows its whole text.
void CheckTextsFit(const QWidget& window) {
    int checked = 0;
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (label->text().isEmpty()) {
            continue; // a picture
        }
        QVERIFY2(label->font().pixelSize() > 0, qPrintable(label->objectName()));
        const QString outside =
            InkOutside(*label, label->contentsRect(), int(label->alignment()), label->text());
        QVERIFY2(outside.isEmpty(), qPrintable(outside));
        // Nor does the group box or the window around it cut the label off.
        QVERIFY2(label->parentWidget()->rect().contains(label->geometry()),
                 qPrintable(label->objectName()));
        ++checked;
    }
    for (const QGroupBox* frame : window.findChildren<QGroupBox*>()) {
        QVERIFY2(frame->font().pixelSize() > 0, qPrintable(frame->objectName()));
        QStyleOptionGroupBox option;
        option.initFrom(frame);
        option.text = frame->title();
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        const QRect caption = frame->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                             QStyle::SC_GroupBoxLabel, frame);
        QVERIFY2(frame->rect().contains(caption), qPrintable(frame->objectName()));
        const QString outside =
            InkOutside(*frame, caption, Qt::AlignLeft | Qt::AlignVCenter, frame->title());
        QVERIFY2(outside.isEmpty(), qPrintable(outside));
        ++checked;
    }
    for (const QLineEdit* box : window.findChildren<QLineEdit*>()) {
        QVERIFY2(box->font().pixelSize() > 0, qPrintable(box->objectName()));
        QStyleOptionFrame option;
        option.initFrom(box);
        option.lineWidth = box->hasFrame() ? 1 : 0;
        const QRect contents =
            box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box);
        const QString outside = InkOutside(
            *box, contents, int(box->alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter,
            box->text());
        QVERIFY2(outside.isEmpty(), qPrintable(outside));
        ++checked;
    }
    QVERIFY(checked > 0);
}

QColor At(const QImage& image, int x, int y) {
    return image.pixelColor(x, y);
}

bool Near(const QColor& a, const QColor& b) {
    constexpr int kTolerance = 24;
    return qAbs(a.red() - b.red()) <= kTolerance && qAbs(a.green() - b.green()) <= kTolerance &&
           qAbs(a.blue() - b.blue()) <= kTolerance;
}

QString Describe(const QColor& colour) {
    return colour.name();
}

} // namespace

class WindowsAtScaleTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void runsAtAnotherScaleThanTheDesign();
    void mainWindowTextsFit();
    void mainWindowKeepsItsProportions();
    void sponsorWindowTextsFit();
    void sponsorPicturesMeetEdgeToEdge();
};

// The settings from the environment reached the screen, and they are not the design's.
void WindowsAtScaleTest::runsAtAnotherScaleThanTheDesign() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double scale = qEnvironmentVariable("QT_SCALE_FACTOR", u"1"_s).toDouble();
    const double dpi = qEnvironmentVariable("QT_FONT_DPI", u"96"_s).toDouble();
    QCOMPARE(screen->devicePixelRatio(), scale);
    QCOMPARE(screen->logicalDotsPerInchY(), dpi);
    QVERIFY2(scale != 1 || dpi != 96, "set QT_SCALE_FACTOR or QT_FONT_DPI to run this test");
}

void WindowsAtScaleTest::mainWindowTextsFit() {
    const auto window = LoadedWindow();
    QTest::mouseClick(Find<QLabel>(*window, u"Label_More"), Qt::LeftButton); // the wide panel
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    CheckTextsFit(*window);
}

// The window scales as a whole: its client area and the separator line that runs across it
// land on the same fractions of the picture as at 96 dpi.
void WindowsAtScaleTest::mainWindowKeepsItsProportions() {
    const auto window = LoadedWindow();
    QTest::mouseClick(Find<QLabel>(*window, u"Label_More"), Qt::LeftButton);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    const double scale = Scale(*window);
    QCOMPARE(window->size(), QSize(Px(11400 - 90), Px(4815)));

    const QImage picture = window->grab().toImage();
    QCOMPARE(picture.size(), window->size() * scale);
    const QColor line = Find<QWidget>(*window, u"Line1")->palette().color(QPalette::Window);
    const int lineRow = qFloor(Px(4440) * scale);
    for (const int x : {0, picture.width() / 2, picture.width() - 1}) {
        QVERIFY2(At(picture, x, lineRow).rgb() == line.rgb(),
                 qPrintable(u"column %1: %2, not %3"_s.arg(x).arg(Describe(At(picture, x, lineRow)),
                                                                  Describe(line))));
        QVERIFY(At(picture, x, lineRow - qCeil(scale)).rgb() != line.rgb());
    }
}

void WindowsAtScaleTest::sponsorWindowTextsFit() {
    SponsorWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    CheckTextsFit(window);
}

// Each picture shows every one of its pixels unscaled in logical pixels, and the three fill
// the lower part of the window with no seam: the device pixels either side of each boundary,
// and those on the right and bottom edges, show the pictures' own edge pixels.
void WindowsAtScaleTest::sponsorPicturesMeetEdgeToEdge() {
    SponsorWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const double scale = Scale(window);
    const QImage shown = window.grab().toImage();
    QCOMPARE(shown.size(), QSize(480, 200) * scale);

    const QStringList names = {u"weixin"_s, u"zhifubao"_s, u"zhifubaohongbao"_s};
    for (qsizetype i = 0; i < names.size(); ++i) {
        const QLabel* label = Find<QLabel>(window, names.at(i));
        const QImage source = label->pixmap().toImage();
        QCOMPARE(source.size(), QSize(160, 160));
        const int left = label->x();
        const int top = label->y();
        QCOMPARE(QPoint(left, top), QPoint(160 * int(i), 40));
        // Device pixels on the picture's outer rows and columns, from its first device pixel
        // to its last.
        const int firstX = qCeil(left * scale);
        const int lastX = qCeil((left + 160) * scale) - 1;
        const int firstY = qCeil(top * scale);
        const int lastY = qCeil((top + 160) * scale) - 1;
        const struct {
            int deviceX, deviceY, sourceX, sourceY;
        } samples[] = {
            {firstX, firstY, 0, 0},
            {lastX, firstY, 159, 0},
            {firstX, lastY, 0, 159},
            {lastX, lastY, 159, 159},
            {firstX, (firstY + lastY) / 2, 0, 80},
            {lastX, (firstY + lastY) / 2, 159, 80},
        };
        for (const auto& s : samples) {
            const QColor expected = source.pixelColor(s.sourceX, s.sourceY);
            const QColor actual = At(shown, s.deviceX, s.deviceY);
            QVERIFY2(Near(actual, expected),
                     qPrintable(u"%1 at device %2, %3: %4, picture pixel %5, %6 is %7"_s.arg(
                         names.at(i), QString::number(s.deviceX), QString::number(s.deviceY),
                         Describe(actual), QString::number(s.sourceX), QString::number(s.sourceY),
                         Describe(expected))));
        }
    }
    // The last picture ends on the window's last device column and row.
    QCOMPARE(qCeil(480 * scale) - 1, shown.width() - 1);
    QCOMPARE(qCeil(200 * scale) - 1, shown.height() - 1);
}

QTEST_MAIN(WindowsAtScaleTest)
#include "windows_at_scale_test.moc"
