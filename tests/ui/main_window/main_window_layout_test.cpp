// The main window as laid out. The control table is the design; these check what the table
// must guarantee and that the window is built from it: every control in place inside its
// group box, none over another, every text fitting its control, and the few places the rest
// of the program relies on.
#include "ui/common/window_fonts.h"
#include "ui/main_window/control_table.h"
#include "ui/main_window/main_window.h"
#include "window_driver.h"

#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStyleOptionFrame>
#include <QTest>
#include <cmath>

using namespace Qt::StringLiterals;
using sorvanta::ui::ControlKind;
using sorvanta::ui::ControlSpec;
using sorvanta::ui::ControlTable;
using sorvanta::ui::MainWindow;
using sorvanta::ui::testing::Find;
using sorvanta::ui::testing::FixedSettings;

namespace {

constexpr int kTwipsPerPixel = 15;

int Px(int twips) {
    return twips / kTwipsPerPixel;
}

int PixelSize(double points) {
    return static_cast<int>(std::lround(points * 96.0 / 72.0));
}

const QString kSong = u"宋体"_s;

// The client area at the width the layout is drawn for.
const QRect kDesignClient(0, 0, Px(11295), Px(4815));

const char* ClassOf(ControlKind kind) {
    switch (kind) {
    case ControlKind::Frame:
        return "QGroupBox";
    case ControlKind::Label:
    case ControlKind::ClickLabel:
        return "QLabel";
    case ControlKind::TextBox:
        return "QLineEdit";
    case ControlKind::List:
        return "QComboBox";
    case ControlKind::Line:
        break;
    }
    return "QFrame";
}

// The table's controls with a text or a choice for the user: all but the separator line.
bool ShowsSomething(const ControlSpec& row) {
    return row.kind != ControlKind::Line;
}

QRect Rect(const QWidget* control) {
    return control->geometry();
}

// Where a control draws, in its parent's coordinates: for a label the bounds of its text's
// ink, for anything else its rectangle.
QRect Drawn(QWidget* control) {
    if (qobject_cast<QLabel*>(control) == nullptr) {
        return control->geometry();
    }
    QImage ink(control->size(), QImage::Format_ARGB32_Premultiplied);
    ink.fill(Qt::transparent);
    control->render(&ink, QPoint(), QRegion(), QWidget::DrawChildren);
    QRect bounds;
    for (int y = 0; y < ink.height(); ++y) {
        for (int x = 0; x < ink.width(); ++x) {
            if (qAlpha(ink.pixel(x, y)) > 0) {
                bounds |= QRect(x, y, 1, 1);
            }
        }
    }
    return bounds.translated(control->pos());
}

} // namespace

class MainWindowLayoutTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void builtFromTheTable_data();
    void builtFromTheTable();
    void everyControlInsideItsParent();
    void noControlOverAnother();
    void everyTextFitsItsControl();
    void placesTheBehaviourReliesOn();
    void notes();
    void lists_data();
    void lists();
    void outputBoxesLookAndRefuseTyping_data();
    void outputBoxesLookAndRefuseTyping();
    void inputBoxes();
    void bottomRowColours();
    void planLabelLooksLikeTheSponsorLabel();
    void separatorLine();
    void windowFrame();
    void textsRenderAsGlyphs();
    void narrowWidthHidesTheRightPanel();
};

void MainWindowLayoutTest::builtFromTheTable_data() {
    QTest::addColumn<int>("row");
    const auto table = ControlTable();
    for (std::size_t i = 0; i < table.size(); ++i) {
        QTest::addRow("%s", qPrintable(table[i].name.toString())) << int(i);
    }
}

