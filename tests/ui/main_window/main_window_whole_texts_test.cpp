// Every text of the main window's lists and figure boxes is shown whole: each item of each
// list in its closed box, and each figure in its box however long it grows (smaller, or
// elided with the whole figure in the tool tip). CTest runs it at scale 1, 1.5 and 2.
#include "ui/common/figure_box.h"
#include "ui/common/whole_text_combo_box.h"
#include "ui/main_window/main_window.h"
#include "window_driver.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QToolTip>

using namespace Qt::StringLiterals;
using sorvanta::ui::FigureBox;
using sorvanta::ui::FittedText;
using sorvanta::ui::kSmallestTextPixels;
using sorvanta::ui::WholeTextComboBox;
using namespace sorvanta::ui::testing;

namespace {

// The first device pixel, outside `area` widened by one device pixel all round, where the two
// pictures of one widget differ; an empty text when they agree there. The margin takes in
// an area's edge that lands on half a device pixel at a fractional scale.
QString DifferenceOutside(const QImage& a, const QImage& b, const QRect& area) {
    if (a.size() != b.size()) {
        return u"the pictures differ in size"_s;
    }
    const double scale = a.devicePixelRatio();
    const QRectF inside =
        QRectF(area.x() * scale, area.y() * scale, area.width() * scale, area.height() * scale)
            .adjusted(-1, -1, 1, 1);
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (!inside.contains(x + 0.5, y + 0.5) && a.pixel(x, y) != b.pixel(x, y)) {
                return u"device pixel %1, %2 outside the text area at scale %3"_s.arg(x).arg(y).arg(
                    scale);
            }
        }
    }
    return {};
}

// The field the style gives a closed pick-only list for its text.
QRect EditField(const QComboBox& combo) {
    QStyleOptionComboBox option;
    option.initFrom(&combo);
    option.editable = false;
    option.frame = true;
    option.subControls = QStyle::SC_All;
    return combo.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField,
                                         &combo);
}

// What a user hovering over the widget reads.
QString HoverText(QWidget& widget) {
    const QPoint centre = widget.rect().center();
    QHelpEvent help(QEvent::ToolTip, centre, widget.mapToGlobal(centre));
    QApplication::sendEvent(&widget, &help);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

int Pixels(const QFont& font) {
    return font.pixelSize();
}

} // namespace

class MainWindowWholeTextsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyItemShowsWholeInItsClosedBox_data();
    void everyItemShowsWholeInItsClosedBox();
    void longFiguresAreNeverCut_data();
    void longFiguresAreNeverCut();
    void figuresThatFitKeepTheirFont();
};

void MainWindowWholeTextsTest::everyItemShowsWholeInItsClosedBox_data() {
    QTest::addColumn<QString>("list");
    for (const char* name : {"Combo_CameraNum", "Combo_DaysNum", "Combo_TimesNum",
                             "Combo_FormatNum", "Combo_ResolvingPowerNum", "Combo_QualityNum",
                             "Combo_ActFreNum", "Combo_FrameNum", "Combo_Array"}) {
        QTest::addRow("%s", name) << QString::fromLatin1(name);
    }
}

// Each item chosen in turn: the closed box draws all of it, within the style's text field,
// at the list's font where that fits and never below the smallest size; nothing of it
// reaches the arrow or the frame. An item drawn smaller has its whole text in the tool tip.
void MainWindowWholeTextsTest::everyItemShowsWholeInItsClosedBox() {
    QFETCH(QString, list);

    const auto window = LoadedWindow();
    QTest::mouseClick(Find<QWidget>(*window, u"Label_More"), Qt::LeftButton);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    auto* combo = Find<WholeTextComboBox>(*window, list);

    const QRect field = EditField(*combo);
    QVERIFY(combo->rect().contains(field));
    QVERIFY2(field.contains(combo->TextArea()), "the box draws its text outside its field");
    combo->setCurrentIndex(-1);
    const QImage empty = combo->grab().toImage();

    for (int i = 0; i < combo->count(); ++i) {
        const QString item = combo->itemText(i);
        combo->setCurrentIndex(i);
        const FittedText shown = combo->Shown();
        QCOMPARE(shown.text, item);
        QVERIFY(shown.whole);
        const qreal width = QFontMetricsF(shown.font).horizontalAdvance(item);
        QVERIFY2(width <= field.width() - 2,
                 qPrintable(u"%1: %2 of %3 pixels"_s.arg(item).arg(width).arg(field.width() - 2)));
        QVERIFY2(Pixels(shown.font) >= kSmallestTextPixels, qPrintable(item));
        if (QFontMetricsF(combo->font()).horizontalAdvance(item) <= field.width() - 2) {
            QVERIFY2(shown.designSize, qPrintable(item + u" shrunk though it fits"_s));
        }
        if (!shown.designSize) {
            QVERIFY2(Pixels(shown.font) < Pixels(combo->font()), qPrintable(item));
            QCOMPARE(combo->ShownToolTip().section(u'\n', 0, 0), item);
            QCOMPARE(HoverText(*combo), combo->ShownToolTip());
        }

        const QString spill = DifferenceOutside(combo->grab().toImage(), empty, field);
        QVERIFY2(spill.isEmpty(), qPrintable(item + u": "_s + spill));
    }
}

