#include "ui/sponsor_window/sponsor_window.h"

#include "assets/program_icon.h"
#include "assets/resource_paths.h"

#include <QFont>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace sorvanta::ui {

namespace {

// Positions and sizes are kept in twips, 15 to a pixel at 96 dots per inch.
constexpr int kTwipsPerPixel = 15;

constexpr int Pixels(int twips) {
    return twips / kTwipsPerPixel;
}

constexpr int kClientWidthTwips = 7200;
constexpr int kClientHeightTwips = 3000;
constexpr int kPictureTopTwips = 600;
constexpr int kPictureSideTwips = 2400;

// Microsoft YaHei where it exists; elsewhere a sans CJK face of the same look.
QFont YaHei105() {
    QFont font;
    font.setFamilies(
        {u"微软雅黑"_s, u"Microsoft YaHei"_s, u"Noto Sans CJK SC"_s, u"WenQuanYi Micro Hei"_s});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(10.5);
    font.setWeight(QFont::Normal);
    return font;
}

// A label that only shows its text: no selection, no links, no focus.
QLabel* TextLabel(QWidget* parent, const QString& object_name, const QString& text, int left_twips,
                  int top_twips) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(object_name);
    label->setFont(YaHei105());
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    label->setFocusPolicy(Qt::NoFocus);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->move(Pixels(left_twips), Pixels(top_twips));
    label->adjustSize();
    return label;
}

} // namespace

SponsorWindow::SponsorWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(u"ZanZhu"_s);
    setWindowTitle(u"Sorvanta-赞助"_s);
    setWindowIcon(assets::ProgramIcon());
    setFixedSize(Pixels(kClientWidthTwips), Pixels(kClientHeightTwips));

    // The heading opens with an ideographic space; the circled digit sits over it, one pixel
    // up and to the left, so the line reads "①分也是爱：...". Created second, it lies on top.
    TextLabel(this, u"Label1"_s,
              u"\u3000分也是爱：1.微信支付赞助 2.支付宝付款赞助 3.领取支付宝红包福利"_s, 360, 120);
    TextLabel(this, u"Label2"_s, u"\u2460"_s, 345, 105);

    AddPicture(u"weixin"_s, assets::kWeixinPicture, 0);
    AddPicture(u"zhifubao"_s, assets::kZhifubaoPicture, kPictureSideTwips);
    AddPicture(u"zhifubaohongbao"_s, assets::kZhifubaoHongbaoPicture, 2 * kPictureSideTwips);

    // It has no owner to be centred on, so it starts in the middle of the screen.
    if (const QScreen* const where = screen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(where->availableGeometry().center());
        move(frame.topLeft());
    }
}

QLabel* SponsorWindow::AddPicture(const QString& object_name, QStringView resource,
                                  int left_twips) {
    auto* picture = new QLabel(this);
    picture->setObjectName(object_name);
    picture->setFocusPolicy(Qt::NoFocus);
    // Shown at its own size, which is exactly its place: 160 pixels are 2400 twips.
    picture->setPixmap(QPixmap(resource.toString()));
    picture->setGeometry(Pixels(left_twips), Pixels(kPictureTopTwips), Pixels(kPictureSideTwips),
                         Pixels(kPictureSideTwips));
    return picture;
}

} // namespace sorvanta::ui