// Each row of the table is a control of the window: named, of its kind, in its group box (or
// on the client area), at its place, with its text, font and tool tip. A label sized to its
// text keeps its top and the edge it is aligned to.
void MainWindowLayoutTest::builtFromTheTable() {
    QFETCH(int, row);
    const ControlSpec& entry = ControlTable()[std::size_t(row)];

    const MainWindow window(FixedSettings());
    auto* control = window.findChild<QWidget*>(entry.name.toString());
    QVERIFY(control != nullptr);
    QVERIFY(control->inherits(ClassOf(entry.kind)));
    if (entry.parent.isEmpty()) {
        // On the client area itself, which starts at the window's corner.
        QVERIFY(!control->parentWidget()->inherits("QGroupBox"));
        QCOMPARE(control->parentWidget()->mapTo(&window, QPoint(0, 0)), QPoint(0, 0));
    } else {
        QCOMPARE(control->parentWidget()->objectName(), entry.parent.toString());
    }
    QVERIFY(control->isVisibleTo(&window));
    QVERIFY(control->isEnabled());

    const QRect px = sorvanta::ui::PxRect(entry.left, entry.top, entry.width, entry.height);
    if (entry.look & sorvanta::ui::kSizedToText) {
        QCOMPARE(control->y(), px.y());
        if (entry.look & sorvanta::ui::kRightAligned) {
            QCOMPARE(control->x() + control->width(), px.x() + px.width());
        } else {
            QCOMPARE(control->x(), px.x());
        }
        QCOMPARE(control->size(), control->sizeHint());
    } else {
        QCOMPARE(control->geometry(), px);
    }

    if (auto* label = qobject_cast<QLabel*>(control)) {
        QCOMPARE(label->text(), entry.text.toString());
    } else if (auto* box = qobject_cast<QLineEdit*>(control)) {
        QCOMPARE(box->text(), entry.text.toString());
    } else if (auto* frame = qobject_cast<QGroupBox*>(control)) {
        QCOMPARE(frame->title(), entry.text.toString());
    }
    QCOMPARE(control->font(), sorvanta::ui::MakeFont(entry.font));
    QCOMPARE(control->font().weight(), QFont::Normal);
    QVERIFY(!control->font().bold() && !control->font().italic() && !control->font().underline());
    QCOMPARE(control->toolTip(), entry.toolTip.toString());
}

// Every control lies inside its group box, and each group box inside the client area as
// designed. The separator line alone runs on under the frame's right edge, across the
// window's whole outer width.
void MainWindowLayoutTest::everyControlInsideItsParent() {
    const MainWindow window(FixedSettings());
    for (const ControlSpec& row : ControlTable()) {
        const QWidget* control = Find<QWidget>(window, row.name);
        const QRect parent = row.parent.isEmpty() ? kDesignClient : control->parentWidget()->rect();
        if (row.name == u"Line1") {
            QCOMPARE(Rect(control).left(), parent.left());
            QVERIFY(Rect(control).right() >= parent.right());
            continue;
        }
        QVERIFY2(parent.contains(Rect(control)), qPrintable(row.name.toString()));
    }
}

// Nothing drawn covers anything else drawn in the same group box: a label by the ink of its
// text (its box may reach past the ink where a face's line is taller than the design's), any
// other control by its rectangle.
void MainWindowLayoutTest::noControlOverAnother() {
    const MainWindow window(FixedSettings());
    const auto table = ControlTable();
    int pairs = 0;
    for (std::size_t i = 0; i < table.size(); ++i) {
        for (std::size_t j = i + 1; j < table.size(); ++j) {
            const ControlSpec& a = table[i];
            const ControlSpec& b = table[j];
            if (a.parent != b.parent || !ShowsSomething(a) || !ShowsSomething(b)) {
                continue;
            }
            ++pairs;
            const QRect overlap =
                Drawn(Find<QWidget>(window, a.name)) & Drawn(Find<QWidget>(window, b.name));
            QVERIFY2(overlap.isEmpty(),
                     qPrintable(a.name.toString() + u" over "_s + b.name.toString()));
        }
    }
    QVERIFY(pairs > 0);
}

