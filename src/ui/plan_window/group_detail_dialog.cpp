/*
 * Edits a copy of one camera group in a modal window and works out its figures as the edit stands.
 * The constructor builds the two group boxes, fills them from the group with ShowOriginal, and
 * only then connects every control to Refresh. Refresh sets which controls are in use, rebuilds
 * the group through Group() and shows the model's figures for it. Group() starts from the group
 * the dialog was opened with and overwrites only what the chosen mode and the sub-stream box
 * govern, so a field the dialog does not show comes back as it was.
 */
#include "ui/plan_window/group_detail_dialog.h"

#include "model/option_lists.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace sorvanta::ui {
namespace {

using namespace Qt::StringLiterals;

// The places of the recording modes in their list.
constexpr int kContinuous = 0;
// Indexes into the recording list built in BuildRecording; they must follow the order of its three
// texts.
constexpr int kByShare = 1;
constexpr int kByClips = 2;

// The places of the sub-stream's sources in their list.
constexpr int kEstimated = 0;
// 实测 is the second text of the source list, after 估算.
constexpr int kMeasured = 1;

// What the clips' boxes show for a group that has none: no events assumed of the site, and a
// clip as long as cameras usually keep around one, pre-record and post-record included.
constexpr int kFirstEventsPerDay = 0;
// These values are shown only; Group() writes them into the group only when 按次数 is the chosen
// mode.
constexpr int kFirstSecondsPerEvent = 30;

// The box has no parent here; the form row it is added to gives it one.
QComboBox* ListBox(const QString& name, const QStringList& texts) {
    auto* box = new QComboBox;
    box->setObjectName(name);
    box->addItems(texts);
    return box;
}

// ShowOriginal selects an entry by its Index(), so the texts are added in the option list's own
// order.
QComboBox* ListBox(const QString& name, model::ListId list) {
    QStringList texts;
    for (const std::string& text : model::GetOptionList(list).texts) {
        texts << QString::fromStdString(text);
    }
    return ListBox(name, texts);
}

// The range is set before any value, so a later setValue outside it is clamped to the nearest end.
QSpinBox* CountBox(const QString& name, int least, int most) {
    auto* box = new QSpinBox;
    box->setObjectName(name);
    box->setRange(least, most);
    return box;
}

// A text the list does not know gives a default-constructed entry rather than failing.
template <model::ListId List> model::ListEntry<List> EntryOf(const QComboBox* box) {
    return model::ListEntry<List>::Of(box->currentText().toStdString())
        .value_or(model::ListEntry<List>());
}

} // namespace

GroupDetailDialog::GroupDetailDialog(const model::CameraGroup& group, bool streamQuotas,
                                     QWidget* parent)
    : QDialog(parent), original_(group), streamQuotas_(streamQuotas) {
    setObjectName(u"Dialog_GroupDetail"_s);
    setWindowTitle(u"分组详情 — "_s + QString::fromStdString(group.name));
    // The plan window's face, as its own boxes have it.
    setAttribute(Qt::WA_WindowPropagation);

    // Side by side, so that the whole of it fits a laptop's screen at twice the scale. Tab
    // goes the way the controls are made: down the main stream's column, down the
    // sub-stream's, then the buttons; an order set by hand would pass the button box, which
    // hands its focus to OK, between Cancel and the first box.
    auto* columns = new QHBoxLayout;
    columns->addWidget(BuildRecording(), 1);
    columns->addWidget(BuildSubStream(), 1);

    figures_ = new QLabel;
    figures_->setObjectName(u"Label_DetailFigures"_s);
    figures_->setWordWrap(true);
    figures_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    ok_ = buttons->button(QDialogButtonBox::Ok);
    ok_->setText(u"确定"_s);
    ok_->setObjectName(u"Button_DetailOk"_s);
    cancel_ = buttons->button(QDialogButtonBox::Cancel);
    cancel_->setText(u"取消"_s);
    cancel_->setObjectName(u"Button_DetailCancel"_s);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* column = new QVBoxLayout(this);
    column->addLayout(columns);
    column->addWidget(figures_);
    column->addWidget(buttons);
    column->setSizeConstraint(QLayout::SetMinimumSize);

    // The controls are filled before any signal is connected, so filling them does not run Refresh
    // on half-set controls; the one Refresh after the connections sets the enabled states and the
    // figures.
    ShowOriginal();
    for (QComboBox* box : {recording_, subSource_, subResolution_, subFrames_}) {
        connect(box, &QComboBox::currentIndexChanged, this, &GroupDetailDialog::Refresh);
    }
    for (QSpinBox* box : {eventShare_, eventsPerDay_, secondsPerEvent_, subDays_}) {
        connect(box, &QSpinBox::valueChanged, this, &GroupDetailDialog::Refresh);
    }
    connect(subBitrate_, &QDoubleSpinBox::valueChanged, this, &GroupDetailDialog::Refresh);
    connect(subStream_, &QCheckBox::toggled, this, &GroupDetailDialog::Refresh);
    Refresh();
    recording_->setFocus(Qt::OtherFocusReason);
}

