// The main window as laid out: every control by name, in place, with its texts, fonts,
// colours and settings. Expected values are the window's published design, in twips.
#include "ui/main_window/main_window.h"
#include "window_driver.h"

#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <cmath>

using namespace Qt::StringLiterals;
using sorvanta::ui::MainWindow;
using sorvanta::ui::testing::FixedSettings;

namespace {

constexpr int kTwipsPerPixel = 15;

int Px(int twips) {
    return twips / kTwipsPerPixel;
}

int PixelSize(double points) {
    return static_cast<int>(std::lround(points * 96.0 / 72.0));
}

enum Fit { Fixed, SizedLeft, SizedRight };

const QString kSong = u"宋体"_s;
const QString kYaHei = u"微软雅黑"_s;

} // namespace

class MainWindowLayoutTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void controls_data();
    void controls();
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

void MainWindowLayoutTest::controls_data() {
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("twips");
    QTest::addColumn<int>("fit");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("face");
    QTest::addColumn<double>("points");
    QTest::addColumn<QString>("toolTip");

    const QString window = u"Dravelin"_s;
    const QString formatTip = u"请按录像机使用的实际功能选择"_s;
    const QString qualityTip = u"如果您的录像机上没有此功能选项，请选择[中]。"_s;
    const QString activityTip = u"低场景活动包括小巷或走廊，高场景活动如繁忙的高速公路。"_s;
    const QString group = u"QGroupBox"_s;
    const QString label = u"QLabel"_s;
    const QString list = u"QComboBox"_s;
    const QString box = u"QLineEdit"_s;
    const QString none;

    // clang-format off
    QTest::addRow("Frame1") << group << window << QRect(120, 120, 3615, 4215) << int(Fixed) << u"参数选择"_s << kSong << 9.0 << none;
    QTest::addRow("Frame2") << group << window << QRect(3840, 120, 3615, 4215) << int(Fixed) << u"计算结果"_s << kSong << 9.0 << none;
    QTest::addRow("Frame3") << group << window << QRect(7560, 120, 3615, 1575) << int(Fixed) << u"已知储存设备容量计算储存时间"_s << kSong << 9.0 << none;
    QTest::addRow("Frame4") << group << window << QRect(7560, 1800, 3615, 2535) << int(Fixed) << u"阵列布局"_s << kSong << 9.0 << none;

    QTest::addRow("Label_CameraNum") << label << u"Frame1"_s << QRect(360, 360, 1260, 300) << int(SizedRight) << u"摄像头数量："_s << kYaHei << 10.5 << none;
    QTest::addRow("Combo_CameraNum") << list << u"Frame1"_s << QRect(1680, 360, 1455, 300) << int(Fixed) << none << kSong << 9.0 << none;
    QTest::addRow("Label9") << label << u"Frame1"_s << QRect(3240, 360, 210, 300) << int(SizedLeft) << u"个"_s << kYaHei << 10.5 << none;
    QTest::addRow("Label_DaysNum") << label << u"Frame1"_s << QRect(570, 840, 1050, 300) << int(SizedRight) << u"存储天数："_s << kYaHei << 10.5 << none;
    QTest::addRow("Combo_DaysNum") << list << u"Frame1"_s << QRect(1680, 840, 1455, 300) << int(Fixed) << none << kSong << 9.0 << none;
    QTest::addRow("Label10") << label << u"Frame1"_s << QRect(3240, 840, 210, 300) << int(SizedLeft) << u"天"_s << kYaHei << 10.5 << none;
    QTest::addRow("Label_TimesNum") << label << u"Frame1"_s << QRect(150, 1320, 1470, 300) << int(SizedRight) << u"每天录像时间："_s << kYaHei << 10.5 << none;
    QTest::addRow("Combo_TimesNum") << list << u"Frame1"_s << QRect(1680, 1320, 1215, 300) << int(Fixed) << none << kSong << 9.0 << none;
    QTest::addRow("Label11") << label << u"Frame1"_s << QRect(3000, 1320, 420, 300) << int(SizedLeft) << u"小时"_s << kYaHei << 10.5 << none;
    QTest::addRow("Label_FormatNum") << label << u"Frame1"_s << QRect(150, 1800, 1470, 300) << int(SizedRight) << u"视频压缩格式："_s << kYaHei << 10.5 << formatTip;
    QTest::addRow("Combo_FormatNum") << list << u"Frame1"_s << QRect(1680, 1800, 1695, 300) << int(Fixed) << none << kSong << 9.0 << formatTip;
    QTest::addRow("Label_ResolvingPowerNum") << label << u"Frame1"_s << QRect(780, 2280, 840, 300) << int(SizedRight) << u"分辨率："_s << kYaHei << 10.5 << none;
    QTest::addRow("Combo_ResolvingPowerNum") << list << u"Frame1"_s << QRect(1680, 2280, 1695, 300) << int(Fixed) << none << kSong << 9.0 << none;
    QTest::addRow("Label_QualityNum") << label << u"Frame1"_s << QRect(570, 2760, 1050, 300) << int(SizedRight) << u"视频质量："_s << kYaHei << 10.5 << qualityTip;
    QTest::addRow("Combo_QualityNum") << list << u"Frame1"_s << QRect(1680, 2760, 1695, 300) << int(Fixed) << none << kSong << 9.0 << qualityTip;
    QTest::addRow("Label_ActFreNum") << label << u"Frame1"_s << QRect(150, 3240, 1470, 300) << int(SizedRight) << u"场景活动频率："_s << kYaHei << 10.5 << activityTip;
    QTest::addRow("Combo_ActFreNum") << list << u"Frame1"_s << QRect(1680, 3240, 1695, 300) << int(Fixed) << none << kSong << 9.0 << activityTip;
    QTest::addRow("Label_FrameNum") << label << u"Frame1"_s << QRect(570, 3720, 1050, 300) << int(SizedRight) << u"每秒帧数："_s << kYaHei << 10.5 << none;
    QTest::addRow("Combo_FrameNum") << list << u"Frame1"_s << QRect(1680, 3720, 1215, 300) << int(Fixed) << none << kSong << 9.0 << none;
    QTest::addRow("Label12") << label << u"Frame1"_s << QRect(3000, 3720, 360, 300) << int(SizedLeft) << u"FPS"_s << kYaHei << 10.5 << none;

    QTest::addRow("Label_Result") << label << u"Frame2"_s << QRect(120, 300, 2160, 315) << int(SizedLeft) << u"储存设备预计容量："_s << kYaHei << 12.0 << none;
    QTest::addRow("Label_More") << label << u"Frame2"_s << QRect(3120, 240, 330, 315) << int(SizedLeft) << u">>"_s << kSong << 15.75 << u"点击打开更多功能"_s;
    QTest::addRow("Text_Result") << box << u"Frame2"_s << QRect(120, 720, 2775, 975) << int(Fixed) << u"999.999"_s << kYaHei << 36.0 << none;
    QTest::addRow("Label_ResultTB") << label << u"Frame2"_s << QRect(2940, 1200, 525, 570) << int(SizedLeft) << u"TB"_s << kYaHei << 21.75 << none;
    QTest::addRow("Label_About") << label << u"Frame2"_s << QRect(120, 1800, 3375, 975) << int(Fixed) << QString() << kSong << 9.0 << none;
    QTest::addRow("Label_About2") << label << u"Frame2"_s << QRect(120, 2760, 3375, 1335) << int(Fixed) << QString() << kSong << 9.0 << none;

    QTest::addRow("Label_CapacityNum") << label << u"Frame3"_s << QRect(240, 360, 1470, 300) << int(SizedRight) << u"储存设备容量："_s << kYaHei << 10.5 << none;
    QTest::addRow("Text_CapacityNum") << box << u"Frame3"_s << QRect(1800, 345, 1335, 315) << int(Fixed) << u"99999.99999"_s << kSong << 10.5 << none;
    QTest::addRow("Label3") << label << u"Frame3"_s << QRect(3240, 360, 255, 300) << int(SizedRight) << u"TB"_s << kYaHei << 10.5 << none;
    QTest::addRow("LabelLabel_Days") << label << u"Frame3"_s << QRect(120, 960, 1680, 315) << int(SizedLeft) << u"预计存储天数："_s << kYaHei << 12.0 << none;
    QTest::addRow("Text_Days") << box << u"Frame3"_s << QRect(1800, 840, 1335, 525) << int(Fixed) << u"99.99"_s << kYaHei << 18.0 << none;
    QTest::addRow("Label4") << label << u"Frame3"_s << QRect(3240, 960, 240, 315) << int(SizedLeft) << u"天"_s << kYaHei << 12.0 << none;

    QTest::addRow("Label5") << label << u"Frame4"_s << QRect(120, 375, 1890, 300) << int(SizedRight) << u"单个储存设备容量："_s << kYaHei << 10.5 << none;
    QTest::addRow("Text_CapacityNums") << box << u"Frame4"_s << QRect(2040, 360, 1095, 315) << int(Fixed) << u"9999.9999"_s << kSong << 10.5 << none;
    QTest::addRow("Label2") << label << u"Frame4"_s << QRect(3240, 375, 255, 300) << int(SizedRight) << u"TB"_s << kYaHei << 10.5 << none;
    QTest::addRow("Label6") << label << u"Frame4"_s << QRect(120, 840, 1050, 300) << int(SizedRight) << u"阵列布局："_s << kYaHei << 10.5 << none;
    QTest::addRow("Combo_Array") << list << u"Frame4"_s << QRect(1260, 840, 2175, 300) << int(Fixed) << none << kSong << 9.0 << none;
    QTest::addRow("Label8") << label << u"Frame4"_s << QRect(120, 1320, 3120, 315) << int(SizedLeft) << u"根据预计容量计算设备个数："_s << kYaHei << 12.0 << none;
    QTest::addRow("Text_Number") << box << u"Frame4"_s << QRect(1800, 1800, 1335, 525) << int(Fixed) << u"99.99"_s << kYaHei << 18.0 << u"仅供参考"_s;
    QTest::addRow("Label7") << label << u"Frame4"_s << QRect(3240, 2040, 240, 315) << int(SizedLeft) << u"个"_s << kYaHei << 12.0 << none;

    QTest::addRow("Label_AllByWexmor") << label << window << QRect(120, 4560, 1170, 180) << int(SizedLeft) << u"All By Wexmor"_s << kSong << 9.0 << u"软件作者"_s;
    QTest::addRow("Lab_ZanZhu") << label << window << QRect(1425, 4560, 540, 180) << int(SizedLeft) << u"[赞助]"_s << kSong << 9.0 << u"点击此处赞助本软件"_s;
    QTest::addRow("Lab_FangAn") << label << window << QRect(2085, 4560, 540, 180) << int(SizedLeft) << u"[方案]"_s << kSong << 9.0 << u"码流、带宽与阵列方案"_s;
    QTest::addRow("Label_Time") << label << window << QRect(6600, 4560, 810, 180) << int(SizedRight) << u"加载中..."_s << kSong << 9.0 << u"当前时间"_s;
    // clang-format on
}