// Every text fits its control at its font: labels sized to their text have their text's
// size, the fixed notes hold their longest line and all their lines, group box captions fit
// their width, and the boxes show their first texts without scrolling.
void MainWindowLayoutTest::everyTextFitsItsControl() {
    const MainWindow window(FixedSettings());
    for (const ControlSpec& row : ControlTable()) {
        QWidget* control = Find<QWidget>(window, row.name);
        const QFontMetrics metrics(control->font());
        const QString name = row.name.toString();
        if (auto* label = qobject_cast<QLabel*>(control)) {
            const QStringList lines = label->text().split(u"\r\n"_s, Qt::SkipEmptyParts);
            for (const QString& line : lines) {
                QVERIFY2(metrics.horizontalAdvance(line) <= label->contentsRect().width(),
                         qPrintable(name + u": "_s + line));
            }
            if (!(row.look & sorvanta::ui::kSizedToText)) {
                QVERIFY2(int(lines.size()) * metrics.lineSpacing() <= label->height(),
                         qPrintable(name));
            }
        } else if (auto* frame = qobject_cast<QGroupBox*>(control)) {
            QVERIFY2(metrics.horizontalAdvance(frame->title()) < frame->width(), qPrintable(name));
        } else if (auto* box = qobject_cast<QLineEdit*>(control)) {
            QStyleOptionFrame option;
            option.initFrom(box);
            const QRect contents =
                box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box);
            QVERIFY2(metrics.horizontalAdvance(box->text()) < contents.width() - 4,
                     qPrintable(name));
            // The ink, not the face's line, which in the fallback faces runs taller.
            QVERIFY2(metrics.tightBoundingRect(box->text()).height() <= contents.height(),
                     qPrintable(name));
        }
    }
}

// The places the behaviour and the other windows rely on: ">>" in sight at the narrow width
// (window coordinates 6960 to 7290), the whole of the result group up to 7455, and the date
// line's right edge on its narrow anchor.
void MainWindowLayoutTest::placesTheBehaviourReliesOn() {
    const MainWindow window(FixedSettings());
    const QWidget* more = Find<QWidget>(window, u"Label_More");
    QCOMPARE(more->mapTo(&window, QPoint(0, 0)).x(), Px(6960));
    QVERIFY(more->mapTo(&window, QPoint(more->width(), 0)).x() <= Px(7290));
    const QWidget* frame2 = Find<QWidget>(window, u"Frame2");
    QCOMPARE(frame2->x() + frame2->width(), Px(7455));
    const QWidget* time = Find<QWidget>(window, u"Label_Time");
    QCOMPARE(time->x() + time->width(), Px(7410));
}

void MainWindowLayoutTest::notes() {
    const MainWindow window(FixedSettings());
    const QString units = u"用于存储容量时：\r\n"
                          u"1KB (Kilobyte 千字节)=1000B\r\n"
                          u"1MB (Megabyte 兆)=1000KB\r\n"
                          u"1GB (Gigabyte 千兆)=1000MB\r\n"
                          u"1TB (Trillionbyte 百万兆)=1000GB\r\n"_s;
    const QString disclaimer = u"\u3000\u3000Sorvanta所得结果仅供参\r\n"
                               u"考，实际存储容量可能会因为连接的摄像\r\n"
                               u"头的实际数量、所需存储的天数、视频格\r\n"
                               u"式、压缩率、摄像头分辨率、每秒帧数、\r\n"
                               u"颜色深度、系统容量、元件、硬件、配置\r\n"
                               u"、设置和软件等而出现误差，因依赖此工\r\n"
                               u"具造成的任何风险均由使用者本人承担。"_s;
    auto* about = sorvanta::ui::testing::Find<QLabel>(window, u"Label_About");
    auto* about2 = sorvanta::ui::testing::Find<QLabel>(window, u"Label_About2");
    QCOMPARE(about->text(), units);
    QCOMPARE(about2->text(), disclaimer);
    for (QLabel* note : {about, about2}) {
        QVERIFY(!note->wordWrap());
        QCOMPARE(note->textFormat(), Qt::PlainText);
    }
    // The longest line, eighteen full-width characters, fits the label's width.
    const QFontMetrics metrics(about2->font());
    for (const QString& line : disclaimer.split(u"\r\n"_s)) {
        QVERIFY2(metrics.horizontalAdvance(line) <= about2->width(), qPrintable(line));
    }
}