QWidget* GroupDetailDialog::BuildRecording() {
    auto* box = new QGroupBox(u"主码流录像"_s);
    auto* form = new QFormLayout(box);
    recording_ =
        ListBox(u"Combo_DetailRecording"_s, {u"连续"_s, u"事件（按比例）"_s, u"事件（按次数）"_s});
    eventShare_ =
        CountBox(u"Spin_DetailEventShare"_s, model::kEventShareLeast, model::kEventShareMost);
    eventShare_->setToolTip(u"录像时间中按事件录像的比例"_s);
    eventsPerDay_ =
        CountBox(u"Spin_DetailEventsPerDay"_s, model::kEventsPerDayLeast, model::kEventsPerDayMost);
    secondsPerEvent_ = CountBox(u"Spin_DetailSecondsPerEvent"_s, model::kSecondsPerEventLeast,
                                model::kSecondsPerEventMost);
    auto* seconds = new QHBoxLayout;
    seconds->addWidget(secondsPerEvent_);
    seconds->addWidget(new QLabel(u"含预录和延录"_s));
    share_ = new QLabel;
    share_->setObjectName(u"Label_DetailShare"_s);
    form->addRow(u"录像方式"_s, recording_);
    form->addRow(u"事件占比(%)"_s, eventShare_);
    form->addRow(u"每天事件次数"_s, eventsPerDay_);
    form->addRow(u"每次录像秒数"_s, seconds);
    // The row's field is a layout, which cannot take focus, so the row's label is tied to the spin
    // box inside it.
    static_cast<QLabel*>(form->labelForField(seconds))->setBuddy(secondsPerEvent_);
    // A row with no label; Refresh writes the recording text into it.
    form->addRow(QString(), share_);
    return box;
}

QWidget* GroupDetailDialog::BuildSubStream() {
    auto* box = new QGroupBox(u"子码流"_s);
    auto* form = new QFormLayout(box);
    subStream_ = new QCheckBox(u"录制子码流"_s);
    subStream_->setObjectName(u"Check_SubStream"_s);
    subSource_ = ListBox(u"Combo_SubStreamSource"_s, {u"估算"_s, u"实测"_s});
    subResolution_ = ListBox(u"Combo_SubStreamResolution"_s, model::ListId::ResolvingPowerNum);
    subFrames_ = ListBox(u"Combo_SubStreamFrames"_s, model::ListId::FrameNum);
    subBitrate_ = new QDoubleSpinBox;
    subBitrate_->setObjectName(u"Spin_SubStreamBitrate"_s);
    subBitrate_->setDecimals(2);
    subBitrate_->setRange(model::kBitrateLeast, model::kBitrateMost);
    const model::OptionList& days = model::GetOptionList(model::ListId::DaysNum);
    subDays_ = CountBox(u"Spin_SubStreamDays"_s, days.least, days.most);
    form->addRow(subStream_);
    form->addRow(u"子码流来源"_s, subSource_);
    form->addRow(u"分辨率"_s, subResolution_);
    form->addRow(u"帧数"_s, subFrames_);
    form->addRow(u"实测码流(Mbit/s)"_s, subBitrate_);
    form->addRow(u"存储天数"_s, subDays_);
    return box;
}

