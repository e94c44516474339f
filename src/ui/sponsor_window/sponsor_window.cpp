#include "ui/sponsor_window/sponsor_window.h"

#include "assets/program_icon.h"
#include "assets/resource_paths.h"
#include "ui/common/label_fit.h"
#include "ui/common/twips.h"
#include "ui/common/window_fonts.h"
#include "ui/common/window_frame.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>

using namespace Qt::StringLiterals;

namespace sorvanta::ui {

namespace {

constexpr int kClientWidthTwips = 7200;
constexpr int kClientHeightTwips = 3000;
constexpr int kPictureTopTwips = 600;
constexpr int kPictureSideTwips = 2400;

// A label sized to its text that only shows it: no selection, no links, no focus.
QLabel* TextLabel(QWidget* parent, const QString& objectName, const QString& text, int leftTwips,
                  int topTwips) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(objectName);
    label->setFont(MakeFont(kYaHei10_5));
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    label->setFocusPolicy(Qt::NoFocus);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->move(Px(leftTwips), Px(topTwips));
    FitLabelToText(label);
    return label;
}

} // namespace

SponsorWindow::SponsorWindow(QWidget* parent) : QWidget(parent, kCloseBoxOnly) {
    setObjectName(u"ZanZhu"_s);
    setWindowTitle(u"Sorvanta-赞助"_s);
    setWindowIcon(assets::ProgramIcon());
    setFixedSize(Px(kClientWidthTwips), Px(kClientHeightTwips));

    // The heading opens with an ideographic space; the circled digit sits over it, one pixel
    // up and to the left, so the line reads "①分也是爱：...". Created second, it lies on top.
    TextLabel(this, u"Label1"_s,
              u"\u3000分也是爱：1.微信支付赞助 2.支付宝付款赞助 3.领取支付宝红包福利"_s, 360, 120);
    TextLabel(this, u"Label2"_s, u"\u2460"_s, 345, 105);

    AddPicture(u"weixin"_s, assets::kWeixinPicture, 0);
    AddPicture(u"zhifubao"_s, assets::kZhifubaoPicture, kPictureSideTwips);
    AddPicture(u"zhifubaohongbao"_s, assets::kZhifubaoHongbaoPicture, 2 * kPictureSideTwips);

    // It has no owner to be centred on, so it starts in the middle of the screen.
    CentreOnScreen(*this);
}

void SponsorWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

QLabel* SponsorWindow::AddPicture(const QString& objectName, QStringView resource, int leftTwips) {
    auto* picture = new QLabel(this);
    picture->setObjectName(objectName);
    picture->setFocusPolicy(Qt::NoFocus);
    // Shown at its own size, which is exactly its place: 160 pixels are 2400 twips.
    picture->setPixmap(QPixmap(resource.toString()));
    picture->setGeometry(PxRect(leftTwips, kPictureTopTwips, kPictureSideTwips, kPictureSideTwips));
    return picture;
}

} // namespace sorvanta::ui