// Each control before start-up: kind, container, place, text, font and tool tip. A label
// sized to its text keeps its top and the edge it is aligned to.
void MainWindowLayoutTest::controls() {
    QFETCH(QString, className);
    QFETCH(QString, parent);
    QFETCH(QRect, twips);
    QFETCH(int, fit);
    QFETCH(QString, text);
    QFETCH(QString, face);
    QFETCH(double, points);
    QFETCH(QString, toolTip);

    const MainWindow window(FixedSettings());
    const QString name = QString::fromLatin1(QTest::currentDataTag());
    auto* control = window.findChild<QWidget*>(name);
    QVERIFY2(control != nullptr, qPrintable(name));
    QVERIFY(control->inherits(className.toLatin1().constData()));
    if (parent == window.objectName()) {
        // On the window's client area itself, not inside a group box.
        QVERIFY(!control->parentWidget()->inherits("QGroupBox"));
        QCOMPARE(control->window(), &window);
        QCOMPARE(control->parentWidget()->mapTo(&window, QPoint(0, 0)), QPoint(0, 0));
    } else {
        QCOMPARE(control->parentWidget()->objectName(), parent);
    }
    QVERIFY(control->isVisibleTo(&window));
    QVERIFY(control->isEnabled());

    const QRect px(Px(twips.x()), Px(twips.y()), Px(twips.width()), Px(twips.height()));
    const QRect actual = control->geometry();
    switch (fit) {
    case Fixed:
        QCOMPARE(actual, px);
        break;
    case SizedLeft:
        QCOMPARE(actual.topLeft(), px.topLeft());
        QCOMPARE(actual.size(), control->sizeHint());
        break;
    case SizedRight:
        QCOMPARE(actual.y(), px.y());
        QCOMPARE(actual.x() + actual.width(), px.x() + px.width());
        QCOMPARE(actual.size(), control->sizeHint());
        break;
    }

    if (auto* label = qobject_cast<QLabel*>(control); label && !text.isNull()) {
        QCOMPARE(label->text(), text);
        QCOMPARE(label->alignment().testFlag(Qt::AlignRight), fit == SizedRight);
    } else if (auto* box = qobject_cast<QLineEdit*>(control)) {
        QCOMPARE(box->text(), text);
    } else if (auto* frame = qobject_cast<QGroupBox*>(control)) {
        QCOMPARE(frame->title(), text);
    }

    QCOMPARE(control->font().families().value(0), face);
    QCOMPARE(control->font().pixelSize(), PixelSize(points));
    QCOMPARE(control->font().weight(), QFont::Normal);
    QVERIFY(!control->font().bold() && !control->font().italic() && !control->font().underline());
    QCOMPARE(control->toolTip(), toolTip);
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