void GroupDetailDialog::ShowOriginal() {
    const model::CameraGroup& group = original_;
    // A group with no event recording shows as continuous; one that model::CountsEvents accepts
    // shows as by clips; any other event recording shows as by share.
    recording_->setCurrentIndex(!group.eventRecording        ? kContinuous
                                : model::CountsEvents(group) ? kByClips
                                                             : kByShare);
    eventShare_->setValue(group.eventShare);
    eventsPerDay_->setValue(group.eventsPerDay.value_or(kFirstEventsPerDay));
    secondsPerEvent_->setValue(group.secondsPerEvent.value_or(kFirstSecondsPerEvent));
    // A group without a sub-stream shows a default sub-stream's values with the check box cleared.
    const model::SubStream sub = group.subStream.value_or(model::SubStream{});
    subStream_->setChecked(group.subStream.has_value());
    subSource_->setCurrentIndex(sub.measuredBitrate ? kMeasured : kEstimated);
    subResolution_->setCurrentIndex(sub.resolution.Index());
    subFrames_->setCurrentIndex(sub.frames.Index());
    // With no measured bitrate the box keeps its own value; Refresh then writes the estimate into
    // it.
    if (sub.measuredBitrate) {
        subBitrate_->setValue(*sub.measuredBitrate);
    }
    // Read back from the box, so it is the rounded value: 1.234 shows as 1.23, shownBitrate_ is
    // 1.23, and Group() keeps 1.234 until the box shows something else.
    shownBitrate_ = subBitrate_->value();
    subDays_->setValue(sub.days);
}

model::CameraGroup GroupDetailDialog::Group() const {
    model::CameraGroup group = original_;
    const int mode = recording_->currentIndex();
    // Continuous mode sets only this flag; the share and clip values stay as the group had them.
    group.eventRecording = mode != kContinuous;
    if (mode == kByClips) {
        group.eventsPerDay = eventsPerDay_->value();
        group.secondsPerEvent = secondsPerEvent_->value();
    } else if (mode == kByShare) {
        group.eventShare = eventShare_->value();
        // The share counts only while the clips are not both given; a lone count a file
        // held changes nothing and stays.
        if (model::CountsEvents(group)) {
            group.eventsPerDay.reset();
            group.secondsPerEvent.reset();
        }
    }
    // Clearing the box drops the whole sub-stream; checking it again before OK rebuilds it from
    // original_, so nothing is lost.
    if (!subStream_->isChecked()) {
        group.subStream.reset();
        return group;
    }
    // Starts from the opened sub-stream so its fields that have no control here stay as they were.
    model::SubStream sub = original_.subStream.value_or(model::SubStream{});
    sub.resolution = EntryOf<model::ListId::ResolvingPowerNum>(subResolution_);
    sub.frames = EntryOf<model::ListId::FrameNum>(subFrames_);
    if (subSource_->currentIndex() == kEstimated) {
        sub.measuredBitrate.reset();
    } else if (!sub.measuredBitrate || subBitrate_->value() != shownBitrate_) {
        sub.measuredBitrate = subBitrate_->value();
    }
    sub.days = subDays_->value();
    group.subStream = sub;
    return group;
}

void GroupDetailDialog::Refresh() {
    const int mode = recording_->currentIndex();
    eventShare_->setEnabled(mode == kByShare);
    eventsPerDay_->setEnabled(mode == kByClips);
    secondsPerEvent_->setEnabled(mode == kByClips);
    const bool sub = subStream_->isChecked();
    for (QWidget* box : {static_cast<QWidget*>(subSource_), static_cast<QWidget*>(subResolution_),
                         static_cast<QWidget*>(subFrames_), static_cast<QWidget*>(subDays_)}) {
        box->setEnabled(sub);
    }
    const bool measured = subSource_->currentIndex() == kMeasured;
    // The bitrate can be typed only for a recorded sub-stream whose source is 实测.
    subBitrate_->setEnabled(sub && measured);

    // The figures come from the group the controls hold now, so they change before OK is pressed.
    const model::CameraGroup group = Group();
    const model::GroupFigures figures = model::CalculateGroup(group, streamQuotas_);
    if (sub && !measured) {
        // The estimate in the measured box's place, so that 实测 starts from it.
        const QSignalBlocker quiet(subBitrate_);
        subBitrate_->setValue(figures.subBitrate);
    }
    share_->setText(QString::fromStdString(model::RecordingText(group)));
    const model::FigureTexts texts = model::FormatFigures(figures);
    // One label for all four figures; the sub-stream's line comes from model::SubStreamText, which
    // is given the figures computed above.
    figures_->setText(u"带宽%1 Mbit/s，每天存储%2 GB，所需容量%3 TB\n子码流：%4"_s.arg(
        QString::fromStdString(texts.bandwidth), QString::fromStdString(texts.dayStorage),
        QString::fromStdString(texts.required),
        QString::fromStdString(model::SubStreamText(group, figures))));
}

} // namespace sorvanta::ui