void MainWindowWholeTextsTest::longFiguresAreNeverCut_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("note");

    QTest::addRow("Text_Result") << u"Text_Result"_s << QString();
    QTest::addRow("Text_Days") << u"Text_Days"_s << QString();
    QTest::addRow("Text_Number") << u"Text_Number"_s << u"仅供参考"_s;
}

// The largest figures each box can be given: the largest capacity of every list's last
// choice, the days of a capacity near the largest number typed, the count of disks near
// zero in size. The box keeps the whole figure as its text and draws it within its text
// area, smaller or elided with "…"; the tool tip has it whole, above the box's own note.
void MainWindowWholeTextsTest::longFiguresAreNeverCut() {
    QFETCH(QString, box);
    QFETCH(QString, note);

    const auto window = LoadedWindow();
    QTest::mouseClick(Find<QWidget>(*window, u"Label_More"), Qt::LeftButton);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    auto* figure = Find<FigureBox>(*window, box);
    const QString before = figure->text();
    figure->setText(QString());
    const QImage empty = figure->grab().toImage();
    figure->setText(before);

    if (box == u"Text_Result"_s) {
        for (const auto& [list, choice] : {std::pair{u"Combo_CameraNum", u"64"},
                                           {u"Combo_DaysNum", u"365"},
                                           {u"Combo_FormatNum", u"MJPEG"},
                                           {u"Combo_ResolvingPowerNum", u"33.2MP (8K)"},
                                           {u"Combo_QualityNum", u"高"},
                                           {u"Combo_ActFreNum", u"高"},
                                           {u"Combo_FrameNum", u"30"}}) {
            Choose(*window, QStringView(list), QString::fromUtf16(choice));
        }
    } else if (box == u"Text_Days"_s) {
        TypeInto(*window, u"Text_CapacityNum", QString(38, u'9'));
    } else {
        TypeInto(*window, u"Text_CapacityNums", u"0.00000000001"_s);
    }

    const QString whole = figure->text();
    QVERIFY2(whole != before, qPrintable(whole));
    QVERIFY(!whole.contains(u'…'));
    const FittedText shown = figure->Shown();
    QVERIFY2(!shown.designSize,
             qPrintable(whole + u" fits at the box's font; not a long figure"_s));
    QVERIFY(Pixels(shown.font) >= kSmallestTextPixels);
    QVERIFY(Pixels(shown.font) < Pixels(figure->font()));
    if (shown.whole) {
        QCOMPARE(shown.text, whole);
    } else {
        // Elided where a reader sees it: the figure's start, then the ellipsis.
        QVERIFY2(shown.text.endsWith(u'…'), qPrintable(shown.text));
        QVERIFY(whole.startsWith(shown.text.chopped(1)));
    }
    QVERIFY2(QFontMetricsF(shown.font).horizontalAdvance(shown.text) <= figure->TextArea().width(),
             qPrintable(shown.text));

    const QString tip = note.isEmpty() ? whole : whole + u'\n' + note;
    QCOMPARE(figure->ShownToolTip(), tip);
    QCOMPARE(HoverText(*figure), tip);
    QCOMPARE(figure->toolTip(), note);

    const QString spill = DifferenceOutside(figure->grab().toImage(), empty, figure->TextArea());
    QVERIFY2(spill.isEmpty(), qPrintable(spill));
}

// Start-up's figures fit: drawn by the box itself at its font, the tool tip only its note.
void MainWindowWholeTextsTest::figuresThatFitKeepTheirFont() {
    const auto window = LoadedWindow();
    for (const QString& name : {u"Text_Result"_s, u"Text_Days"_s, u"Text_Number"_s}) {
        auto* figure = Find<FigureBox>(*window, name);
        const FittedText shown = figure->Shown();
        QVERIFY2(shown.whole && shown.designSize, qPrintable(name));
        QCOMPARE(shown.font, figure->font());
        QCOMPARE(figure->ShownToolTip(), figure->toolTip());
    }
}

QTEST_MAIN(MainWindowWholeTextsTest)
#include "main_window_whole_texts_test.moc"