void MainWindowLayoutTest::lists_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");

    QTest::addRow("Combo_CameraNum") << 20 << u"1"_s << u"64"_s;
    QTest::addRow("Combo_DaysNum") << 365 << u"1"_s << u"365"_s;
    QTest::addRow("Combo_TimesNum") << 24 << u"24"_s << u"1"_s;
    QTest::addRow("Combo_FormatNum") << 4 << u"MJPEG"_s << u"H.265+"_s;
    QTest::addRow("Combo_ResolvingPowerNum") << 17 << u"33.2MP (8K)"_s << u"CIF (352x240)"_s;
    QTest::addRow("Combo_QualityNum") << 3 << u"高"_s << u"低"_s;
    QTest::addRow("Combo_ActFreNum") << 3 << u"高"_s << u"低"_s;
    QTest::addRow("Combo_FrameNum") << 16 << u"1"_s << u"30"_s;
    QTest::addRow("Combo_Array") << 6 << u"跨区卷(JBOD)"_s << u"带区集与双重奇偶校验(RAID6)"_s;
}

// Pick-only lists, filled in display order, with nothing chosen before start-up.
void MainWindowLayoutTest::lists() {
    QFETCH(int, count);
    QFETCH(QString, first);
    QFETCH(QString, last);

    const MainWindow window(FixedSettings());
    auto* combo = window.findChild<QComboBox*>(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(combo != nullptr);
    QVERIFY(!combo->isEditable());
    QCOMPARE(combo->count(), count);
    QCOMPARE(combo->itemText(0), first);
    QCOMPARE(combo->itemText(count - 1), last);
    QCOMPARE(combo->currentIndex(), -1);
}

void MainWindowLayoutTest::outputBoxesLookAndRefuseTyping_data() {
    QTest::addColumn<QColor>("textColour");
    QTest::addRow("Text_Result") << QColor(0, 0, 255);
    QTest::addRow("Text_Days") << QColor();
    QTest::addRow("Text_Number") << QColor();
}

// The three output boxes: centred, in the 3-D face colour, focusable, deaf to typing.
void MainWindowLayoutTest::outputBoxesLookAndRefuseTyping() {
    QFETCH(QColor, textColour);

    auto window = sorvanta::ui::testing::LoadedWindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    auto* box = window->findChild<QLineEdit*>(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(box != nullptr);
    QVERIFY(box->isReadOnly());
    QCOMPARE(box->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    QCOMPARE(box->palette().color(QPalette::Base), window->palette().color(QPalette::Button));
    if (textColour.isValid()) {
        QCOMPARE(box->palette().color(QPalette::Text), textColour);
    }
    QVERIFY(box->focusPolicy() & Qt::TabFocus);

    const QString before = box->text();
    box->setFocus();
    QTest::keyClicks(box, u"12-3.x"_s);
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_X, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(box->text(), before);
}

void MainWindowLayoutTest::inputBoxes() {
    const MainWindow window(FixedSettings());
    for (QStringView name : {u"Text_CapacityNum", u"Text_CapacityNums"}) {
        auto* box = sorvanta::ui::testing::Find<QLineEdit>(window, name);
        QVERIFY(!box->isReadOnly());
        QCOMPARE(box->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    }
}

void MainWindowLayoutTest::bottomRowColours() {
    const MainWindow window(FixedSettings());
    using sorvanta::ui::testing::Find;
    const QColor darkGrey(64, 64, 64);
    QCOMPARE(Find<QLabel>(window, u"Label_AllByWexmor")->palette().color(QPalette::WindowText),
             darkGrey);
    QCOMPARE(Find<QLabel>(window, u"Label_Time")->palette().color(QPalette::WindowText), darkGrey);
    QCOMPARE(Find<QLabel>(window, u"Lab_ZanZhu")->palette().color(QPalette::WindowText),
             QColor(0, 0, 255));
    for (QStringView name : {u"Label_AllByWexmor", u"Lab_ZanZhu", u"Label_Time"}) {
        QVERIFY(!Find<QLabel>(window, name)->autoFillBackground());
    }
}

// "[方案]" is a second link beside "[赞助]": drawn the same way, clear of it, in the narrow window.
void MainWindowLayoutTest::planLabelLooksLikeTheSponsorLabel() {
    auto window = sorvanta::ui::testing::LoadedWindow();
    using sorvanta::ui::testing::Find;
    const auto* sponsor = Find<QLabel>(*window, u"Lab_ZanZhu");
    const auto* plan = Find<QLabel>(*window, u"Lab_FangAn");
    QCOMPARE(plan->metaObject(), sponsor->metaObject());
    QCOMPARE(plan->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    QCOMPARE(plan->font(), sponsor->font());
    QCOMPARE(plan->cursor().shape(), sponsor->cursor().shape());
    QCOMPARE(plan->alignment(), sponsor->alignment());
    QCOMPARE(plan->autoFillBackground(), sponsor->autoFillBackground());
    QCOMPARE(plan->geometry().top(), sponsor->geometry().top());
    QCOMPARE(plan->height(), sponsor->height());
    QVERIFY(plan->x() > sponsor->geometry().right());
    QVERIFY(plan->geometry().right() < Find<QLabel>(*window, u"Label_Time")->x());
    QVERIFY(window->rect().contains(plan->geometry()));
}

// One pixel high across the full wide width, in the application-workspace colour.
void MainWindowLayoutTest::separatorLine() {
    const MainWindow window(FixedSettings());
    auto* line = window.findChild<QWidget*>(u"Line1"_s);
    QVERIFY(line != nullptr);
    QVERIFY(!line->parentWidget()->inherits("QGroupBox"));
    QCOMPARE(line->geometry(), QRect(0, Px(4440), Px(11400), 1));
    QVERIFY(line->autoFillBackground());
    QCOMPARE(line->palette().color(QPalette::Window), window.palette().color(QPalette::Dark));
}

void MainWindowLayoutTest::windowFrame() {
    const MainWindow window(FixedSettings());
    QCOMPARE(window.objectName(), u"Dravelin"_s);
    QCOMPARE(window.windowTitle(), u"Sorvanta"_s);
    QVERIFY(window.isWindow());
    const Qt::WindowFlags flags = window.windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QCOMPARE(window.minimumSize(), window.maximumSize());
    QCOMPARE(window.height(), Px(4815));
    QCOMPARE(window.font().families().value(0), kSong);
    QCOMPARE(window.font().pixelSize(), PixelSize(9));
}

// Every text of the window has a glyph for each of its characters in the installed fonts.
void MainWindowLayoutTest::textsRenderAsGlyphs() {
    auto window = sorvanta::ui::testing::LoadedWindow();
    const auto widgets = window->findChildren<QWidget*>();
    int checked = 0;
    for (const QWidget* widget : widgets) {
        QString text;
        if (auto* label = qobject_cast<const QLabel*>(widget)) {
            text = label->text();
        } else if (auto* frame = qobject_cast<const QGroupBox*>(widget)) {
            text = frame->title();
        } else if (auto* combo = qobject_cast<const QComboBox*>(widget)) {
            for (int i = 0; i < combo->count(); ++i) {
                text += combo->itemText(i);
            }
        }
        text += widget->toolTip();
        const QFontMetrics metrics(widget->font());
        for (const char32_t c : text.toUcs4()) {
            if (c == U'\r' || c == U'\n') {
                continue;
            }
            QVERIFY2(metrics.inFontUcs4(c),
                     qPrintable(widget->objectName() + u": U+"_s + QString::number(c, 16)));
            ++checked;
        }
    }
    QVERIFY(checked > 0);
}

// At the narrow width the client area ends where the right-hand panel begins.
void MainWindowLayoutTest::narrowWidthHidesTheRightPanel() {
    auto window = sorvanta::ui::testing::LoadedWindow();
    const QRect client = window->rect();
    QCOMPARE(client.width(), Px(7560));
    using sorvanta::ui::testing::Find;
    for (QStringView name : {u"Frame3", u"Frame4"}) {
        QVERIFY(!client.intersects(Find<QWidget>(*window, name)->geometry()));
    }
    for (QStringView name : {u"Frame1", u"Frame2"}) {
        QVERIFY(client.contains(Find<QWidget>(*window, name)->geometry()));
    }
}

QTEST_MAIN(MainWindowLayoutTest)
#include "main_window_layout_test.moc"
